// Small text helpers shared by the main window and the tool windows: colour
// codes for style sheets and the name logged for an unnamed result code.
#pragma once

#include <QChar>
#include <QString>

namespace Helper {

// The name logged for a result code without a name of its own.
inline constexpr const char* pcUNKNOWN = "___UNKNOWN___";

// Each channel times the factor, truncated and held to 0..255, as six lower-case
// hexadecimal digits RRGGBB without "#".
inline QString RGBToHexString(int r, int g, int b, float factor)
{
    const auto channel = [factor](int v) {
        const int scaled = int(float(v) * factor);
        return scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled);
    };
    return QString::number(channel(r) * 65536 + channel(g) * 256 + channel(b), 16).rightJustified(6, QChar('0'));
}

} // namespace Helper
