#pragma once

#include <QPalette>

// The colours the designed windows are drawn with. The designs set fixed
// colours (blue and red texts) on the desktop's system colours, and a dark or
// high-contrast theme would leave them unreadable: the desktop's palette is
// taken where every designed text stays as readable on it as on the light
// face the designs were made with, and the light face itself where not.
QPalette DesignedPalette();

// The light face: the system colours Qt gives a desktop without a theme, as
// the Fusion style draws them (a dark theme changes what Fusion offers as
// its own).
QPalette LightFace();

// Whether the designs' fixed text colours stand off palette's faces (button
// face, field), and the buttons' outlines off their face, at least as far as
// on light, up to what the accessibility guidelines ask (4.5:1 for text,
// 3:1 for the rest).
bool KeepsDesignsReadable(const QPalette& palette, const QPalette& light);
