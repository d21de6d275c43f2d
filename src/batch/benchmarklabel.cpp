// The benchmark gauge: panel, dial face and the eased needle.
#include "batch/benchmarklabel.h"

#include "engine/MP_math.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

// Paints the panel pixmap, the dial image and a needle whose angle closes part of the gap to the
// frame-time target with each paint.
static void InitBenchmarkImages() { Q_INIT_RESOURCE(benchmark); }

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent)
{
    InitBenchmarkImages();
    setMouseTracking(false);
    m_TachoImage.load(":/images/Tacho.png");
}

benchmarkQLabel::~benchmarkQLabel() = default;

// The +1 keeps the logarithm positive, so the needle target stays above the rest angle of -120
// however long the frame took.
float benchmarkQLabel::TargetAngle(float frameTimeMs)
{
    // A frame time of 0 would put the needle at an infinite angle.
    const float t = std::max(frameTimeMs, 0.01f);
    return MP_logb(1000.0f / t + 1.0f, 1.35f) * 10.0f - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle)
{
    static const int stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..120 degrees to 0..2: -60 gives u = 0.5, halfway from red to yellow, and 0 gives u
    // = 1, pure yellow.
    float u = (angle + 120.0f) / 240.0f * 2.0f;
    if (u < 0.0f)
        return QColor(255, 0, 0);
    // Very short frames push the angle past 120; the cap keeps i at 1, so stops[i + 1] stays
    // inside the table.
    u = std::min(u, 1.9999f);
    const int i = int(u);
    const float f = u - float(i);
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = int(float(stops[i][k]) * (1.0f - f) + float(stops[i + 1][k]) * f);
    return QColor(c[0], c[1], c[2]);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap panel = pixmap();
    if (!panel.isNull())
        painter.drawPixmap(rect(), panel, panel.rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_TachoImage);

    m_fTargetAngle = TargetAngle(m_fFrameTime);
    // Covers 7.5 % of the remaining way per paint: from -120 towards 30 the first step is 11.25
    // degrees, to -108.75.
    m_fAngle += (m_fTargetAngle - m_fAngle) * 0.075f;

    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fAngle), Qt::SolidPattern));
    // The origin moves to the dial's centre, including the 4 pixel offset of the image, before the
    // rotation; otherwise the needle would swing around the widget's corner.
    painter.translate(m_TachoImage.width() / 2 + 4, m_TachoImage.height() / 2 + 4);
    painter.rotate(m_fAngle);
    const QPolygon needle({QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)});
    painter.drawPolygon(needle, Qt::OddEvenFill);
}
