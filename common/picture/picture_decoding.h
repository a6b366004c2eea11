#pragma once
// Whether a file can be shown as a picture: it is read and decoded whole, so
// a damaged file whose header looks right counts as no picture. Used by the
// editor's windows and by examora-cli; needs QtGui, not a window.

#include <QSize>
#include <QString>

#include <optional>

namespace examora {

bool pictureDecodes(const QString& path);
// The picture's natural size, or nothing when its header cannot be read.
std::optional<QSize> pictureNaturalSize(const QString& path);

} // namespace examora
