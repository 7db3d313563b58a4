#include "ImageWidget.h"

#include "../StretchNearest.h"

#include <QPainter>

namespace {

QImage Wrap(const RgbImage& image)
{
    return QImage(image.pixels.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
}

}  // namespace

void ImageWidget::paintEvent(QPaintEvent*)
{
    const RgbImage* bitmap = picture ? picture() : nullptr;
    if (!bitmap)
        return;
    QPainter painter(this);
    if (stretch) {
        if (scaledFrom_ != bitmap || scaled_.width != width() || scaled_.height != height()) {
            scaled_ = StretchNearest(*bitmap, width(), height());
            scaledFrom_ = bitmap;
        }
        painter.drawImage(0, 0, Wrap(scaled_));
        return;
    }
    const QPoint origin = center ? QPoint((width() - bitmap->width) / 2, (height() - bitmap->height) / 2) : QPoint();
    painter.drawImage(origin, Wrap(*bitmap));
}

void ImageWidget::hideEvent(QHideEvent* event)
{
    scaled_ = RgbImage();
    scaledFrom_ = nullptr;
    QWidget::hideEvent(event);
}
