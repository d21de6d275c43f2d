// Defaults of the dock's host interface and the built-in picker display renderer.
//
// The renderer draws what the engine's position box draws for each picker mode
// (grid and marks, line, triangle, curve over a grey image with its gradient bar,
// colour circle with the current colour in the corners) with QPainter;
// SetPositionBoxRenderer can install another renderer in its place.
#include "postprocessing/dockhost.h"

#include "engine/MP_display.h"
#include "engine/MP_spline.h"
#include "widgets/kithost.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace PPDock {

namespace {
IHost* g_host = nullptr;
PositionBoxRenderer g_renderer = nullptr;

QPointF At(const float* v, int point, int W, int H, bool upwards)
{
    const float x = v[2 * point];
    const float y = v[2 * point + 1];
    return QPointF(x * W, (upwards ? 1.f - y : y) * H);
}

void DrawGrid(QPainter& p, int W, int H)
{
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(W * i / 4.0, 0), QPointF(W * i / 4.0, H));
        p.drawLine(QPointF(0, H * i / 4.0), QPointF(W, H * i / 4.0));
    }
}

void DrawPoint(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 4, 4);
}

void DrawCross(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
    p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
    DrawPoint(p, c);
}

int BuiltInPositionBox(int srcW, int srcH, const unsigned short* src, int W, int H, uint32_t* dst,
                       const float* v, int bgR, int bgG, int bgB, int fill, int drawImage, int isPosition,
                       int isLine, int isTriangle, int isSpline, int isColor, int positionType,
                       int displayColorMode, int isGradation)
{
    if (!dst || W <= 0 || H <= 0)
        return -2;
    QImage image(reinterpret_cast<uchar*>(dst), W, H, 4 * W, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (fill || !src || srcW <= 0 || srcH <= 0 || !drawImage)
        image.fill(QColor(bgR >> 8, bgG >> 8, bgB >> 8));
    if (drawImage && src && srcW > 0 && srcH > 0) {
        QImage picture(srcW, srcH, QImage::Format_RGB32);
        for (int y = 0; y < srcH; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const unsigned short* s = src + static_cast<size_t>(y) * srcW * 3;
            for (int x = 0; x < srcW; ++x, s += 3) {
                if (isSpline) {
                    // The curve is drawn over a darkened grey copy of the image.
                    const int g = (s[0] * 3 + s[1] * 6 + s[2]) / 10 >> 9;
                    line[x] = qRgb(g, g, g);
                } else {
                    line[x] = qRgb(s[0] >> 8, s[1] >> 8, s[2] >> 8);
                }
            }
        }
        p.drawImage(QRect(0, 0, W, H), picture);
    }
    if (isPosition) {
        DrawGrid(p, W, H);
        const QPointF c = At(v, 0, W, H, false);
        if (positionType == 1) {
            p.setPen(QPen(QColor(255, 255, 0), 1));
            for (int r = 0; r < 16; ++r) {
                const double a = r * M_PI / 8.0;
                p.drawLine(c, c + QPointF(std::cos(a) * 18, std::sin(a) * 18));
            }
            p.setBrush(QColor(32, 32, 32));
            p.drawEllipse(c, 9, 9);
        } else if (positionType == 3) {
            p.setPen(QPen(QColor(255, 255, 255, 160), 1));
            p.drawLine(QPointF(0, c.y()), QPointF(W, c.y()));
        }
        DrawCross(p, c);
    }
    if (isLine) {
        DrawGrid(p, W, H);
        const QPointF a = At(v, 0, W, H, false);
        const QPointF b = At(v, 1, W, H, false);
        const QPointF d = b - a;
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(a - d * 100.0, b + d * 100.0);
        DrawPoint(p, a);
        DrawPoint(p, b);
    }
    if (isTriangle) {
        p.setPen(QPen(Qt::white, 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(At(v, i, W, H, false), At(v, (i + 1) % 3, W, H, false));
        for (int i = 0; i < 3; ++i)
            DrawPoint(p, At(v, i, W, H, false));
    }
    if (isSpline) {
        const int bar = 12;
        for (int x = 0; x < W; ++x) {
            const double t = static_cast<double>(x) / std::max(1, W - 1);
            const int level = static_cast<int>(255.0 * (displayColorMode > 3 ? t * t : t));
            const int mode = displayColorMode & 3;
            const QColor c = mode == 1 ? QColor(level, 0, 0) : mode == 2 ? QColor(0, level, 0)
                             : mode == 3 ? QColor(0, 0, level) : QColor(level, level, level);
            p.setPen(c);
            p.drawLine(x, H - bar, x, H - 1);
        }
        if (displayColorMode <= 3) {
            p.setPen(QColor(128, 128, 128));
            for (int i = 1; i < 10; ++i)
                p.drawLine(W * i / 10, H - bar, W * i / 10, H - bar / 2);
        }
        if (isGradation) {
            p.setPen(QPen(QColor(255, 255, 255, 102), 1));
            p.drawLine(QPointF(0, H), QPointF(W, 0));
        }
        QPainterPath path;
        for (int x = 0; x <= W; ++x) {
            const float fx = static_cast<float>(x) / W;
            const float fy = MP_cubicSpline(1, fx, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                                            v[9], v[11]);
            const QPointF q(x, (1.f - fy) * H);
            if (x == 0)
                path.moveTo(q);
            else
                path.lineTo(q);
        }
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        for (int i = 0; i < 6; ++i)
            DrawPoint(p, At(v, i, W, H, true));
    }
    if (isColor) {
        for (int y = 0; y < H; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < W; ++x) {
                float r = 0.f, g = 0.f, b = 0.f;
                MP_UI_PostoRGB(&r, &g, &b, (x + 0.5f) / W, (y + 0.5f) / H);
                line[x] = qRgb(static_cast<int>(r * 255.f), static_cast<int>(g * 255.f), static_cast<int>(b * 255.f));
            }
        }
        const QColor current(static_cast<int>(std::clamp(v[2], 0.f, 1.f) * 255.f),
                             static_cast<int>(std::clamp(v[3], 0.f, 1.f) * 255.f),
                             static_cast<int>(std::clamp(v[4], 0.f, 1.f) * 255.f));
        const int corner = std::max(8, W / 8);
        p.fillRect(0, 0, corner, corner, current);
        p.fillRect(W - corner, 0, corner, corner, current);
        p.fillRect(0, H - corner, corner, corner, current);
        p.fillRect(W - corner, H - corner, corner, corner, current);
        DrawCross(p, At(v, 0, W, H, false));
    }
    p.end();
    // The display is opaque.
    for (int i = 0; i < W * H; ++i)
        dst[i] |= 0xFF000000u;
    return 0;
}
} // namespace

IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }

QString PerUserFolder()
{
    if (g_host)
        return g_host->PerUserFolder();
    if (Kit::MainWindowHost())
        return Kit::MainWindowHost()->PerUserFolder();
    return QDir::homePath() + "/Noctaro standard/";
}

QString AddonGetXmlName(int slot) { return g_host ? g_host->AddonGetXmlName(slot) : QString(); }
bool AddonIsValid(int slot) { return g_host && g_host->AddonIsValid(slot); }
QString SplineSaveFileDialog() { return g_host ? g_host->SplineSaveFileDialog() : QString(); }
QString SplineLoadFileDialog() { return g_host ? g_host->SplineLoadFileDialog() : QString(); }
QLabel* PreviewImageLabel() { return g_host ? g_host->PreviewImageLabel() : nullptr; }
bool CurrentDocument(SDocumentView& view) { return g_host && g_host->CurrentDocument(view); }

PositionBoxRenderer SetPositionBoxRenderer(PositionBoxRenderer renderer)
{
    PositionBoxRenderer previous = g_renderer;
    g_renderer = renderer;
    return previous;
}

int PositionBox(int srcW, int srcH, const unsigned short* src, int W, int H, uint32_t* dst, const float* values,
                int bgR, int bgG, int bgB, int fill, int drawImage, int isPosition, int isLine, int isTriangle,
                int isSpline, int isColor, int positionType, int displayColorMode, int isGradation)
{
    PositionBoxRenderer r = g_renderer ? g_renderer : &BuiltInPositionBox;
    return r(srcW, srcH, src, W, H, dst, values, bgR, bgG, bgB, fill, drawImage, isPosition, isLine, isTriangle,
             isSpline, isColor, positionType, displayColorMode, isGradation);
}

} // namespace PPDock
