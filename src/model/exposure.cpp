// Exposure base: buffers, size rules, display pictures and histograms.
//
// Every render goes through the one class-wide display buffer sm_pbRGBA. It is
// first sized for the full image of the exposure that needs it; a later, larger
// picture (a batch image, a bigger series) grows it instead of writing past it.
// Renders hold one display lock, so renders from worker threads take turns.
#include "model/exposure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

unsigned int IExposure::m_uiInstances = 0;
uint8_t* IExposure::sm_pbRGBA = nullptr;
size_t IExposure::sm_uiRGBABytes = 0;
uint8_t IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};

namespace {

bool HdrGammaOn()
{
    Services::IOptionsWindow* options = Services::OptionsWindow();
    return options && options->IsHDRGammaInView() && MP_UI_GetDisplayGammaHDRMode() != 0;
}

// Target size limited to what a picture can hold.
void LimitTarget(unsigned int& w, unsigned int& h)
{
    int lw = 0, lh = 0;
    MP_UI_CalcImageSize(int(std::min<unsigned>(w, 0x7FFFFFFFu)), int(std::min<unsigned>(h, 0x7FFFFFFFu)), &lw, &lh);
    w = unsigned(std::max(lw, 0));
    h = unsigned(std::max(lh, 0));
}

// A deep copy of the display buffer's first w x h pixels (the buffer is shared).
QImage DisplayImage(unsigned int w, unsigned int h)
{
    if (!IExposure::sm_pbRGBA || w == 0 || h == 0)
        return QImage();
    const QImage view(IExposure::sm_pbRGBA, int(w), int(h), int(w) * 4, QImage::Format_ARGB32);
    return view.copy();
}

} // namespace

IExposure::IExposure() { ++m_uiInstances; }

IExposure::~IExposure()
{
    if (m_uiInstances > 0)
        --m_uiInstances;
    std::free(m_pusBuffer);
    std::free(m_pusPreviewBuffer);
    m_pusBuffer = nullptr;
    m_pusPreviewBuffer = nullptr;
    if (m_uiInstances == 0)
        ReleaseDisplayBuffer();
}

namespace {
// Bytes of a w x h picture with `bpp` bytes per pixel; false when they overflow.
bool PictureBytes(unsigned int w, unsigned int h, size_t bpp, size_t& bytes)
{
    return !__builtin_mul_overflow(size_t(w) * size_t(h), bpp, &bytes);
}
void* AllocPicture(unsigned int w, unsigned int h, size_t bpp)
{
    size_t bytes = 0;
    return PictureBytes(w, h, bpp, bytes) ? std::malloc(bytes) : nullptr;
}
} // namespace

bool IExposure::CreateBuffer()
{
    // Buffers of an earlier size are replaced (their contents are cleared anyway).
    std::free(m_pusBuffer);
    m_pusBuffer = static_cast<unsigned short*>(AllocPicture(m_uiWidth, m_uiHeight, 6));
    if (!m_pusBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = static_cast<unsigned short*>(AllocPicture(m_uiPreviewWidth, m_uiPreviewHeight, 6));
    if (!m_pusPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    if (!sm_pbRGBA) {
        size_t bytes = 0;
        sm_pbRGBA = PictureBytes(m_uiWidth, m_uiHeight, 4, bytes) ? static_cast<uint8_t*>(std::malloc(bytes)) : nullptr;
        if (!sm_pbRGBA) {
            SendOutOfMemMessage();
            return false;
        }
        sm_uiRGBABytes = bytes;
    }
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer()
{
    if (m_pusBuffer)
        std::memset(m_pusBuffer, 0, size_t(m_uiWidth) * m_uiHeight * 6);
    if (m_pusPreviewBuffer)
        std::memset(m_pusPreviewBuffer, 0, size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6);
}

void IExposure::SendOutOfMemMessage()
{
    if (Services::IProgress* progress = Services::Progress())
        progress->AddMessage(0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

std::recursive_mutex& IExposure::DisplayLock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool IExposure::EnsureDisplayBuffer(size_t bytes)
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    if (sm_pbRGBA && sm_uiRGBABytes >= bytes)
        return true;
    auto* grown = static_cast<uint8_t*>(std::realloc(sm_pbRGBA, bytes));
    if (!grown)
        return false;
    sm_pbRGBA = grown;
    sm_uiRGBABytes = bytes;
    return true;
}

void IExposure::ReleaseDisplayBuffer()
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    std::free(sm_pbRGBA);
    sm_pbRGBA = nullptr;
    sm_uiRGBABytes = 0;
}

bool IExposure::GetScaledSize(int& w, int& h, unsigned int W, unsigned int H)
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

const unsigned short* IExposure::OptionBuffer(unsigned int& width, unsigned int& height) const
{
    if (Services::Options()->IsPreviewBuffer()) {
        width = m_uiPreviewWidth;
        height = m_uiPreviewHeight;
        return m_pusPreviewBuffer;
    }
    width = m_uiWidth;
    height = m_uiHeight;
    return m_pusBuffer;
}

bool IExposure::GetScaledSize(int& width, int& height) const
{
    unsigned int w = 0, h = 0;
    OptionBuffer(w, h);
    return GetScaledSize(width, height, w, h);
}

void IExposure::CalcPreviewSize(unsigned int width, unsigned int height, float megapixels,
                                unsigned int& previewWidth, unsigned int& previewHeight)
{
    float pw = 0.0f, ph = 0.0f;
    PreviewRender::CalcPreviewResolution(&pw, &ph, nullptr, float(width), float(height), megapixels);
    previewWidth = unsigned(pw);
    previewHeight = unsigned(ph);
}

QImage IExposure::CreateImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                              unsigned int tw, unsigned int th)
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    LimitTarget(tw, th);
    if (!buffer || tw == 0 || th == 0 || !EnsureDisplayBuffer(size_t(tw) * th * 4))
        return QImage();
    PreviewRender::PreviewColor(buffer, reinterpret_cast<uint32_t*>(sm_pbRGBA), HdrGammaOn(), float(tw), float(th),
                                float(tw), float(width), float(height), 0.0f, 0.0f, float(width), float(height));
    return DisplayImage(tw, th);
}

QPixmap IExposure::CreatePixmap(const unsigned short* buffer, unsigned int width, unsigned int height,
                                unsigned int tw, unsigned int th)
{
    return Services::MakePixmap(CreateImage(buffer, width, height, tw, th));
}

QImage IExposure::CreateImage(int width, int height)
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    const bool requested = GetScaledSize(width, height);
    unsigned int ow = 0, oh = 0;
    const unsigned short* optionBuffer = OptionBuffer(ow, oh);
    const unsigned short* source = optionBuffer;
    unsigned int sw = ow, sh = oh;
    if (width < 250 || height < 250) {
        source = m_pusPreviewBuffer;
        sw = m_uiPreviewWidth;
        sh = m_uiPreviewHeight;
    }
    QImage image = CreateImage(source, sw, sh, unsigned(std::max(width, 0)), unsigned(std::max(height, 0)));
    if (!requested && !image.isNull() && size_t(ow) * oh * 4 <= sm_uiRGBABytes) {
        MP_UI_GetBorderColorFromBuffer(int(ow), int(oh), reinterpret_cast<const unsigned int*>(sm_pbRGBA),
                                       &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1],
                                       &sm_pbBackgroundColor[2]);
    }
    return image;
}

QPixmap IExposure::CreatePixmap(int width, int height) { return Services::MakePixmap(CreateImage(width, height)); }

QImage IExposure::CreateHistogramImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                                       unsigned int tw, unsigned int th, bool luminance, bool red, bool green,
                                       bool blue, bool cumulative)
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    tw = std::min(tw, width);
    th = std::min(th, height);
    LimitTarget(tw, th);
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    if (tw == 0 || th == 0 || !EnsureDisplayBuffer(size_t(tw) * th * 4))
        return QImage();
    MP_UI_SetTime();
    PreviewRender::CalcHistogram(buffer, reinterpret_cast<uint32_t*>(sm_pbRGBA), int(tw), int(width), int(height),
                                 int(tw), int(th), luminance, red, green, blue, cumulative, 1);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms MP_UI_calcHistogram\n", MP_UI_GetTimeDifference());
        std::fflush(stdout);
    }
    return DisplayImage(tw, th);
}

QPixmap IExposure::CreateHistogram(const unsigned short* buffer, unsigned int width, unsigned int height,
                                   unsigned int tw, unsigned int th, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative)
{
    return Services::MakePixmap(CreateHistogramImage(buffer, width, height, tw, th, luminance, red, green, blue,
                                                     cumulative));
}

QImage IExposure::CreateHistogramImage(int width, int height, bool luminance, bool red, bool green, bool blue,
                                       bool cumulative)
{
    if (width < 0 && height < 0)
        GetScaledSize(width, height);
    unsigned int sw = 0, sh = 0;
    const unsigned short* source = OptionBuffer(sw, sh);
    if (!(width >= 250 && height >= 250)) {
        source = m_pusPreviewBuffer;
        sw = m_uiPreviewWidth;
        sh = m_uiPreviewHeight;
    }
    return CreateHistogramImage(source, sw, sh, unsigned(std::max(width, 0)), unsigned(std::max(height, 0)),
                                luminance, red, green, blue, cumulative);
}

QPixmap IExposure::CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative)
{
    return Services::MakePixmap(CreateHistogramImage(width, height, luminance, red, green, blue, cumulative));
}
