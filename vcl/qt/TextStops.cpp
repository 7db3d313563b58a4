#include "qt/TextStops.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Stops found within this many characters of a stretch's cut end may be
// wrong (a word or a grapheme cut in two): they are looked for again in a
// wider stretch.
constexpr std::size_t kClearance = 64;

// Characters Qt's text layout surely takes as part of a word, or as blanks
// between words, when it moves by words; of others this code is not sure.
bool SurelyWordPart(char16_t c)
{
    return QChar::isLetterOrNumber(c);
}

bool SurelyBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// Moving by words from anywhere inside the run of word characters the move
// starts in, or inside the blanks that follow it (or, backwards, precede
// it), stops at the same place: the move can start from far into a long run
// instead, so that only the text near its stop is laid out.
std::size_t IntoTheRun(const std::u16string& text, std::size_t position, bool forward)
{
    std::size_t at = position;
    if (forward) {
        while (at < text.size() && SurelyWordPart(text[at]))
            ++at;
        if (at == position || (at < text.size() && SurelyBlank(text[at])))
            while (at < text.size() && SurelyBlank(text[at]))
                ++at;
        return at > position + 1 ? at - 1 : position;
    }
    while (at > 0 && SurelyBlank(text[at - 1]))
        --at;
    while (at > 0 && SurelyWordPart(text[at - 1]))
        --at;
    return at + 1 < position ? at + 1 : position;
}

}  // namespace

QString Stretch(const std::u16string& text, std::size_t from, std::size_t to)
{
    return QString(reinterpret_cast<const QChar*>(text.data() + from), static_cast<qsizetype>(to - from));
}

QString StretchInPlace(const std::u16string& text, std::size_t from, std::size_t to)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data() + from), static_cast<qsizetype>(to - from));
}

std::size_t CursorStop(const std::u16string& text, std::size_t position, bool forward, QTextLayout::CursorMode mode)
{
    position = std::min(position, text.size());
    if (mode == QTextLayout::SkipWords)
        position = IntoTheRun(text, position, forward);
    for (std::size_t reach = 256;; reach *= 4) {
        const std::size_t from = position > reach ? position - reach : 0;
        const std::size_t to = std::min(text.size(), position + reach);
        const QTextLayout layout(StretchInPlace(text, from, to));
        const int local = static_cast<int>(position - from);
        const std::size_t stop = from + static_cast<std::size_t>(forward ? layout.nextCursorPosition(local, mode)
                                                                         : layout.previousCursorPosition(local, mode));
        const bool clear =
            forward ? (to == text.size() || stop + kClearance <= to) : (from == 0 || stop >= from + kClearance);
        if (clear)
            return stop;
    }
}

std::size_t GraphemeEdge(const std::u16string& text, std::size_t position)
{
    if (position == 0 || position >= text.size())
        return std::min(position, text.size());
    const std::size_t from = position > kClearance ? position - kClearance : 0;
    const std::size_t to = std::min(text.size(), position + kClearance);
    const QString stretch = StretchInPlace(text, from, to);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stretch);
    graphemes.setPosition(static_cast<qsizetype>(position - from));
    if (graphemes.isAtBoundary())
        return position;
    const qsizetype next = graphemes.toNextBoundary();
    return next < 0 ? to : from + static_cast<std::size_t>(next);
}

std::pair<std::size_t, std::size_t> WordAt(const std::u16string& text, std::size_t position)
{
    const std::size_t next = std::min(position + 1, text.size());
    const std::size_t start = CursorStop(text, next, false, QTextLayout::SkipWords);
    std::size_t end = CursorStop(text, start, true, QTextLayout::SkipWords);
    while (end > position && end > start && QChar(text[end - 1]).isSpace())
        --end;
    return {start, end};
}
