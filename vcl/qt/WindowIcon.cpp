#include "qt/WindowIcon.h"

#include "IconDecoder.h"
#include "qt/Resources.h"

#include <QImage>
#include <QPixmap>

#include <cstring>

QIcon ReadWindowIcon(const std::string& resource)
{
    QIcon icon;
    const std::optional<std::string> file = ReadResource(resource);
    if (!file)
        return icon;
    for (const ArgbImage& image : DecodeIco(reinterpret_cast<const std::uint8_t*>(file->data()), file->size())) {
        QImage picture(image.width, image.height, QImage::Format_ARGB32);
        for (int y = 0; y < image.height; ++y)
            std::memcpy(picture.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                        static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
