#include "qt/ImageWidget.h"

#include <QImage>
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

// Stretched pictures are scaled to the screen's own pixels, so that a
// high-density screen shows them as sharply as the box allows.
QSize ImageWidget::DeviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void ImageWidget::Prepare()
{
    const QSize size = DeviceSize();
    if (prepare)
        prepare(size.width(), size.height());
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    const QSize size = DeviceSize();
    const std::shared_ptr<const RgbImage> bitmap = picture ? picture(size.width(), size.height()) : nullptr;
    if (!bitmap)
        return;
    QPainter painter(this);
    QImage image = Wrap(*bitmap);
    if (stretch_) {
        image.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(0, 0, image);
        return;
    }
    const QPoint origin = center_ ? QPoint((width() - bitmap->width) / 2, (height() - bitmap->height) / 2) : QPoint();
    painter.drawImage(origin, image);
}
