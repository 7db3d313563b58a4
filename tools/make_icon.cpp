// Draws the application icon, a white question mark on a green disc with a
// black rim, in 32 x 32 and 16 x 16 pixels of the standard 16-colour palette,
// and the same geometry as shapes for the desktop's other sizes.
//
//   make_icon <source folder>
//
// writes <source folder>/shell/icons/MAINICON.ico (both sizes, 4 bits per
// pixel, transparency by the AND mask), mainicon-32.png and mainicon-16.png
// (the same pixels), mainicon-22.png, -24, -48, -64, -128 and -256.png drawn
// smooth from the shapes, and mainicon.svg, the shapes themselves. The output
// is committed.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The 16 colours of the standard palette, by index.
constexpr std::array<QRgb, 16> kPalette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kGreen = 2;
constexpr std::uint8_t kWhite = 15;

// The question marks, drawn by hand: a font's mark thresholded to so few
// pixels comes out ragged. '#' is white. One row a line, as they are drawn.
// clang-format off
constexpr std::array<std::string_view, 18> kMark32{
    "...######...",
    ".##########.",
    "####....####",
    "###......###",
    "###......###",
    ".........###",
    "........####",
    ".......####.",
    "......####..",
    ".....####...",
    ".....###....",
    ".....###....",
    ".....###....",
    "............",
    "............",
    ".....###....",
    ".....###....",
    ".....###....",
};

constexpr std::array<std::string_view, 9> kMark16{
    ".####.",
    "##..##",
    "....##",
    "...##.",
    "..##..",
    "..##..",
    "......",
    "..##..",
    "..##..",
};
// clang-format on

struct Icon {
    int size;
    std::vector<std::uint8_t> colour;  // palette index per pixel, rows top down
    std::vector<bool> transparent;

    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y * size + x); }
};

bool InDisc(int size, int x, int y)
{
    const double radius = size / 2.0;
    const double dx = x + 0.5 - radius;
    const double dy = y + 0.5 - radius;
    return dx * dx + dy * dy <= radius * radius;
}

template <std::size_t Rows>
Icon DrawIcon(int size, const std::array<std::string_view, Rows>& mark)
{
    Icon icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size), kBlack),
              std::vector<bool>(static_cast<std::size_t>(size * size), true)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!InDisc(size, x, y))
                continue;
            // The rim is every disc pixel that touches the outside, corners
            // included, so that it stays unbroken along the diagonals.
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || !InDisc(size, x + dx, y + dy);
            }
            icon.transparent[icon.At(x, y)] = false;
            icon.colour[icon.At(x, y)] = rim ? kBlack : kGreen;
        }
    }
    const int width = static_cast<int>(mark[0].size());
    const int left = (size - width) / 2;
    const int top = (size - static_cast<int>(Rows)) / 2;
    for (int row = 0; row < static_cast<int>(Rows); ++row) {
        for (int column = 0; column < width; ++column) {
            if (mark[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#')
                icon.colour[icon.At(left + column, top + row)] = kWhite;
        }
    }
    return icon;
}

// The shapes, in pixels of the 32-pixel icon: the disc that fills it, its rim
// one pixel wide, and the question mark as the 32-pixel mark's white cells
// in runs along each row, so that at 32 pixels they cover the same pixels.
constexpr double kUnits = 32;
constexpr double kRim = 1;

std::vector<QRect> MarkRuns()
{
    const int width = static_cast<int>(kMark32[0].size());
    const int left = (32 - width) / 2;
    const int top = (32 - static_cast<int>(kMark32.size())) / 2;
    std::vector<QRect> runs;
    for (int row = 0; row < static_cast<int>(kMark32.size()); ++row) {
        const std::string_view cells = kMark32[static_cast<std::size_t>(row)];
        for (std::size_t start = cells.find('#'); start != std::string_view::npos; start = cells.find('#', start)) {
            const std::size_t end = std::min(cells.find('.', start), cells.size());
            runs.emplace_back(left + static_cast<int>(start), top + row, static_cast<int>(end - start), 1);
            start = end;
        }
    }
    return runs;
}

QImage DrawSmooth(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);
    painter.setPen(Qt::NoPen);
    const QPointF centre(kUnits / 2, kUnits / 2);
    painter.setBrush(QColor(kPalette[kBlack]));
    painter.drawEllipse(centre, kUnits / 2, kUnits / 2);
    painter.setBrush(QColor(kPalette[kGreen]));
    painter.drawEllipse(centre, kUnits / 2 - kRim, kUnits / 2 - kRim);
    QPainterPath mark;
    for (const QRect& run : MarkRuns())
        mark.addRect(run);
    painter.fillPath(mark, QColor(kPalette[kWhite]));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray Svg()
{
    const auto colour = [](std::uint8_t index) { return QColor(kPalette[index]).name().toLatin1(); };
    QByteArray mark;
    for (const QRect& run : MarkRuns())
        mark += QStringLiteral("M%1 %2h%3v1h-%3z").arg(run.x()).arg(run.y()).arg(run.width()).toLatin1();
    // One element a line, as the file reads.
    // clang-format off
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
           "  <circle cx=\"16\" cy=\"16\" r=\"16\" fill=\"" + colour(kBlack) + "\"/>\n"
           "  <circle cx=\"16\" cy=\"16\" r=\"" + QByteArray::number(kUnits / 2 - kRim) + "\" fill=\"" +
           colour(kGreen) + "\"/>\n"
           "  <path d=\"" + mark + "\" fill=\"" + colour(kWhite) + "\"/>\n"
           "</svg>\n";
    // clang-format on
}

class LittleEndian {
public:
    void Byte(unsigned value) { bytes_.append(static_cast<char>(value & 0xff)); }
    void Word(unsigned value)
    {
        Byte(value);
        Byte(value >> 8);
    }
    void DoubleWord(unsigned value)
    {
        Word(value & 0xffff);
        Word(value >> 16);
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Bitmap rows are padded to whole 32-bit words.
unsigned RowBytes(int size, int bitsPerPixel)
{
    return static_cast<unsigned>((size * bitsPerPixel + 31) / 32 * 4);
}

unsigned ImageBytes(int size)
{
    const unsigned header = 40;
    const unsigned palette = static_cast<unsigned>(kPalette.size()) * 4;
    return header + palette + (RowBytes(size, 4) + RowBytes(size, 1)) * static_cast<unsigned>(size);
}

// One icon image: a BITMAPINFOHEADER of twice the height (colour bitmap and
// mask), the palette, then the 4-bit colour rows and the 1-bit AND mask rows,
// both bottom up. A set mask bit makes the pixel transparent.
void WriteImage(LittleEndian& out, const Icon& icon)
{
    const unsigned size = static_cast<unsigned>(icon.size);
    out.DoubleWord(40);
    out.DoubleWord(size);
    out.DoubleWord(2 * size);
    out.Word(1);  // planes
    out.Word(4);  // bits per pixel
    out.DoubleWord(0);  // uncompressed
    out.DoubleWord((RowBytes(icon.size, 4) + RowBytes(icon.size, 1)) * size);
    for (int unused = 0; unused < 4; ++unused)  // resolution and colour counts
        out.DoubleWord(0);
    for (QRgb colour : kPalette) {
        out.Byte(static_cast<unsigned>(qBlue(colour)));
        out.Byte(static_cast<unsigned>(qGreen(colour)));
        out.Byte(static_cast<unsigned>(qRed(colour)));
        out.Byte(0);
    }
    for (int y = icon.size - 1; y >= 0; --y) {
        for (int x = 0; x < icon.size; x += 2)
            out.Byte(static_cast<unsigned>(icon.colour[icon.At(x, y)] << 4 | icon.colour[icon.At(x + 1, y)]));
        for (unsigned pad = size / 2; pad < RowBytes(icon.size, 4); ++pad)
            out.Byte(0);
    }
    for (int y = icon.size - 1; y >= 0; --y) {
        for (int x = 0; x < icon.size; x += 8) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                bits |= (icon.transparent[icon.At(x + bit, y)] ? 0x80u : 0u) >> bit;
            out.Byte(bits);
        }
        for (unsigned pad = size / 8; pad < RowBytes(icon.size, 1); ++pad)
            out.Byte(0);
    }
}

QByteArray IcoFile(const std::vector<Icon>& icons)
{
    LittleEndian out;
    out.Word(0);
    out.Word(1);  // an icon, not a cursor
    out.Word(static_cast<unsigned>(icons.size()));
    unsigned offset = 6 + 16 * static_cast<unsigned>(icons.size());
    for (const Icon& icon : icons) {
        out.Byte(static_cast<unsigned>(icon.size));
        out.Byte(static_cast<unsigned>(icon.size));
        out.Byte(static_cast<unsigned>(kPalette.size()));
        out.Byte(0);
        out.Word(1);  // planes
        out.Word(4);  // bits per pixel
        out.DoubleWord(ImageBytes(icon.size));
        out.DoubleWord(offset);
        offset += ImageBytes(icon.size);
    }
    for (const Icon& icon : icons)
        WriteImage(out, icon);
    return out.Bytes();
}

QImage ToImage(const Icon& icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    for (int y = 0; y < icon.size; ++y) {
        for (int x = 0; x < icon.size; ++x)
            image.setPixel(x, y, icon.transparent[icon.At(x, y)] ? 0u : kPalette[icon.colour[icon.At(x, y)]]);
    }
    return image;
}

bool Save(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

bool SavePng(const QString& path, const QImage& image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <source folder>\n");
        return 2;
    }
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("shell/icons")));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_icon: cannot create %s\n", qPrintable(folder.path()));
        return EXIT_FAILURE;
    }
    const std::vector<Icon> icons{DrawIcon(32, kMark32), DrawIcon(16, kMark16)};
    bool saved = Save(folder.filePath(QStringLiteral("MAINICON.ico")), IcoFile(icons));
    for (const Icon& icon : icons)
        saved = saved && SavePng(folder.filePath(QStringLiteral("mainicon-%1.png").arg(icon.size)), ToImage(icon));
    for (int size : {22, 24, 48, 64, 128, 256})
        saved = saved && SavePng(folder.filePath(QStringLiteral("mainicon-%1.png").arg(size)), DrawSmooth(size));
    saved = saved && Save(folder.filePath(QStringLiteral("mainicon.svg")), Svg());
    if (!saved) {
        std::fprintf(stderr, "make_icon: cannot write into %s\n", qPrintable(folder.path()));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
