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

// What the two pictures share: stars from a small linear congruential generator
// with a fixed seed, a crescent (a disc less an offset disc) and a dark hill line.
struct SNightScene {
    quint32 seed;
    int stars;
    int starRowsNum, starRowsDen; // stars fall in the top num/den of the picture
    QColor star;
    int alphaBase, alphaRange;
    double starScale;
    QPointF moon;
    double moonRadius;
    QPointF shadowShift;
    double shadowRadius;
    double hillLeft, c1x, c1y, c2x, c2y, hillRight; // as shares of the picture
    QColor hill;
};

void DrawNightScene(QPainter& p, int w, int h, const SNightScene& s)
{
    quint32 seed = s.seed;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < s.stars; ++i) {
        const int x = next(w), y = next(h * s.starRowsNum / s.starRowsDen), r = 1 + next(2);
        QColor c = s.star;
        c.setAlpha(s.alphaBase + next(s.alphaRange));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r * s.starScale, r * s.starScale);
    }
    QPainterPath moon;
    moon.addEllipse(s.moon, s.moonRadius, s.moonRadius);
    QPainterPath shadow;
    shadow.addEllipse(s.moon + s.shadowShift, s.shadowRadius, s.shadowRadius);
    p.setBrush(QColor(250, 236, 180));
    p.drawPath(moon.subtracted(shadow));
    QPainterPath hill(QPointF(0, h));
    hill.lineTo(0, h * s.hillLeft);
    hill.cubicTo(w * s.c1x, h * s.c1y, w * s.c2x, h * s.c2y, w, h * s.hillRight);
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.setBrush(s.hill);
    p.drawPath(hill);
}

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
    DrawNightScene(p, w, h,
                   {2653, 90, 3, 4, QColor(230, 232, 255), 120, 136, 1.0, QPointF(w * 0.72, h * 0.32), 54,
                    QPointF(24, -14), 50, 0.82, 0.3, 0.70, 0.6, 0.92, 0.78, QColor(8, 12, 28)});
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
    DrawNightScene(p, w, h,
                   {1021, 140, 2, 3, QColor(225, 230, 255), 90, 166, 0.8, QPointF(w * 0.30, h * 0.40), 78,
                    QPointF(34, -20), 72, 0.86, 0.35, 0.76, 0.65, 0.90, 0.80, QColor(4, 6, 16)});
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
