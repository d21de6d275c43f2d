// Draws the start-page picture images/noctaroback.png and the splash picture
// images/noctarostartup.png: night-blue gradients with a crescent and a scatter
// of stars from a fixed seed, so every build writes the same pictures. No text
// is drawn, so no font enters them; the splash leaves its lower right dark for
// the light start-up message the program writes there.
// Usage: noctaro_images <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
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

// The splash: a wider sky with a large crescent over a dark band, framed by a thin light border.
QImage SplashPicture()
{
    const int w = 560, h = 320;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(6, 10, 30));
    sky.setColorAt(0.7, QColor(30, 42, 84));
    sky.setColorAt(1.0, QColor(10, 14, 32));
    p.fillRect(image.rect(), sky);
    quint32 seed = 1021;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const int x = next(w), y = next(h * 2 / 3), r = 1 + next(2);
        p.setBrush(QColor(225, 230, 255, 90 + next(166)));
        p.drawEllipse(QPointF(x, y), r * 0.8, r * 0.8);
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(w * 0.30, h * 0.40), 78, 78);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(w * 0.30 + 34, h * 0.40 - 20), 72, 72);
    p.setBrush(QColor(250, 236, 180));
    p.drawPath(moon.subtracted(shadow));
    QPainterPath band(QPointF(0, h));
    band.lineTo(0, h * 0.86);
    band.cubicTo(w * 0.35, h * 0.76, w * 0.65, h * 0.90, w, h * 0.80);
    band.lineTo(w, h);
    band.closeSubpath();
    p.setBrush(QColor(4, 6, 16));
    p.drawPath(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 130, 170), 2));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    p.end();
    return image;
}

bool Save(const QImage& image, const QString& folder, const char* name)
{
    if (image.save(folder + "/" + name, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s/%s\n", folder.toLocal8Bit().constData(), name);
    return false;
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
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    const bool start = Save(StartPicture(), folder, "noctaroback.png");
    const bool splash = Save(SplashPicture(), folder, "noctarostartup.png");
    return start && splash ? 0 : 1;
}
