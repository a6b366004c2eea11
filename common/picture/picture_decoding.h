#pragma once
// Whether a file can be shown as a picture: it is read and decoded whole, so
// a damaged file whose header looks right counts as no picture. Used by the
// editor's windows and by examora-cli; needs QtGui, not a window.

#include <QString>

namespace examora {

bool pictureDecodes(const QString& path);

} // namespace examora
