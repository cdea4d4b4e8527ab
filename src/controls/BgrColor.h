#pragma once
// Colours are kept and stored as 32-bit numbers 0x00BBGGRR (red in the low byte); the named
// ones are in game/Colours.h. These turn them into Qt's colours and back.
#include <QColor>

namespace sv {

inline QColor FromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
inline int ToBgr(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace sv
