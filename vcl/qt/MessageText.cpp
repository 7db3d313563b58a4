#include "qt/MessageText.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

MessageText::MessageText(const QString& text, int wrapWidth)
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
    // The text is laid out before the box is shown: the text control keeps its
    // signals meanwhile, so that no caret or text event reaches the screen
    // reader for an object it reads as a label, which has no text to query.
    const QSignalBlocker quiet(document()->parent());
    document()->setDocumentMargin(0);
    setPlainText(text);
    // Read as a label: a screen reader speaks an alert's labels as it opens.
    setAccessibleName(text);
    // The messages are sentences that read left to right; Qt would take the
    // paragraph's direction from its first strong letter, even one inside an
    // isolated part such as a field's text.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat leftToRight;
    leftToRight.setLayoutDirection(Qt::LeftToRight);
    all.mergeBlockFormat(leftToRight);

    document()->setTextWidth(-1);  // unwrapped, to find the longest line
    const int width = std::min(static_cast<int>(std::ceil(document()->idealWidth())), wrapWidth);
    document()->setTextWidth(width);
    setFixedSize(width, static_cast<int>(std::ceil(document()->size().height())));
}

void MessageText::LimitHeight(int height)
{
    if (this->height() <= height)
        return;
    // The scroll bar gets room of its own beside the text, which keeps its width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedSize(width() + verticalScrollBar()->sizeHint().width(), height);
}
