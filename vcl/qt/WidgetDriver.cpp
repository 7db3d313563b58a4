/*
 * Applies control settings to QWidgets, converting the library's fonts, colours and strings to
 * Qt's on the way. No state is kept here between calls; the widget itself holds the result.
 */
#include "WidgetDriver.h"

#include "QtConvert.h"

#include <QWidget>

void PlaceWidget(QWidget* widget, QWidget* parent)
{
    widget->setParent(parent);
    // setParent hides the widget, so it has to be shown again afterwards.
    widget->show();
}

void SetWidgetBounds(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
}

void SetWidgetFont(QWidget* widget, const TFont& font)
{
    widget->setFont(ToQFont(font));
    // The font's colour goes in separately, through the palette, because a QFont carries none.
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), ToQColor(font.Color));
    widget->setPalette(palette);
}

void SetWidgetColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ToQColor(color));
    widget->setPalette(palette);
}

void SetWidgetCursor(QWidget* widget, TCursor cursor)
{
    if (cursor == TCursor::crHandPoint)
        widget->setCursor(Qt::PointingHandCursor);
    else
        widget->unsetCursor();
}

void SetWidgetAccessibleName(QWidget* widget, const std::string& name)
{
    widget->setAccessibleName(ToQString(name));
}

void SetWidgetAccessibleDescription(QWidget* widget, const std::string& description)
{
    widget->setAccessibleDescription(ToQString(description));
}

void FocusWidget(QWidget* widget)
{
    widget->setFocus(Qt::OtherFocusReason);
}

bool WidgetCanFocus(const QWidget* widget)
{
    return widget->isEnabled() && widget->isVisibleTo(widget->window());
}

int WidgetRight(const QWidget* widget)
{
    // QRect::right() is left + width - 1: with left 10 and width 100 it gives 109, and this
    // returns 110.
    return widget->geometry().right() + 1;
}

int WidgetBottom(const QWidget* widget)
{
    return widget->geometry().bottom() + 1;
}

void ChainTabOrder(const std::vector<QWidget*>& widgets)
{
    // Starting at 1 pairs each widget with the one before; a list of none or one sets nothing.
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void DeleteWidget(QWidget* widget)
{
    delete widget;
}
