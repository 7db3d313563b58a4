/*
 * Builds one icon from a resource folder: libpng decodes each PNG file's bytes straight into a
 * QImage, which is then added to the icon as a pixmap.
 */
#include "qt/WindowIcon.h"

#include "qt/QtConvert.h"
#include "qt/Resources.h"

#include <png.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSysInfo>

#include <optional>

namespace {

// A PNG file as 32-bit ARGB, not premultiplied; null where it is none.
QImage ReadPng(const std::string& file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        return {};
    // QImage::Format_ARGB32 holds each pixel as one 32-bit 0xAARRGGBB.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    // The null test comes first: an image that could not be allocated has no pixels to write to.
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        // Needed when the null test skipped the finishing read, which otherwise releases libpng's
        // state itself.
        png_image_free(&png);
        return {};
    }
    return image;
}

}  // namespace

QIcon ReadWindowIcon(const std::string& folder)
{
    QIcon icon;
    const QDir pictures(ToQString(folder));
    for (const QString& name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const std::optional<std::string> file = ReadResource(FromQString(pictures.filePath(name)));
        // A file that cannot be read or decoded gives a null image and is skipped, keeping the
        // others.
        const QImage image = file ? ReadPng(*file) : QImage();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
