#include "qt/MessageText.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE.
constexpr char16_t kIsolate = u'\u2068';
constexpr char16_t kPopIsolate = u'\u2069';

// The first try at a text too long to lay out whole: a few screens' lines.
constexpr qsizetype kFirstTry = 4096;

// Where the last line that ends within `height` pixels ends, in characters.
qsizetype EndWithin(const QTextDocument& document, int height)
{
    qsizetype end = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (top + line.y() + line.height() > height)
                return end;
            end = block.position() + line.textStart() + line.textLength();
        }
    }
    return end;
}

}  // namespace

MessageText::MessageText(int wrapWidth) : wrapWidth_(wrapWidth)
{
    setObjectName("message");
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    setPalette(colours);
    document()->setDocumentMargin(0);
    // Anywhere in the box, as the system's message boxes copy their text.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated,
            [this] { QGuiApplication::clipboard()->setText(whole_); });
}

void MessageText::SetText(const QString& text, int height, std::optional<Part> isolated)
{
    whole_ = text;
    // Only the drawing isolates the part: the text told and copied is the
    // one given.
    QString drawing = text;
    isolateStart_ = isolateEnd_ = -1;
    if (isolated) {
        isolateStart_ = isolated->start;
        isolateEnd_ = isolated->start + isolated->length;
        drawing.insert(isolateEnd_, kPopIsolate);
        drawing.insert(isolateStart_, kIsolate);
    }
    // Measured apart, so that the box's own text is set once, the accessible
    // one chosen by then.
    const QString shown = Fitting(drawing, height);
    shortened_ = shown.size() != drawing.size();
    drawn_ = shortened_ ? WholeOffset(static_cast<int>(shown.size() - kEllipsis.size())) : text.size();
    // Read as a label: a screen reader speaks an alert's labels as it opens.
    setAccessibleName(text);
    // The text control keeps its signals while the text is laid out, so that
    // no caret or text event reaches the screen reader for an object it reads
    // as a label, which has no text to query.
    const QSignalBlocker quiet(document()->parent());
    const int shownHeight = LayOut(*document(), shown);
    setFixedSize(static_cast<int>(std::ceil(document()->textWidth())), shownHeight);
}

int MessageText::ShownPosition(qsizetype offset) const
{
    if (offset < 0 || offset >= drawn_)
        return -1;
    const bool afterStart = isolateStart_ >= 0 && offset >= isolateStart_;
    const bool afterEnd = isolateEnd_ >= 0 && offset >= isolateEnd_;
    return static_cast<int>(offset + (afterStart ? 1 : 0) + (afterEnd ? 1 : 0));
}

qsizetype MessageText::WholeOffset(int position) const
{
    qsizetype offset = position;
    if (isolateStart_ >= 0 && offset > isolateStart_)
        --offset;
    if (isolateEnd_ >= 0 && offset > isolateEnd_)
        --offset;
    return offset;
}

int MessageText::LayOut(QTextDocument& document, const QString& text) const
{
    document.setPlainText(text);
    // The messages are sentences that read left to right; Qt would take the
    // paragraph's direction from its first strong letter, even one inside an
    // isolated part such as a field's text.
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextBlockFormat leftToRight;
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    all.mergeBlockFormat(leftToRight);

    document.setTextWidth(-1);  // unwrapped, to find the longest line
    document.setTextWidth(std::min(static_cast<int>(std::ceil(document.idealWidth())), wrapWidth_));
    return static_cast<int>(std::ceil(document.size().height()));
}

QString MessageText::Fitting(const QString& text, int height) const
{
    QTextDocument measure;
    measure.setDefaultFont(document()->defaultFont());
    measure.setDefaultTextOption(document()->defaultTextOption());
    measure.setDocumentMargin(0);
    measure.documentLayout()->setPaintDevice(viewport());

    // Longer and longer beginnings, until one is too tall or the text ends;
    // a character a pixel wide on lines a pixel tall bounds what a box shows.
    const qsizetype most = (static_cast<qsizetype>(height) + 1) * (wrapWidth_ + 1);
    qsizetype count = std::min(text.size(), kFirstTry);
    for (;;) {
        const int tall = LayOut(measure, text.left(count));
        if (tall > height)
            break;
        if (count == text.size())
            return text;
        if (count >= most)
            return text.left(count - 1) + kEllipsis;
        // As many characters as the height suggests, at least twice as many.
        const double scale = tall > 0 ? 1.25 * height / tall : 2.0;
        count = std::min({text.size(), most, std::max(2 * count, static_cast<qsizetype>(count * scale))});
    }
    // Then back from the last line that fits until the "…" fits after it,
    // right after the last character that shows: blanks before it would
    // only push it on, a line at a time, and a long run of them would be
    // laid out again for every blank.
    qsizetype cut = EndWithin(measure, height);
    for (;;) {
        while (cut > 0 && (text.at(cut - 1).isSpace() || text.at(cut - 1) == kIsolate))
            --cut;
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;
        const QString shown = text.left(cut) + kEllipsis;
        if (cut == 0 || LayOut(measure, shown) <= height)
            return shown;
        cut = std::min(cut - 1, EndWithin(measure, height));
    }
}
