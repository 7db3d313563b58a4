#pragma once

#include "../TCursor.h"
#include "../TFont.h"

#include <string>
#include <vector>

class QWidget;

// What every control does to the widget under it, in the library's terms.
void PlaceWidget(QWidget* widget, QWidget* parent);
void SetWidgetBounds(QWidget* widget, int left, int top, int width, int height);
void SetWidgetFont(QWidget* widget, const TFont& font);
void SetWidgetColor(QWidget* widget, TColor color);
void SetWidgetCursor(QWidget* widget, TCursor cursor);
void SetWidgetAccessibleName(QWidget* widget, const std::string& name);
void SetWidgetAccessibleDescription(QWidget* widget, const std::string& description);
void FocusWidget(QWidget* widget);
// Enabled and not hidden inside its window, so that it can take the focus.
bool WidgetCanFocus(const QWidget* widget);
// Where the widget ends: one past its right and bottom edges.
int WidgetRight(const QWidget* widget);
int WidgetBottom(const QWidget* widget);
// Tab moves from each widget to the next one in the list.
void ChainTabOrder(const std::vector<QWidget*>& widgets);
void DeleteWidget(QWidget* widget);
