// The committed application icon, as Qt's ICO, PNG and SVG readers see it.

#include "SourceFiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const QString kIconFolder = QString::fromStdString(SourcePath("shell/icons/"));

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kGreen = 0xff008000;
constexpr QRgb kWhite = 0xffffffff;

std::vector<QImage> IcoImages()
{
    QImageReader reader(kIconFolder + QStringLiteral("MAINICON.ico"));
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

QImage IcoImage(int size)
{
    for (const QImage& image : IcoImages()) {
        if (image.width() == size)
            return image;
    }
    return {};
}

bool Transparent(const QImage& image, int x, int y)
{
    return !image.rect().contains(x, y) || qAlpha(image.pixel(x, y)) == 0;
}

TEST(Icon, IcoHoldsBothSizes)
{
    const std::vector<QImage> images = IcoImages();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].size(), QSize(32, 32));
    EXPECT_EQ(images[1].size(), QSize(16, 16));
}

class IconSize : public testing::TestWithParam<int> {};

TEST_P(IconSize, IsADiscOnATransparentGround)
{
    const QImage image = IcoImage(GetParam());
    ASSERT_EQ(image.size(), QSize(GetParam(), GetParam()));
    const int last = GetParam() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_TRUE(Transparent(image, corner.x(), corner.y())) << corner.x() << "," << corner.y();
    const int middle = GetParam() / 2;
    for (const QPoint edge : {QPoint(middle, 0), QPoint(0, middle), QPoint(middle, last), QPoint(last, middle)})
        EXPECT_EQ(image.pixel(edge), kBlack) << edge.x() << "," << edge.y();
    const QRgb centre = image.pixel(middle, middle);
    EXPECT_TRUE(centre == kWhite || centre == kGreen);
}

// Black exactly where the disc meets the outside (a one-pixel rim), green or
// white inside, and some white for the question mark.
TEST_P(IconSize, HasABlackRimAroundGreenAndWhite)
{
    const QImage image = IcoImage(GetParam());
    ASSERT_EQ(image.size(), QSize(GetParam(), GetParam()));
    int white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Transparent(image, x, y))
                continue;
            bool outside = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    outside = outside || Transparent(image, x + dx, y + dy);
            }
            const QRgb colour = image.pixel(x, y);
            if (outside) {
                EXPECT_EQ(colour, kBlack) << x << "," << y;
            } else {
                EXPECT_TRUE(colour == kGreen || colour == kWhite) << x << "," << y;
            }
            white += colour == kWhite;
        }
    }
    EXPECT_GE(white, GetParam());
}

TEST_P(IconSize, PngMatchesTheIco)
{
    const QImage ico = IcoImage(GetParam());
    const QImage png =
        QImage(kIconFolder + QStringLiteral("mainicon-%1.png").arg(GetParam())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), ico.size());
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            EXPECT_EQ(Transparent(png, x, y), Transparent(ico, x, y)) << x << "," << y;
            if (!Transparent(ico, x, y)) {
                EXPECT_EQ(png.pixel(x, y), ico.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize, testing::Values(32, 16),
                         [](const testing::TestParamInfo<int>& info) { return "size" + std::to_string(info.param); });

// The scalable icon drawn at `size` pixels, as a desktop draws it.
QImage RenderSvg(int size)
{
    QSvgRenderer renderer(kIconFolder + QStringLiteral("mainicon.svg"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage Png(int size)
{
    return QImage(kIconFolder + QStringLiteral("mainicon-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How far apart two pictures of one size are: the mean difference per
// channel, and the share of pixels that differ by more than a quarter in
// some channel. Premultiplied, so that the colour of nothing does not count.
struct Difference {
    double mean = 0;
    double farPixels = 0;
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference difference;
    long total = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channels[] = {std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                    std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))};
            for (int channel : channels)
                total += channel;
            far += *std::max_element(std::begin(channels), std::end(channels)) > 64;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    difference.mean = static_cast<double>(total) / (4 * pixels);
    difference.farPixels = far / pixels;
    return difference;
}

// The scalable icon is the 32-pixel one drawn smooth: at 32 pixels only the
// rim's antialiased edge may differ: now a mean of about 2 and 5 % of the
// pixels, the rim's.
TEST(Icon, SvgAt32PixelsLooksLikeThePixelIcon)
{
    const QImage svg = RenderSvg(32);
    const QImage png = Png(32);
    ASSERT_EQ(svg.size(), QSize(32, 32));
    ASSERT_EQ(png.size(), QSize(32, 32));
    const Difference difference = Compare(svg, png);
    EXPECT_LT(difference.mean, 4.0);
    EXPECT_LT(difference.farPixels, 0.08);
}

// The other sizes of the icon theme are the scalable icon's shapes drawn at
// that size.
class SmoothIconSize : public testing::TestWithParam<int> {};

TEST_P(SmoothIconSize, PngIsTheSvgDrawnAtItsSize)
{
    const QImage png = Png(GetParam());
    ASSERT_EQ(png.size(), QSize(GetParam(), GetParam()));
    const Difference difference = Compare(RenderSvg(GetParam()), png);
    EXPECT_LT(difference.mean, 1.0);
    EXPECT_LT(difference.farPixels, 0.01);
    const int last = GetParam() - 1;
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(png.pixel(last, last)), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmoothIconSize, testing::Values(22, 24, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) { return "size" + std::to_string(info.param); });

}  // namespace
