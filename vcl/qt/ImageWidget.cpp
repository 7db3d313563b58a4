#include "ImageWidget.h"

#include "../StretchNearest.h"

#include <QPainter>

namespace {

QImage Wrap(const RgbImage& image)
{
    return QImage(image.pixels.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
}

}  // namespace

void ImageWidget::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageWidget::SetCenter(bool center)
{
    center_ = center;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    const std::shared_ptr<const RgbImage> bitmap = picture ? picture() : nullptr;
    if (!bitmap)
        return;
    QPainter painter(this);
    if (stretch_) {
        // Scaled to the screen's own pixels, so that a high-density screen
        // shows the picture as sharply as the box allows.
        const qreal ratio = devicePixelRatioF();
        const int pixelWidth = qRound(width() * ratio);
        const int pixelHeight = qRound(height() * ratio);
        if (scaledFrom_ != bitmap || scaled_.width != pixelWidth || scaled_.height != pixelHeight) {
            scaled_ = StretchNearest(*bitmap, pixelWidth, pixelHeight);
            scaledFrom_ = bitmap;
        }
        QImage image = Wrap(scaled_);
        image.setDevicePixelRatio(ratio);
        painter.drawImage(0, 0, image);
        return;
    }
    const QPoint origin = center_ ? QPoint((width() - bitmap->width) / 2, (height() - bitmap->height) / 2) : QPoint();
    painter.drawImage(origin, Wrap(*bitmap));
}

void ImageWidget::hideEvent(QHideEvent* event)
{
    scaled_ = RgbImage();
    scaledFrom_.reset();
    QWidget::hideEvent(event);
}
