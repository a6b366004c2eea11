/*
 * Checks whether a picture file decodes by reading the whole image, and reads its natural size
 * from the header alone.
 */
#include "picture_decoding.h"

#include <QImage>
#include <QImageReader>

namespace examora {

bool pictureDecodes(const QString& path)
{
    QImageReader reader(path);
    return !reader.read().isNull();
}

std::optional<QSize> pictureNaturalSize(const QString& path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        return std::nullopt;
    return size;
}

} // namespace examora
