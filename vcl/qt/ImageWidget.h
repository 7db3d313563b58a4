#pragma once

#include "RgbImage.h"

#include <QWidget>

#include <functional>
#include <memory>

// Paints a picture box: the bitmap that `picture` hands out for a box of the
// given size in the screen's own pixels (null for none), filling the whole
// box when stretching, else drawn at its own size, centred or not.
class ImageWidget : public QWidget {
public:
    std::function<std::shared_ptr<const RgbImage>(int width, int height)> picture;
    // Makes ready, ahead of painting, what `picture` hands out at that size.
    std::function<void(int width, int height)> prepare;
    // Calls `prepare` for the box's size on the screen.
    void Prepare();
    void SetStretch(bool stretch);
    void SetCenter(bool center);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize DeviceSize() const;
    bool stretch_ = false;
    bool center_ = false;
};
