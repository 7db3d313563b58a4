// Draws the five card pictures of the game and stores them as JPEG files.
//
//   make_pictures <source folder>
//
// writes <source folder>/cards/pictures/card1.jpg ... card5.jpg. The output is
// committed; run this again only after changing the drawing below.
//
// Each picture is the grid of cards/CardGrid.h: the numbers 1 to 30 in 5
// columns and 6 rows; the cell in column c, row r (both from 0) holds
// 6c + r + 1. A cell takes the card's weight colour when its number has the
// card's weight bit set.
//
// Layout of the 401 x 228 pictures, left to right and top to bottom:
//
//   across: 1 silver edge, then per column 79 fill pixels and 1 black line,
//           except that the last column has 78 fill pixels followed by the
//           2-pixel black right edge. The column pitch is 80 (line + 79 fill)
//           and the right edge needs one pixel more than a line, so the
//           width is 5 * 80 + 1 = 1 + (4 * 79 + 78) + 4 * 1 + 2 = 401.
//   down:   1 silver edge, then per row 35 fill pixels; between two rows a
//           double line: black, one pixel of the lower row's colour, black.
//           The row pitch is 38 (line + 35 fill + line + gap pixel); below
//           the last row the 2-pixel black bottom edge takes the place of
//           the line and gap pixel, so the height is
//           6 * 38 = 1 + 6 * 35 + 5 * 3 + 2 = 228.
//
// Card 2 is the same drawing enlarged to 547 x 371: column pitch 109 with a
// 3-pixel right edge and a white last pixel column (1 + 4 * 108 + 106 + 4 +
// 3 + 1 = 547), rows of 57 fill pixels between 5-pixel double lines (2 black,
// 1 gap, 2 black) and a 3-pixel bottom edge (1 + 6 * 57 + 5 * 5 + 3 = 371).

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QSaveFile>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "CardGrid.h"

namespace {

struct Geometry {
    std::array<int, kGridColumns> columnFill;
    int columnLine;
    int rightEdge;
    int whiteMargin;  // white pixel columns right of the right edge
    int rowFill;
    int rowLine;  // each of the two black lines between rows
    int rowGap;  // the lower row's colour between those lines
    int bottomEdge;
    int digitHeight;
    double digitWidthFactor;  // 1 keeps the font's own proportions
};

constexpr int Width(const Geometry& g)
{
    int width = 1 + (kGridColumns - 1) * g.columnLine + g.rightEdge + g.whiteMargin;
    for (int fill : g.columnFill)
        width += fill;
    return width;
}

constexpr int Height(const Geometry& g)
{
    return 1 + kGridRows * g.rowFill + (kGridRows - 1) * (2 * g.rowLine + g.rowGap) + g.bottomEdge;
}

constexpr Geometry kSmall{{79, 79, 79, 79, 78}, 1, 2, 0, 35, 1, 1, 2, 21, 1.0};
// Enlarged more across (109 / 80) than down (34 / 21): the digits follow.
constexpr Geometry kLarge{{108, 108, 108, 108, 106}, 1, 3, 1, 57, 2, 1, 3, 34, (109.0 / 80) / (34.0 / 21)};

static_assert(Width(kSmall) == 401 && Height(kSmall) == 228);
static_assert(Width(kLarge) == 547 && Height(kLarge) == 371);

struct Card {
    int weight;
    QRgb weightColour;
    QRgb weightDigits;
    QRgb otherColour;
    QRgb otherDigits;
    const Geometry& geometry;
};

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kSilver = 0xffc0c0c0;

const std::array<Card, 5> kCards{{
    {16, 0xffff0000, kWhite, 0xffffff00, kBlack, kSmall},
    {1, 0xff000080, kWhite, kWhite, kBlack, kLarge},
    {2, kBlack, kWhite, 0xff00ff00, kBlack, kSmall},
    {8, 0xffff00ff, kWhite, 0xff603000, kWhite, kSmall},
    {4, 0xff008000, kWhite, 0xff919390, kBlack, kSmall},
}};

// What one pixel column (or row) of the picture belongs to. The order is the
// drawing priority: where a column and a row cross, the later kind shows.
enum class Paint { Cell, BlackLine, SilverEdge, BlackEdge, WhiteMargin };

struct Stripe {
    Paint paint;
    int cell;  // column or row index, for Paint::Cell
};

void Append(std::vector<Stripe>& stripes, int count, Stripe stripe)
{
    stripes.insert(stripes.end(), static_cast<std::size_t>(count), stripe);
}

std::vector<Stripe> ColumnStripes(const Geometry& g)
{
    std::vector<Stripe> stripes;
    Append(stripes, 1, {Paint::SilverEdge, 0});
    for (int column = 0; column < kGridColumns; ++column) {
        Append(stripes, g.columnFill[column], {Paint::Cell, column});
        if (column + 1 < kGridColumns)
            Append(stripes, g.columnLine, {Paint::BlackLine, 0});
    }
    Append(stripes, g.rightEdge, {Paint::BlackEdge, 0});
    Append(stripes, g.whiteMargin, {Paint::WhiteMargin, 0});
    return stripes;
}

std::vector<Stripe> RowStripes(const Geometry& g)
{
    std::vector<Stripe> stripes;
    Append(stripes, 1, {Paint::SilverEdge, 0});
    for (int row = 0; row < kGridRows; ++row) {
        if (row > 0) {
            Append(stripes, g.rowLine, {Paint::BlackLine, 0});
            Append(stripes, g.rowGap, {Paint::Cell, row});
            Append(stripes, g.rowLine, {Paint::BlackLine, 0});
        }
        Append(stripes, g.rowFill, {Paint::Cell, row});
    }
    Append(stripes, g.bottomEdge, {Paint::BlackEdge, 0});
    return stripes;
}

bool IsWeighted(const Card& card, int number)
{
    return OnWeightColour(number, card.weight);
}

QRgb CellColour(const Card& card, int number)
{
    return IsWeighted(card, number) ? card.weightColour : card.otherColour;
}

QRgb DigitColour(const Card& card, int number)
{
    return IsWeighted(card, number) ? card.weightDigits : card.otherDigits;
}

QRgb PaintColour(Paint paint)
{
    switch (paint) {
    case Paint::SilverEdge:
        return kSilver;
    case Paint::WhiteMargin:
        return kWhite;
    default:
        return kBlack;
    }
}

QImage DrawGrid(const Card& card)
{
    const std::vector<Stripe> columns = ColumnStripes(card.geometry);
    const std::vector<Stripe> rows = RowStripes(card.geometry);
    QImage image(static_cast<int>(columns.size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Stripe column = columns[static_cast<std::size_t>(x)];
            const Stripe row = rows[static_cast<std::size_t>(y)];
            const Paint paint = std::max(column.paint, row.paint);
            image.setPixel(
                x, y, paint == Paint::Cell ? CellColour(card, GridNumber(column.cell, row.cell)) : PaintColour(paint));
        }
    }
    return image;
}

// The fill area of a cell, without the gap pixel above it.
QRect CellFill(const Geometry& g, int column, int row)
{
    int left = 1;
    for (int c = 0; c < column; ++c)
        left += g.columnFill[c] + g.columnLine;
    const int top = 1 + row * (g.rowFill + 2 * g.rowLine + g.rowGap);
    return QRect(left, top, g.columnFill[column], g.rowFill);
}

QFont DigitFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    const QFontInfo info(font);
    if (info.family() != QStringLiteral("DejaVu Sans") || info.bold() || info.italic()) {
        std::fprintf(stderr, "make_pictures: the font DejaVu Sans is not installed\n");
        std::exit(EXIT_FAILURE);
    }
    return font;
}

// Digits are filled as outlines rather than drawn as text, so that the result
// depends on the font file only, not on the hinting or subpixel settings of
// whoever runs this.
void DrawNumbers(QImage& image, const Card& card)
{
    const QFont font = DigitFont();
    QPainterPath one;
    one.addText(0, 0, font, QStringLiteral("1"));
    // "1" is flat at top and bottom: its height is the height of the digits.
    const double scaleY = card.geometry.digitHeight / one.boundingRect().height();
    const QTransform scale = QTransform::fromScale(scaleY * card.geometry.digitWidthFactor, scaleY);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int column = 0; column < kGridColumns; ++column) {
        for (int row = 0; row < kGridRows; ++row) {
            const int number = GridNumber(column, row);
            QPainterPath text;
            text.addText(0, 0, font, QString::number(number));
            const QPainterPath scaled = scale.map(text);
            const QRect fill = CellFill(card.geometry, column, row);
            // Whole-pixel offsets keep equal digits alike in every cell; the
            // baseline sits digitHeight below the top of the digits.
            const double left = std::round(fill.left() + (fill.width() - scaled.boundingRect().width()) / 2 -
                                           scaled.boundingRect().left());
            const double baseline =
                std::round(fill.top() + (fill.height() - card.geometry.digitHeight) / 2.0) + card.geometry.digitHeight;
            painter.fillPath(scaled.translated(left, baseline), QColor(DigitColour(card, number)));
        }
    }
}

QByteArray EncodeJpeg(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);  // a failure prints the reason and exits
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;  // dots per inch
    info.X_density = 300;
    info.Y_density = 300;
    info.optimize_coding = FALSE;
    info.dct_method = JDCT_ISLOW;
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return jpeg;
}

bool Save(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <source folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("cards/pictures"));
    // The pictures must not depend on the display, so draw without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", qPrintable(folder));
        return EXIT_FAILURE;
    }
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        QImage picture = DrawGrid(kCards[i]);
        DrawNumbers(picture, kCards[i]);
        const QString path = QDir(folder).filePath(QStringLiteral("card%1.jpg").arg(i + 1));
        if (!Save(path, EncodeJpeg(picture))) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
