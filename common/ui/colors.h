#pragma once
// Windows colour values (R + 256·G + 65536·B; negative values are system
// colours) as Qt colours and back.

#include <QColor>

namespace examora {

QColor colorFromWindowsValue(qint32 value);
qint32 windowsValueFromColor(const QColor& color);

// System colour values used by the windows.
constexpr qint32 kSystemButtonFace = qint32(0x8000000F);
constexpr qint32 kSystemWindow = qint32(0x80000005);
constexpr qint32 kSystemActiveCaption = qint32(0x80000002);

} // namespace examora
