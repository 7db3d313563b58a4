#include "qt/LineLayout.h"

#include "qt/TextStops.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Texts up to this length are laid out whole, as Qt's line edit lays them out.
constexpr std::size_t kWhole = 4096;
// A stretch reaches this far on each side of the caret, more where its
// characters are so narrow that it would not fill the line; and it is laid
// out again once the caret comes this near a cut end.
constexpr std::size_t kReach = 2048;
constexpr std::size_t kNear = 512;
// However narrow its characters, a stretch reaches no farther than this.
constexpr std::size_t kFarthest = 1 << 18;

// Qt's line edit shows control characters, which a line cannot hold, as spaces.
QString Shown(QString text)
{
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    return text;
}

}  // namespace

void LineLayout::Invalidate(std::size_t position)
{
    valid_ = false;
    if (position < start_ || position == 0)
        originKept_ = false;
}

void LineLayout::LayOut(const std::u16string& text, std::size_t from, std::size_t to, const QFont& font,
                        const QString& preedit, const QList<QTextLayout::FormatRange>& preeditFormats)
{
    start_ = from;
    end_ = to;
    layout_.setText(Shown(Stretch(text, from, to)));
    layout_.setFont(font);
    QTextOption option = layout_.textOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.setPreeditArea(preedit.isEmpty() ? -1 : static_cast<int>(caret_ - from), preedit);
    QList<QTextLayout::FormatRange> formats = preeditFormats;
    for (QTextLayout::FormatRange& format : formats)
        format.start += static_cast<int>(caret_ - from);
    layout_.setFormats(formats);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    ascent_ = qRound(line.ascent());
}

void LineLayout::Update(const std::u16string& text, std::size_t caret, const QFont& font, int width,
                        const QString& preedit, const QList<QTextLayout::FormatRange>& preeditFormats,
                        int preeditCursor, bool scroll)
{
    caret = std::min(caret, text.size());
    const bool nearCut = (start_ > 0 && caret < start_ + kNear) || (end_ < text.size() && caret + kNear > end_) ||
                         caret < start_ || caret > end_;
    const bool preeditChanged = preedit != layout_.preeditAreaText() || preeditCursor != preeditCursor_;
    if (valid_ && !nearCut && !preeditChanged) {
        caret_ = caret;
        if (scroll)
            Scroll(width, false);
        return;
    }
    const std::size_t oldStart = start_;
    const qreal oldOrigin = scroll_;
    caret_ = caret;
    preeditCursor_ = preeditCursor;
    if (text.size() <= kWhole) {
        LayOut(text, 0, text.size(), font, preedit, preeditFormats);
    } else {
        // Wide enough that the line is full on each side of the caret (on
        // screen: in a right-to-left run the text before the caret stands
        // after it), unless the stretch reaches an end of the text.
        for (std::size_t reach = kReach;; reach *= 2) {
            const std::size_t from = caret > reach ? GraphemeEdge(text, caret - reach) : 0;
            const std::size_t to = GraphemeEdge(text, std::min(text.size(), caret + reach));
            LayOut(text, from, to, font, preedit, preeditFormats);
            const qreal left = LocalX(caret);
            const qreal right = layout_.lineAt(0).naturalTextWidth() - left;
            const bool full = from == 0 || to == text.size() ? left + right >= width : left >= width && right >= width;
            if (full || reach >= kFarthest)
                break;
        }
    }
    valid_ = true;
    if (start_ == oldStart && (originKept_ || start_ == 0)) {
        // The same stretch, or the whole text again: the scroll stands, as
        // in Qt's line edit.
    } else if (originKept_ && oldStart >= start_ && oldStart <= end_) {
        scroll_ = qRound(oldOrigin + LocalX(oldStart));
    } else {
        scroll_ = qRound(LocalX(caret)) - caretOnScreen_;
    }
    originKept_ = true;
    Scroll(width, !scroll);
}

// Qt's line edit's rule: a text that fits stands at the start; otherwise
// the caret stays in sight, and no room is left after the text's end. Only
// the first part holds between drawings, since the rest, as in Qt's line
// edit, depends on the scroll the last drawing left.
void LineLayout::Scroll(int width, bool fitOnly)
{
    const int cix = qRound(LocalX(caret_));
    const int widthUsed = qRound(layout_.lineAt(0).naturalTextWidth()) + 1;
    if (start_ == 0 && widthUsed <= width)
        scroll_ = 0;
    else if (fitOnly)
        return;
    else if (cix - scroll_ >= width)
        scroll_ = cix - width + 1;
    else if (cix - scroll_ < 0 && scroll_ < widthUsed)
        scroll_ = cix;
    else if (widthUsed - scroll_ < width)
        scroll_ = widthUsed - width + 1;
    else
        scroll_ = std::max(0, scroll_);
    caretOnScreen_ = cix - scroll_;
}

qreal LineLayout::LocalX(std::size_t position) const
{
    const std::size_t clamped = std::clamp(position, start_, end_);
    int local = static_cast<int>(clamped - start_);
    if (clamped == caret_ && preeditCursor_ > 0)
        local += preeditCursor_;
    return layout_.lineAt(0).cursorToX(local);
}

int LineLayout::X(std::size_t position) const
{
    return qRound(LocalX(position)) - scroll_;
}

int LineLayout::CaretX() const
{
    return X(caret_);
}

std::size_t LineLayout::At(int x) const
{
    return start_ + static_cast<std::size_t>(layout_.lineAt(0).xToCursor(x + scroll_));
}

int LineLayout::Height() const
{
    return qRound(layout_.lineAt(0).height());
}

void LineLayout::Draw(QPainter& painter, QPoint origin, std::size_t from, std::size_t to, const QPalette& palette,
                      const QRect& clip, int cursorWidth) const
{
    const QFontMetrics metrics(layout_.font());
    const QPoint offset = origin - QPoint(scroll_, ascent_ - metrics.ascent());
    QList<QTextLayout::FormatRange> selections;
    from = std::clamp(from, start_, end_);
    to = std::clamp(to, start_, end_);
    if (from < to) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(from - start_);
        selection.length = static_cast<int>(to - from);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    layout_.draw(&painter, offset, selections, clip);
    if (cursorWidth > 0) {
        int local = static_cast<int>(caret_ - start_);
        if (preeditCursor_ > 0)
            local += preeditCursor_;
        layout_.drawCursor(&painter, offset, local, cursorWidth);
    }
}
