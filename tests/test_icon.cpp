// The committed application icon, as Qt's ICO and PNG readers see it.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <vector>

namespace {

const QString kIconFolder = QStringLiteral(SOURCE_DIR "/shell/icons/");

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

}  // namespace
