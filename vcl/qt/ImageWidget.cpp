#include "qt/ImageWidget.h"

#include <QImage>
#include <QPainter>

#include <cstdint>

namespace {

// In the screen's own 32-bit pixels, converted here: Qt copies these to the
// window as they are, where a picture in any other format is converted on
// Qt's pool of threads and the painting waits, for ever when a thread of it
// cannot be made. Null where there is no memory for it.
QImage ScreenImage(const RgbImage& image)
{
    QImage screen(image.width, image.height, QImage::Format_RGB32);
    if (screen.isNull())
        return screen;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* source = image.Pixel(0, y);
        auto* row = reinterpret_cast<QRgb*>(screen.scanLine(y));
        for (int x = 0; x < image.width; ++x, source += 3)
            row[x] = qRgb(source[0], source[1], source[2]);
    }
    return screen;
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
std::pair<int, int> ImageWidget::DeviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

void ImageWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown)
        shown();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    const auto [deviceWidth, deviceHeight] = DeviceSize();
    const std::shared_ptr<const RgbImage> bitmap = picture ? picture(deviceWidth, deviceHeight) : nullptr;
    if (!bitmap)
        return;
    QPainter painter(this);
    QImage image = ScreenImage(*bitmap);
    if (image.isNull())
        return;
    if (stretch_) {
        image.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(0, 0, image);
        return;
    }
    const QPoint origin = center_ ? QPoint((width() - bitmap->width) / 2, (height() - bitmap->height) / 2) : QPoint();
    painter.drawImage(origin, image);
}
