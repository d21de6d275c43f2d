// Draws the start-page picture images/noctaroback.png: a night-blue gradient
// with a crescent and a scatter of stars from a fixed seed, so every build
// writes the same picture. No text is drawn, so no font enters it.
// Usage: noctaro_images <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage StartPicture()
{
    const int w = 640, h = 400;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(12, 20, 48));
    sky.setColorAt(1.0, QColor(46, 58, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, w, h), 24, 24);
    // Stars from a small linear congruential generator with a fixed seed.
    quint32 seed = 2653;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 90; ++i) {
        const int x = next(w), y = next(h * 3 / 4), r = 1 + next(2);
        p.setBrush(QColor(230, 232, 255, 120 + next(136)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The crescent: a disc less an offset disc.
    QPainterPath moon;
    moon.addEllipse(QPointF(w * 0.72, h * 0.32), 54, 54);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(w * 0.72 + 24, h * 0.32 - 14), 50, 50);
    p.setBrush(QColor(250, 236, 180));
    p.drawPath(moon.subtracted(shadow));
    // A low hill line.
    QPainterPath hill(QPointF(0, h));
    hill.lineTo(0, h * 0.82);
    hill.cubicTo(w * 0.3, h * 0.70, w * 0.6, h * 0.92, w, h * 0.78);
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.setBrush(QColor(8, 12, 28));
    p.drawPath(hill);
    p.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: noctaro_images <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder) || !StartPicture().save(folder + "/noctaroback.png", "PNG")) {
        std::fprintf(stderr, "cannot write %s/noctaroback.png\n", argv[1]);
        return 1;
    }
    return 0;
}
