// The display buffer: growth, the fit rule, and pictures and histograms of
// 16-bit RGB buffers (weight previews and histograms are rendered into it and
// copied out; plain pictures into their own pixels).
#include "pipeline/displaybuffer.h"

#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/hdr/MP_fusionpreview.h"
#include "engine/views/MP_drawing.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

namespace DisplayBuffer {

constinit SState g_State;

namespace {

bool HdrGammaOn()
{
    return Services::Options()->IsHDRGammaInView() && MP_UI_GetDisplayGammaHDRMode() != 0;
}

// Target size limited to what a picture can hold.
void LimitTarget(unsigned int& w, unsigned int& h)
{
    int lw = 0, lh = 0;
    MP_UI_CalcImageSize(int(std::min<unsigned>(w, 0x7FFFFFFFu)), int(std::min<unsigned>(h, 0x7FFFFFFFu)), &lw, &lh);
    w = unsigned(std::max(lw, 0));
    h = unsigned(std::max(lh, 0));
}

// A deep copy of the buffer's first w x h pixels (the buffer is shared).
QImage Copy(unsigned int w, unsigned int h)
{
    if (!g_State.rgba || w == 0 || h == 0)
        return QImage();
    const QImage view(g_State.rgba, int(w), int(h), int(w) * 4, QImage::Format_ARGB32);
    return view.copy();
}

} // namespace

std::recursive_mutex& Lock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool Ensure(size_t bytes)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    if (g_State.rgba && g_State.bytes >= bytes)
        return true;
    auto* grown = static_cast<uint8_t*>(std::realloc(g_State.rgba, bytes));
    if (!grown)
        return false;
    g_State.rgba = grown;
    g_State.bytes = bytes;
    return true;
}

void Release()
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    std::free(g_State.rgba);
    g_State.rgba = nullptr;
    g_State.bytes = 0;
}

bool ScaledSize(int& w, int& h, unsigned int W, unsigned int H)
{
    if (w <= 0) {
        const bool requested = h > 0;
        w = int(W);
        h = int(H);
        return requested;
    }
    // An empty image has nothing to fit into (and would divide by zero below).
    if (w > int(W) || h <= 0 || h > int(H) || W == 0 || H == 0) {
        w = int(W);
        h = int(H);
        return true;
    }
    if (float(w) / float(h) >= float(W) / float(H))
        w = int(float(W) * (float(h) / float(H)));
    else
        h = int(float(H) * (float(w) / float(W)));
    return true;
}

QImage Picture(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int tw,
               unsigned int th)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    LimitTarget(tw, th);
    if (!buffer || tw == 0 || th == 0)
        return QImage();
    // Rendered straight into the picture's own pixels: a full-size picture is not
    // held a second time in the shared buffer, nor copied out of it.
    const double t0 = MP_UI_GetActualTime();
    // Every pixel is drawn opaque: as RGB32 a pixmap takes the picture without
    // scanning it for transparency and converting it a second time.
    QImage picture(int(tw), int(th), QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    PreviewRender::PreviewColor(buffer, reinterpret_cast<uint32_t*>(picture.bits()), HdrGammaOn(), float(tw),
                                float(th), float(tw), float(width), float(height), 0.0f, 0.0f, float(width),
                                float(height));
    if (MP_UI_GetShowExecuteKernelOutput() == 1)
        std::printf("%11.4f ms Display picture %ux%u\n", MP_UI_CalcTimeDifference(t0), tw, th);
    return picture;
}

QImage Weighted(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int tw,
                unsigned int th, float blend, const unsigned short* const (&weights)[3], const short* const (&manual)[3])
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    LimitTarget(tw, th);
    g_State.background[0] = g_State.background[1] = g_State.background[2] = 46;
    if (!buffer || tw == 0 || th == 0 || !Ensure(size_t(tw) * th * 4))
        return QImage();
    MP_UI_previewWeightmapFusion(int(tw), int(th), int(tw), int(width), int(height), buffer, 0.0f, 0.0f,
                                 float(width), float(height), blend, weights[0], weights[1], weights[2], manual[0],
                                 manual[1], manual[2], reinterpret_cast<uint32_t*>(g_State.rgba), HdrGammaOn() ? 1 : 0);
    return Copy(tw, th);
}

QImage Histogram(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int tw,
                 unsigned int th, bool luminance, bool red, bool green, bool blue, bool cumulative)
{
    std::lock_guard<std::recursive_mutex> lock(Lock());
    tw = std::min(tw, width);
    th = std::min(th, height);
    LimitTarget(tw, th);
    g_State.background[0] = g_State.background[1] = g_State.background[2] = 46;
    if (tw == 0 || th == 0 || !Ensure(size_t(tw) * th * 4))
        return QImage();
    MP_UI_SetTime();
    MP_UI_calcHistogram(buffer, reinterpret_cast<uint32_t*>(g_State.rgba), int(tw), int(width), int(height), int(tw),
                        int(th), luminance, red, green, blue, cumulative, 1);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms MP_UI_calcHistogram\n", MP_UI_GetTimeDifference());
        std::fflush(stdout);
    }
    return Copy(tw, th);
}

void BackgroundFromBorder(const QImage& picture)
{
    if (picture.isNull() || (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32))
        return;
    std::lock_guard<std::recursive_mutex> lock(Lock());
    MP_UI_GetBorderColorFromBuffer(picture.width(), picture.height(),
                                   reinterpret_cast<const unsigned int*>(picture.constBits()), &g_State.background[0],
                                   &g_State.background[1], &g_State.background[2]);
}

QPixmap PixmapOf(QImage&& picture)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (picture.isNull() || !app || QThread::currentThread() != app->thread())
        return Services::MakePixmap(picture);
    return QPixmap::fromImage(std::move(picture));
}

} // namespace DisplayBuffer
