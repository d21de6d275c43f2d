/*
 * Draws a numbered set of gradient icons from a fixed palette and saves them as PNG files. Each
 * picture follows from its index alone, so calls share no changing state and may come in any
 * order. WriteGradientIcons walks the indices and pairs each name with its plate. The plate turns
 * every pixel into a position t, which Along and Mix turn into a colour.
 */
#include "gradienticons.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>

namespace GradientIcons {

namespace {

// A fixed palette the presets draw their colours from.
constexpr std::array<QRgb, 12> kPalette = {0xff000000, 0xffffffff, 0xffd32f2f, 0xfff57c00, 0xfffbc02d, 0xff388e3c,
                                           0xff0097a7, 0xff1976d2, 0xff512da8, 0xffc2185b, 0xff795548, 0xff607d8b};

QRgb Mix(QRgb a, QRgb b, double t)
{
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

// t in 0..1 along two or three colour stops.
QRgb Along(const QRgb* stops, int count, double t)
{
    // Positions do run outside the range: on a 45 degree ramp the far corner reaches about 1.21.
    t = std::clamp(t, 0.0, 1.0);
    if (count == 2)
        return Mix(stops[0], stops[1], t);
    // Both halves meet in the middle stop at t = 0.5, so there is no jump.
    return t < 0.5 ? Mix(stops[0], stops[1], t * 2.0) : Mix(stops[1], stops[2], (t - 0.5) * 2.0);
}

} // namespace

QString IconName(int index)
{
    if (index < 0 || index >= kCount)
        return QString();
    return QString::asprintf("Gradient%02d", index + 1);
}

QImage GradientPlate(int index)
{
    if (index < 0 || index >= kCount)
        return QImage();
    // Kinds cycle: linear two, linear three, radial two, radial three colours.
    const bool radial = (index / 2) % 2 == 1;
    const int count = index % 2 == 0 ? 2 : 3;
    // Index 14, for example, takes palette entries 2, 4 and 9, but being even it uses just the
    // first two.
    const int n = int(kPalette.size());
    // The second and third stops move on with every round through the palette, so no two presets match.
    const QRgb stops[3] = {kPalette[size_t(index % n)], kPalette[size_t((index + 1 + index / n) % n)],
                           kPalette[size_t((index + 6 + index / 8) % n)]};
    // Read by linear plates alone. Their index leaves 0 or 1 when divided by 4, so they run at 0,
    // 45, 180 or 225 degrees.
    const double angle = (index % 8) * M_PI / 4.0;
    const double dx = std::cos(angle), dy = std::sin(angle);
    // Centre for radial plates: 3, 7.5 or 12 on each axis, with y moving on every third index.
    const double cx = 3.0 + (index % 3) * 4.5, cy = 3.0 + ((index / 3) % 3) * 4.5;
    const double c = (kSize - 1) / 2.0;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            double t;
            if (radial)
                t = std::hypot(x - cx, y - cy) / (kSize * 0.8);
            else
                t = ((x - c) * dx + (y - c) * dy) / (kSize - 1) + 0.5;
            line[x] = Along(stops, count, t);
        }
    }
    return image;
}

// Adds to `written` without clearing it, and stops at the first failure with the earlier files
// left in place.
bool WriteGradientIcons(const QString& folder, QStringList& written, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QString("cannot create the icon folder %1").arg(folder);
        return false;
    }
    for (int i = 0; i < kCount; ++i) {
        const QString path = folder + "/" + IconName(i) + ".png";
        if (!GradientPlate(i).save(path, "PNG")) {
            error = QString("cannot write %1").arg(path);
            return false;
        }
        written << path;
    }
    return true;
}

} // namespace GradientIcons
