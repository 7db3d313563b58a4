#pragma once

#include "pictures/RgbImage.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

// Paints a picture box: the bitmap that `picture` hands out for a box of the
// given size in the screen's own pixels (null for none), filling the whole
// box when stretching, else drawn at its own size, centred or not.
class ImageWidget : public QWidget {
public:
    std::function<std::shared_ptr<const RgbImage>(int width, int height)> picture;
    // Called as the box's window is shown, before the window system maps it.
    std::function<void()> shown;
    void SetStretch(bool stretch);
    void SetCenter(bool center);
    // The box's size in the screen's own pixels: what `picture` is asked for.
    std::pair<int, int> DeviceSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool stretch_ = false;
    bool center_ = false;
};
