#pragma once

class QAccessibleInterface;
class QWidget;

// Qt 6.4's accessibility bridge hands the desktop each widget's place as Qt
// lays it out: at a scale factor other than 1 (QT_SCALE_FACTOR, Xft.dpi) in
// units larger than the screen's pixels, so that a magnifier following the
// focus would look at the wrong place. The interface returned stands for
// widget's own, inner, everywhere but in its place, which it gives in the
// screen's pixels. inner is one that Qt's registry holds for widget; it goes
// with the interface returned.
QAccessibleInterface* InDevicePixels(QWidget* widget, QAccessibleInterface* inner);
