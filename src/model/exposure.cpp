// Exposure base: buffers, size rules, display pictures and histograms.
//
// Weight previews and histograms render through the one display buffer
// (pipeline/displaybuffer.h), which the class names sm_pbRGBA; plain pictures are
// drawn in their own pixels. It is first sized for the full image of the
// exposure that needs it; a later, larger picture (a batch image, a bigger
// series) grows it instead of writing past it.
#include "model/exposure.h"


#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "model/cexposure.h"
#include "pipeline/displaybuffer.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

// Allocates and frees an image's 16-bit buffers, lends the full one to another image, and picks
// the buffer and size from which pictures and histograms are drawn. The member drawing functions
// settle a target size and a source buffer, then pass both to the static forms, which leave the
// drawing to DisplayBuffer. The display buffer is shared by all instances: the first CreateBuffer
// allocates it and the destructor of the last instance releases it. A loan is a pair of pointers,
// one on each side, which must be set and cleared together.
unsigned int IExposure::m_uiInstances = 0;
// These three are references into DisplayBuffer::g_State, not copies, so a change made under
// either name is seen under both.
uint8_t*& IExposure::sm_pbRGBA = DisplayBuffer::g_State.rgba;
size_t& IExposure::sm_uiRGBABytes = DisplayBuffer::g_State.bytes;
uint8_t (&IExposure::sm_pbBackgroundColor)[3] = DisplayBuffer::g_State.background;

IExposure::IExposure() { ++m_uiInstances; }

IExposure::~IExposure()
{
    if (m_uiInstances > 0)
        --m_uiInstances;
    // Also unlinks a loan on either side, so no other image keeps a pointer to this object or to
    // its pixels.
    FreeFullBuffer();
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = nullptr;
    if (m_uiInstances == 0)
        ReleaseDisplayBuffer();
}

namespace {
// Bytes of a w x h picture with `bpp` bytes per pixel; false when they overflow.
bool PictureBytes(unsigned int w, unsigned int h, size_t bpp, size_t& bytes)
{
    // Only the second product needs the check: two 32-bit sides fit a 64-bit size_t. With both
    // sides still at their initial 0xFFFFFFFF, the pixel count fits but its product with 6 does
    // not, so the result is false.
    return !__builtin_mul_overflow(size_t(w) * size_t(h), bpp, &bytes);
}
// Zeroed: large pictures come as fresh pages from the system, which cost no
// memory until written (a photo's buffers that nothing writes stay free).
void* AllocPicture(unsigned int w, unsigned int h, size_t bpp)
{
    size_t bytes = 0;
    // An overflowing size and a failed allocation both come back as null, so callers handle them
    // in one branch.
    return PictureBytes(w, h, bpp, bytes) ? std::calloc(bytes, 1) : nullptr;
}
} // namespace

bool IExposure::CreateBuffer()
{
    // Buffers of an earlier size are replaced. Both come zeroed from their
    // allocation: clearing them again would only write every page.
    FreeFullBuffer();
    // Six bytes are three 16-bit samples: 6000 x 4000 pixels take 144,000,000 bytes.
    m_pusBuffer = static_cast<unsigned short*>(AllocPicture(m_uiWidth, m_uiHeight, 6));
    if (!m_pusBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = static_cast<unsigned short*>(AllocPicture(m_uiPreviewWidth, m_uiPreviewHeight, 6));
    // A failure here leaves the full buffer allocated; it stays in its member until the next
    // CreateBuffer or the destructor frees it.
    if (!m_pusPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    // The lock spans the test and the allocation, so two images created on different threads
    // cannot both allocate the display buffer.
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    if (!sm_pbRGBA) {
        size_t bytes = 0;
        sm_pbRGBA = PictureBytes(m_uiWidth, m_uiHeight, 4, bytes) ? static_cast<uint8_t*>(std::malloc(bytes)) : nullptr;
        if (!sm_pbRGBA) {
            SendOutOfMemMessage();
            return false;
        }
        // Pointer and capacity have to change together, under the lock, because the capacity
        // describes this very block.
        sm_uiRGBABytes = bytes;
    }
    return true;
}

void IExposure::ClearBuffer()
{
    // A lent buffer stays as the borrower knew it; a borrowed one is not this image's to clear.
    RecallFullBuffer();
    // The cast on the first factor makes the whole product size_t wide. In 32 bits, 30000 x 30000
    // x 6 = 5,400,000,000 would wrap and clear only part of the buffer.
    if (m_pusBuffer && !m_pLender)
        std::memset(m_pusBuffer, 0, size_t(m_uiWidth) * m_uiHeight * 6);
    if (m_pusPreviewBuffer)
        std::memset(m_pusPreviewBuffer, 0, size_t(m_uiPreviewWidth) * m_uiPreviewHeight * 6);
}

bool IExposure::LendFullBuffer(IExposure& borrower) const
{
    if (&borrower == this || !m_pusBuffer)
        return false;
    // Repeating an existing loan changes nothing; without this test the loan would be ended and
    // set up again.
    if (m_pBorrower == &borrower && borrower.m_pusBuffer == m_pusBuffer)
        return true;
    // There is one m_pBorrower, so an image lends to one borrower at a time and an earlier one
    // loses its pixels here.
    RecallFullBuffer();
    // The borrower's own full buffer has to go first, or overwriting its pointer would leak it.
    borrower.FreeFullBuffer();
    borrower.m_pusBuffer = m_pusBuffer;
    borrower.m_pLender = this;
    m_pBorrower = &borrower;
    return true;
}

void IExposure::ReturnFullBuffer()
{
    if (!m_pLender)
        return;
    // Nothing is freed, since the pixels belong to the lender. Its m_pBorrower is mutable, so it
    // can be cleared through the const pointer.
    m_pLender->m_pBorrower = nullptr;
    m_pLender = nullptr;
    m_pusBuffer = nullptr;
}

void IExposure::RecallFullBuffer() const
{
    // ReturnFullBuffer also clears this image's m_pBorrower, so nothing is left to reset here.
    if (m_pBorrower)
        m_pBorrower->ReturnFullBuffer();
}

void IExposure::FreeFullBuffer()
{
    // Must come before the free, or the borrower would go on pointing at released memory.
    RecallFullBuffer();
    // A borrowed buffer is only handed back; freeing it here would make the lender free it a
    // second time.
    if (m_pLender)
        ReturnFullBuffer();
    else
        std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
}

void IExposure::SendOutOfMemMessage()
{
    // Without a progress service the message is dropped, and the caller's false return is the only
    // sign of the failure.
    if (Services::IProgress* progress = Services::Progress())
        progress->AddMessage(0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

std::recursive_mutex& IExposure::DisplayLock() { return DisplayBuffer::Lock(); }
bool IExposure::EnsureDisplayBuffer(size_t bytes) { return DisplayBuffer::Ensure(bytes); }
void IExposure::ReleaseDisplayBuffer() { DisplayBuffer::Release(); }

bool IExposure::GetScaledSize(int& w, int& h, unsigned int W, unsigned int H)
{
    return DisplayBuffer::ScaledSize(w, h, W, H);
}

const unsigned short* IExposure::OptionBuffer(unsigned int& width, unsigned int& height) const
{
    // Pointer and size are chosen by one reading of the option, so they belong together. The
    // pointer may be null while the size is set.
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
    // The conversion cuts off the fraction: 1224.7 becomes 1224.
    previewWidth = unsigned(pw);
    previewHeight = unsigned(ph);
}

QImage IExposure::CreateImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                              unsigned int tw, unsigned int th)
{
    return DisplayBuffer::Picture(buffer, width, height, tw, th);
}

QPixmap IExposure::CreatePixmap(const unsigned short* buffer, unsigned int width, unsigned int height,
                                unsigned int tw, unsigned int th)
{
    return DisplayBuffer::PixmapOf(CreateImage(buffer, width, height, tw, th));
}

QImage IExposure::CreateImage(int width, int height)
{
    // Held until the background colour is set as well. The mutex is recursive, so functions called
    // from here may lock it again on the same thread.
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    // Overwrites width and height with the fitted size, so the 250 limit below tests the result
    // and not the request: 300 x 300 fitted to 300 x 200 draws from the preview buffer.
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
    // A negative int converted to unsigned would turn into a huge size, -1 into 4294967295, so it
    // is raised to 0 first.
    QImage image = CreateImage(source, sw, sh, unsigned(std::max(width, 0)), unsigned(std::max(height, 0)));
    if (!requested && !image.isNull())
        DisplayBuffer::BackgroundFromBorder(image);
    return image;
}

QPixmap IExposure::CreatePixmap(int width, int height) { return DisplayBuffer::PixmapOf(CreateImage(width, height)); }

QImage IExposure::CreateImageWeighted(const unsigned short* buffer, unsigned int width, unsigned int height,
                                      unsigned int tw, unsigned int th, float blend, CExposure* first,
                                      CExposure* second, CExposure* third)
{
    // The option alone decides which maps are read, not the buffer passed in, so the given width
    // and height are compared with the size that belongs to those maps.
    const bool preview = Services::Options()->IsPreviewBuffer();
    const unsigned short* weights[3] = {};
    const short* manual[3] = {};
    CExposure* exposures[3] = {first, second, third};
    for (int k = 0; k < 3; ++k) {
        const CExposure* e = exposures[k];
        // Maps of another size than the buffer would be read out of bounds.
        if (!e || (preview ? e->m_uiPreviewWidth : e->m_uiWidth) != width ||
            (preview ? e->m_uiPreviewHeight : e->m_uiHeight) != height)
            continue;
        // Slot k stays tied to its exposure: when the first is null or skipped, the second still
        // tints green.
        weights[k] = preview ? e->m_pusAWeightmapPreview : e->m_pusAWeightmap;
        manual[k] = preview ? e->m_psMWeightmapPreview : e->m_psMWeightmap;
    }
    return DisplayBuffer::Weighted(buffer, width, height, tw, th, blend, weights, manual);
}

QPixmap IExposure::CreatePixmapWeighted(unsigned short* buffer, unsigned int width, unsigned int height,
                                        unsigned int tw, unsigned int th, float blend, CExposure* first,
                                        CExposure* second, CExposure* third)
{
    return Services::MakePixmap(CreateImageWeighted(buffer, width, height, tw, th, blend, first, second, third));
}

QPixmap IExposure::CreatePixmapWeighted(int width, int height, float blend, CExposure* first, CExposure* second,
                                        CExposure* third)
{
    std::lock_guard<std::recursive_mutex> lock(DisplayLock());
    // The return value is not needed, because no background colour is taken from the border here.
    GetScaledSize(width, height);
    unsigned int sw = 0, sh = 0;
    const unsigned short* source = OptionBuffer(sw, sh);
    if (width < 250 || height < 250) {
        source = m_pusPreviewBuffer;
        sw = m_uiPreviewWidth;
        sh = m_uiPreviewHeight;
    }
    return Services::MakePixmap(CreateImageWeighted(source, sw, sh, unsigned(std::max(width, 0)),
                                                    unsigned(std::max(height, 0)), blend, first, second, third));
}

QImage IExposure::CreateHistogramImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                                       unsigned int tw, unsigned int th, bool luminance, bool red, bool green,
                                       bool blue, bool cumulative)
{
    return DisplayBuffer::Histogram(buffer, width, height, tw, th, luminance, red, green, blue, cumulative);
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
    // Only when both sides are negative is the size taken from the image. Otherwise the requested
    // size is used as given, without fitting it to the image's proportions; a single negative side
    // becomes 0 below.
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
