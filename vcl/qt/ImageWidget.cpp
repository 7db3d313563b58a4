#include "qt/ImageWidget.h"

#include <QImage>
#include <QPainter>

#include <utility>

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

void ImageWidget::Prepare()
{
    const qreal ratio = devicePixelRatioF();
    if (prepare)
        prepare(qRound(width() * ratio), qRound(height() * ratio));
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    // Stretched pictures are scaled to the screen's own pixels, so that a
    // high-density screen shows them as sharply as the box allows.
    const qreal ratio = devicePixelRatioF();
    const std::shared_ptr<const RgbImage> bitmap =
        picture ? picture(qRound(width() * ratio), qRound(height() * ratio)) : nullptr;
    if (!std::exchange(painted_, true) && onFirstPaint)
        onFirstPaint();
    if (!bitmap)
        return;
    QPainter painter(this);
    QImage image = Wrap(*bitmap);
    if (stretch_) {
        image.setDevicePixelRatio(ratio);
        painter.drawImage(0, 0, image);
        return;
    }
    const QPoint origin = center_ ? QPoint((width() - bitmap->width) / 2, (height() - bitmap->height) / 2) : QPoint();
    painter.drawImage(origin, image);
}
