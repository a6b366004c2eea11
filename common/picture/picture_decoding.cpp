#include "picture_decoding.h"

#include <QImage>
#include <QImageReader>

namespace examora {

bool pictureDecodes(const QString& path)
{
    QImageReader reader(path);
    return !reader.read().isNull();
}

} // namespace examora
