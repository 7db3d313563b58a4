/*
 * A text label that can shrink or grow to its caption.
 */
#include "qt/LabelWidget.h"

#include "qt/QtConvert.h"

LabelWidget::LabelWidget()
{
    // Qt would otherwise render captions that look like HTML as rich text.
    setTextFormat(Qt::PlainText);
}

void LabelWidget::SetCaption(const std::string& caption)
{
    setText(ToQString(caption));
}

void LabelWidget::FitToText(int left, int top)
{
    move(left, top);
    // Measures the present caption, so a later one needs another call.
    adjustSize();
}
