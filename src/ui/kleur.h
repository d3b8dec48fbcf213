#pragma once

#include <QColor>

#include <cstdint>

// The game keeps colours as 0x00BBGGRR, red in the low byte.
inline QColor kleurVan(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}
