/*
 * Tells apart a window at normal size, minimized and maximized.
 */
#pragma once

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
