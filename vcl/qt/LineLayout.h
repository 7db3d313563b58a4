#pragma once

#include <QFont>
#include <QTextLayout>

#include <cstddef>
#include <string>

class QPainter;
class QPalette;

// The part of a line of text that its field shows, laid out. A short text is
// laid out whole; of a long one, only a stretch around the caret some
// screens wide, cut at grapheme boundaries, so that the glyphs held stay few
// whatever the text's length (the bidirectional order is then resolved
// within the stretch). It keeps the horizontal scroll as Qt's line edit
// does: the caret stays in sight, and a text that fits stands at the start.
class LineLayout {
public:
    // The text changed from position on, or the font did (0).
    void Invalidate(std::size_t position = 0);

    // Lays out, where it must, the stretch around caret for a line width
    // pixels wide, with the input method's preedit text at the caret (its
    // formats and its own caret counted from the preedit's start), and
    // scrolls to keep the caret in sight: as in Qt's line edit, as the line
    // is drawn (when told to scroll).
    void Update(const std::u16string& text, std::size_t caret, const QFont& font, int width, const QString& preedit,
                const QList<QTextLayout::FormatRange>& preeditFormats, int preeditCursor, bool scroll);

    // In the line's pixels, from its left edge, the scroll taken off.
    int X(std::size_t position) const;
    int CaretX() const;
    // The position nearest to x.
    std::size_t At(int x) const;
    std::size_t Start() const { return start_; }
    std::size_t End() const { return end_; }
    int Ascent() const { return ascent_; }
    int Height() const;

    // Draws the line with its top left corner at origin (the font's ascent
    // above the baseline), the selection [from, to) highlighted and, where
    // cursorWidth is not 0, the caret.
    void Draw(QPainter& painter, QPoint origin, std::size_t from, std::size_t to, const QPalette& palette,
              const QRect& clip, int cursorWidth) const;

private:
    void LayOut(const std::u16string& text, std::size_t from, std::size_t to, const QFont& font, const QString& preedit,
                const QList<QTextLayout::FormatRange>& preeditFormats);
    void Scroll(int width, bool fitOnly);
    qreal LocalX(std::size_t position) const;

    QTextLayout layout_;
    bool valid_ = false;
    bool originKept_ = false;  // no change before start_ since the last layout
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::size_t caret_ = 0;
    int preeditCursor_ = -1;
    int scroll_ = 0;  // the line's left edge, in the stretch's pixels
    int caretOnScreen_ = 0;  // the caret's place in the line, at the last update
    int ascent_ = 0;
};
