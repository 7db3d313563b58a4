/*
 * Turns the text of a design into a tree of DesignObject by recursive descent over a single read
 * position. Object reads a header, then properties and nested objects up to "end"; Value chooses
 * the kind of a property's value from its first character. SkipBlanks counts the lines as it
 * passes them, which gives objects, values and errors their line numbers. The first error throws
 * EDesignError, so no partial tree is returned.
 */
#include "design/DesignParser.h"

#include "Exception.h"

#include <cctype>

namespace {

// Holds references to the text and the source name, so both must outlive the parser.
class Parser {
public:
    Parser(const std::string& text, const std::string& source) : text_(text), source_(source) {}

    DesignObject Design()
    {
        DesignObject root = Object();
        SkipBlanks();
        if (pos_ != text_.size())
            Fail("text after the last \"end\"");
        return root;
    }

private:
    DesignObject Object()
    {
        SkipBlanks();
        DesignObject object;
        // Taken after the blanks, so it is the line of the word "object" and not of whatever came
        // before.
        object.line = line_;
        if (Word() != "object")
            Fail("expected \"object\"");
        object.name = Word();
        if (object.name.empty())
            Fail("expected the object's name");
        Expect(':');
        object.className = Word();
        if (object.className.empty())
            Fail("expected the object's class");
        for (;;) {
            SkipBlanks();
            const std::size_t start = pos_;
            const int startLine = line_;
            const std::string word = Word();
            // "end" and "object" are matched before properties, so neither can be a property's
            // name.
            if (word == "end")
                return object;
            if (word == "object") {
                // The nested call reads the word "object" itself, so the position goes back to its
                // start.
                pos_ = start;
                line_ = startLine;
                object.children.push_back(Object());
                continue;
            }
            // An empty word means the text has ended or the next character cannot belong to a
            // name.
            if (word.empty())
                Fail(pos_ == text_.size() ? "missing \"end\"" : "expected a property name");
            Expect('=');
            object.properties.emplace_back(word, Value());
        }
    }

    DesignValue Value()
    {
        SkipBlanks();
        DesignValue value;
        value.line = line_;
        if (Peek('\'')) {
            value.kind = DesignValue::Kind::String;
            value.text = Quoted();
        } else if (Peek('[')) {
            value.kind = DesignValue::Kind::Set;
            ++pos_;
            SkipBlanks();
            // A comma is required before every member but the first. "[]" gives an empty set,
            // while "[a,]" fails, as no word follows the comma.
            while (!Peek(']')) {
                if (!value.items.empty()) {
                    Expect(',');
                    SkipBlanks();
                }
                const std::string item = Word();
                if (item.empty())
                    Fail("expected a set member");
                value.items.push_back(item);
                SkipBlanks();
            }
            // Tested before identifiers, because Word accepts digits too and would take 12 for a
            // name.
            ++pos_;
        } else if (Peek('-') || Peek('$') || (pos_ < text_.size() && std::isdigit(Byte()))) {
            value.kind = DesignValue::Kind::Integer;
            value.integer = Integer();
        } else {
            value.kind = DesignValue::Kind::Identifier;
            value.text = Word();
            if (value.text.empty())
                Fail("expected a value");
        }
        return value;
    }

    // Reads an optional minus, then "$" for hexadecimal, then the digits: "-$1F" gives 1, then 1 *
    // 16 + 15 = 31, and returns -31.
    std::int64_t Integer()
    {
        const bool negative = Peek('-');
        if (negative)
            ++pos_;
        const int base = Peek('$') ? 16 : 10;
        if (base == 16)
            ++pos_;
        std::int64_t value = 0;
        int digits = 0;
        // Fifteen hexadecimal digits fill 60 bits, so the value cannot overflow. A sixteenth digit
        // stays unread and is refused below.
        for (; pos_ < text_.size() && std::isxdigit(Byte()) && digits < 15; ++pos_, ++digits) {
            const int digit = std::isdigit(Byte()) ? Byte() - '0' : std::tolower(Byte()) - 'a' + 10;
            if (digit >= base)
                break;
            value = value * base + digit;
        }
        // Also catches a letter left behind by the loop, as in "12a", where a is worth 10 and is
        // no decimal digit.
        if (digits == 0 || (pos_ < text_.size() && std::isalnum(Byte())))
            Fail("malformed number");
        return negative ? -value : value;
    }

    std::string Quoted()
    {
        std::string result;
        ++pos_;
        for (;;) {
            // A string must close on its own line, so a forgotten quote is reported there and does
            // not swallow the lines after it.
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                Fail("unterminated string");
            if (text_[pos_] == '\'') {
                // A doubled quote stands for one quote inside the string: 'it''s' gives it's.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    result += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return result;
            }
            result += text_[pos_++];
        }
    }

    // Returns an empty string, without failing, when no word starts here; callers test for that
    // and raise their own message. Dots count as part of a word, so "Picture.Resource" is one
    // property name.
    std::string Word()
    {
        SkipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (std::isalnum(Byte()) || text_[pos_] == '_' || text_[pos_] == '.'))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    void Expect(char c)
    {
        SkipBlanks();
        if (!Peek(c))
            Fail(std::string("expected \"") + c + "\"");
        ++pos_;
    }

    // False at the end of the text, so callers need no bounds check of their own. Byte has none,
    // and pos_ must be tested before it is called.
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    // The <cctype> functions are undefined for negative values other than EOF, which a plain char
    // above 127 can become.
    unsigned char Byte() const { return static_cast<unsigned char>(text_[pos_]); }

    void SkipBlanks()
    {
        while (pos_ < text_.size() && std::isspace(Byte())) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw EDesignError("design " + source_ + ", line " + std::to_string(line_) + ": " + what);
    }

    const std::string& text_;
    const std::string& source_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace

DesignObject ParseDesign(const std::string& text, const std::string& source)
{
    return Parser(text, source).Design();
}
