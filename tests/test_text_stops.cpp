// Where the caret stops in a long line, found in stretches of it: the same
// stops Qt's text layout finds in the whole line, for texts whose words,
// blanks and clusters run longer than the stretches.

#include "qt/TextStops.h"

#include <QString>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Text {
    const char* name;
    QString text;
};

// Each text is thousands of UTF-16 units long, by repeating a short mixed piece or by one run of a
// single character, so that a stop may depend on text far from the place asked about.
std::vector<Text> Texts()
{
    return {
        {"words, punctuation and tabs", u"ab cd, ef.gh  ij\tkl--mn "_qs.repeated(800)},
        {"a word longer than any stretch", u"x "_qs + QString(20'000, u'a') + u"  y"_qs},
        {"blanks longer than any stretch", u"a"_qs + QString(20'000, u' ') + u"b\t\tc"_qs},
        {"separators in a long run", u"w"_qs + QString(9'000, u'.') + QString(9'000, u'-') + u"v"_qs},
        {"right-to-left words and digits", u"שלום עולם 12, "_qs.repeated(900)},
        {"accents, surrogate pairs and no-break spaces", u"e\u0301\U0001F600 a\u00a0\u00a0b "_qs.repeated(1500)},
    };
}

// Both strings hold the same UTF-16 units, so an index into one is the same place in the other,
// even inside a surrogate pair.
std::u16string U16(const QString& text)
{
    return text.toStdU16String();
}

// Every position near the ends, and near where a long run ends; a sample
// of the rest.
std::vector<int> Positions(const QString& text)
{
    std::vector<int> positions;
    int runStart = 0;
    for (int i = 0; i <= text.size(); ++i) {
        // The text's end closes the last run, and is tested first so that text[i] is not read
        // there.
        const bool runEnds = i == text.size() || (i > 0 && text[i] != text[i - 1]);
        // Measured before runStart moves on to the next run. In "x ", 20,000 letters and "  y",
        // the letters' run starts at 2 and ends at 20002, which adds 19999 to 20002.
        const bool nearALongRunsEnd = runEnds && i - runStart >= 100;
        if (runEnds)
            runStart = i;
        // 397 is prime, so the samples fall at changing offsets within the repeated pieces instead
        // of hitting the same character each time.
        if (i < 300 || i > text.size() - 300 || i % 397 == 0 || nearALongRunsEnd) {
            for (int j = std::max(0, i - (nearALongRunsEnd ? 3 : 0)); j <= i; ++j)
                positions.push_back(j);
        }
    }
    return positions;
}

}  // namespace

TEST(TextStops, AreQtsStopsInTheWholeLine)
{
    for (const Text& t : Texts()) {
        SCOPED_TRACE(t.name);
        const std::u16string text = U16(t.text);
        const QTextLayout whole(t.text);
        int wrong = 0;
        for (const int i : Positions(t.text)) {
            for (const auto mode : {QTextLayout::SkipCharacters, QTextLayout::SkipWords}) {
                const auto at = static_cast<std::size_t>(i);
                const bool forward =
                    CursorStop(text, at, true, mode) == static_cast<std::size_t>(whole.nextCursorPosition(i, mode));
                const bool backward = CursorStop(text, at, false, mode) ==
                                      static_cast<std::size_t>(whole.previousCursorPosition(i, mode));
                // Only a mismatch raises the count. The first four are reported with their place,
                // and the check after the loop fails with the full number.
                if ((!forward || !backward) && ++wrong < 5)
                    ADD_FAILURE() << "at " << i << (mode == QTextLayout::SkipWords ? " by words" : " by characters");
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(TextStops, GraphemeEdgesAreTheLinesOwn)
{
    for (const Text& t : Texts()) {
        SCOPED_TRACE(t.name);
        const std::u16string text = U16(t.text);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, t.text);
        int wrong = 0;
        for (const int i : Positions(t.text)) {
            // Set anew for each place, since toNextBoundary moves the finder and the positions may
            // step back or repeat.
            graphemes.setPosition(i);
            // A place inside a cluster belongs to the edge after it: between "e" and its combining
            // accent, 1 gives 2, while 2 is an edge already and stays.
            const qsizetype expected = graphemes.isAtBoundary() ? i : graphemes.toNextBoundary();
            wrong += GraphemeEdge(text, static_cast<std::size_t>(i)) != static_cast<std::size_t>(expected);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A double click selects the word under it, without the blanks after it.
TEST(TextStops, TheWordUnderAPlace)
{
    // Offsets count UTF-16 units and end is the place after the word's last letter: "cd" in "ab cd
    // ef" is 3 to 5.
    struct Case {
        const char* name;
        QString text;
        std::size_t at;
        std::size_t start;
        std::size_t end;
    };
    const std::vector<Case> cases = {
        {"inside a word", "ab cd ef", 4, 3, 5},
        {"on its first letter", "ab cd ef", 3, 3, 5},
        {"on the blank after it", "ab cd  ef", 5, 3, 5},
        {"at the text's end", "ab cd", 5, 3, 5},
        {"in a word longer than any stretch", u"x "_qs + QString(20'000, u'a') + u" y"_qs, 15'000, 2, 20'002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [start, end] = WordAt(U16(c.text), c.at);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}
