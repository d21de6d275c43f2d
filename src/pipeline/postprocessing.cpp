// The preset object, its class-wide working buffers and the helpers that tell a
// run where the neighbouring passes of the chain will run.
//
// Both working buffers are owned here, allocated with malloc and reallocated only
// when a different size is asked for. A failed allocation never ends the
// program: the user is told, the previous buffer and its result stay as they
// were, and runs on that buffer are skipped until a fill succeeds.
#include "pipeline/postprocessing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "engine/MP_stats.h"
#include "pipeline/displaybuffer.h"
#include "pipeline/openclmanager.h"
#include "pipeline/previewrender.h"
#include "pipeline/services.h"

// Scales a 16-bit source picture into one of two buffers shared by the whole class, draws images
// and histograms from them, and works out whether the passes around a chain entry are forced onto
// the CPU. InitBuffer has to succeed before the drawing methods return a picture; until then the
// buffers are null and they return null images. Each buffer goes with a size and a stale flag, and
// InitBuffer changes all three under BufferLock. The chain queries read m_vecOperators, while the
// film type methods read m_RunContext.
unsigned short* CPostProcessing::s_pusBuffer = nullptr;
QSize CPostProcessing::s_Size(-1, -1);
unsigned short* CPostProcessing::s_pusPreviewBuffer = nullptr;
QSize CPostProcessing::s_PreviewSize(-1, -1);

namespace {
// Set when the last fill of a buffer failed: its contents do not match the document.
bool g_bufferStale = false;
bool g_previewBufferStale = false;

// Only a result of exactly 1 counts as forced; any other value leaves the kernel unforced.
bool ForcesCPU(const char* kernel) { return MP_UI_checkKernelForcesCPU(kernel) == 1; }
} // namespace

// A stale buffer can still be non-null and drawable, so a null test on the pointer does not
// replace this query.
bool CPostProcessing::IsBufferStale(bool preview) { return preview ? g_previewBufferStale : g_bufferStale; }

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

// The mutex is recursive so that a thread already holding it can call methods here that lock it
// again. As a function-local static it is constructed on first use, whatever the order in which
// other statics start up.
std::recursive_mutex& CPostProcessing::BufferLock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool CPostProcessing::InitBuffer(const unsigned short* src, const QSize& srcSize, const QSize& target, bool preview)
{
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    if (!src || srcSize.width() <= 0 || srcSize.height() <= 0)
        return false;
    int w = target.width(), h = target.height();
    DisplayBuffer::ScaledSize(w, h, unsigned(srcSize.width()), unsigned(srcSize.height()));
    // With both sides at least 1 the byte count below cannot be zero, so a null from malloc can
    // only mean failure.
    w = std::max(w, 1);
    h = std::max(h, 1);

    unsigned short*& buffer = preview ? s_pusPreviewBuffer : s_pusBuffer;
    QSize& size = preview ? s_PreviewSize : s_Size;
    bool& stale = preview ? g_previewBufferStale : g_bufferStale;
    // A refill at the same size keeps the pointer and overwrites the pixels in place; a new size
    // replaces the pointer.
    if (!buffer || size != QSize(w, h)) {
        size_t bytes = 0;
        // Each pixel takes three 16-bit values, 6 bytes: 1920 x 1080 needs 12441600 bytes. An
        // overflowing product is handled like a failed allocation instead of giving a block that
        // is too small.
        const bool fits = !__builtin_mul_overflow(size_t(w) * size_t(h), size_t(6), &bytes);
        auto* fresh = fits ? static_cast<unsigned short*>(std::malloc(bytes)) : nullptr;
        if (!fresh) {
            Services::UserMessages()->Critical(
                QCoreApplication::translate("IExposure", "Kritischer Fehler"),
                QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
            stale = true;
            return false;
        }
        // The old block is freed only once the new one exists, which is what keeps the previous
        // picture usable after a failure. Both blocks are in memory for a moment.
        std::free(buffer);
        buffer = fresh;
    }
    const double t0 = MP_UI_GetActualTime();
    // A pending cancel request drops queued tasks: fill on this thread then, so the
    // buffer never shows memory that was not written.
    const bool threaded = MP_UI_GetIsCalculatingCancelRequest() == 0;
    PreviewRender::ZoomPreviewPicture(src, buffer, float(w), float(h), float(w), float(srcSize.width()),
                                      float(srcSize.height()), 0.0f, 0.0f, float(srcSize.width()),
                                      float(srcSize.height()), threaded);
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::printf("CPostProcessing::InitBuffer - PreScale: %.4f\n", MP_UI_CalcTimeDifference(t0));
        std::fflush(stdout);
    }
    // The size is recorded only after the fill, so on the failure path it still describes the old
    // buffer.
    size = QSize(w, h);
    stale = false;
    return true;
}

// These four getters take no lock. A pointer from them is valid only until InitBuffer reallocates
// or DeleteBuffer runs, so hold BufferLock while using it and read the size under the same hold.
unsigned short* CPostProcessing::GetBuffer() { return s_pusBuffer; }
QSize CPostProcessing::GetBufferSize() { return s_Size; }
unsigned short* CPostProcessing::GetPreviewBuffer() { return s_pusPreviewBuffer; }
QSize CPostProcessing::GetPreviewBufferSize() { return s_PreviewSize; }

void CPostProcessing::DeleteBuffer()
{
    // Sizes and stale flags stay as they are; the null pointer alone makes the next InitBuffer
    // allocate, even for the same size.
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    std::free(s_pusBuffer);
    s_pusBuffer = nullptr;
    std::free(s_pusPreviewBuffer);
    s_pusPreviewBuffer = nullptr;
}

QImage CPostProcessing::CreateImage(bool border, bool preview)
{
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    const unsigned short* buffer = preview ? s_pusPreviewBuffer : s_pusBuffer;
    const QSize size = preview ? s_PreviewSize : s_Size;
    if (!buffer || size.width() <= 0 || size.height() <= 0)
        return QImage();
    // The display lock is taken while BufferLock is held. Code that needs both must take them in
    // this order, or two threads can deadlock.
    std::lock_guard<std::recursive_mutex> display(DisplayBuffer::Lock());
    QImage image = DisplayBuffer::Picture(buffer, unsigned(size.width()), unsigned(size.height()),
                                          unsigned(size.width()), unsigned(size.height()));
    // With a border the shared background colour comes from the image itself; without one it is
    // reset to grey 46. A null image with a border leaves the colour unchanged.
    if (border && !image.isNull()) {
        DisplayBuffer::BackgroundFromBorder(image);
    } else if (!border) {
        uint8_t* bg = DisplayBuffer::g_State.background;
        bg[0] = bg[1] = bg[2] = 46;
    }
    return image;
}

QPixmap CPostProcessing::CreatePixmap(bool border, bool preview)
{
    return DisplayBuffer::PixmapOf(CreateImage(border, preview));
}

QImage CPostProcessing::CreateHistogramImage(int width, int height, bool lum, bool red, bool green, bool blue,
                                             bool cumulative)
{
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    if (!s_pusBuffer)
        return QImage();
    // Negative sides become 0 before the cast; otherwise -1 would turn into 4294967295. The
    // histogram is drawn from the main buffer, never the preview one.
    return DisplayBuffer::Histogram(s_pusBuffer, unsigned(s_Size.width()), unsigned(s_Size.height()),
                                    unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), lum, red, green,
                                    blue, cumulative);
}

QPixmap CPostProcessing::CreateHistogram(int width, int height, bool lum, bool red, bool green, bool blue,
                                         bool cumulative)
{
    return Services::MakePixmap(CreateHistogramImage(width, height, lum, red, green, blue, cumulative));
}

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag,
                                       int i0, int i1, int i2, int i3)
{
    m_iStructureType = type;
    const float v[5] = {v0, v1, v2, v3, v4};
    std::memcpy(m_fStructure, v, sizeof(v));
    m_bStructure = flag;
    m_iStructure[0] = i0;
    m_iStructure[1] = i1;
    m_iStructure[2] = i2;
    m_iStructure[3] = i3;
}

void CPostProcessing::SetProcessData()
{
    // Without a film type in the run context the values set earlier stay in force.
    if (!m_RunContext.filmType)
        return;
    SetFilmTyp(m_RunContext.filmType->type);
    m_fFilmTypeIntensity = m_RunContext.filmType->intensity;
    m_fFilmTypeGrain = m_RunContext.filmType->grain;
}

bool CPostProcessing::FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const
{
    const std::vector<float>& table = m_RunContext.filmTypeTable;
    constexpr size_t n = Services::FILMTYPE_VALUES;
    // The table is flat, with n floats per record. The division rounds down, so 3n + 1 floats give
    // the valid indexes 0 to 2 and an incomplete tail is never read. On false the caller's record
    // is untouched.
    if (index < 0 || size_t(index) >= table.size() / n)
        return false;
    std::copy_n(table.begin() + std::ptrdiff_t(size_t(index) * n), n, record);
    return true;
}

bool CPostProcessing::IsMainKernelNeeded(const SOperator& op) const
{
    // The block holds a row of 256 floats per parameter, so it lives on the heap and not the
    // stack. Zeroing it gives rows without a parameter a defined value when the kernel's check
    // reads them.
    auto block = std::make_unique<MP_Params>();
    std::memset(block.get(), 0, sizeof(MP_Params));
    const int rows = std::min<int>(op.aParameters.size(), MP_MAX_PARAMETER);
    for (int i = 0; i < rows; ++i)
        std::memcpy(MP_row(*block, i), op.aParameters[i].pfValues, MP_ROW_BYTES);
    const QByteArray kernel = op.sKernel.toUtf8();
    return MP_UI_isKernelExecutionNeeded(kernel.constData(), block.get()) != 0;
}

bool CPostProcessing::IsNextKernelCPU(unsigned index) const
{
    // The first pass that will run after this entry decides, tested in running order: smoothing,
    // main kernel, black/white point. If the next active entry has iprecalcSmooth 0, an unneeded
    // main kernel and bCalcBW set, the black/white-point pass answers. Widening index before
    // adding 1 keeps the largest unsigned value from wrapping to 0.
    for (qsizetype i = qsizetype(index) + 1; i < m_vecOperators.size(); ++i) {
        const SOperator& op = m_vecOperators[i];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return ForcesCPU("MP_calcPixelLocalContrast");
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.sKernel.toUtf8().constData());
        if (op.bCalcBW)
            return ForcesCPU("MP_calcPixelbwpoint");
    }
    // With no later pass the answer is CPU.
    return true;
}

bool CPostProcessing::IsLastKernelCPU(unsigned index) const
{
    // Walking backwards, the tests within an entry are reversed too, because its last pass is the
    // nearest one. An index past the end is clamped: 9 in a chain of 5 starts at entry 4. Index 0
    // starts at -1, skips the loop and gives CPU.
    for (qsizetype i = std::min<qsizetype>(index, m_vecOperators.size()) - 1; i >= 0; --i) {
        const SOperator& op = m_vecOperators[i];
        if (!op.bActive)
            continue;
        if (op.bCalcBW)
            return ForcesCPU("MP_calcPixelbwpoint");
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.sKernel.toUtf8().constData());
        if (op.iprecalcSmooth > 0)
            return ForcesCPU("MP_calcPixelLocalContrast");
    }
    return true;
}

void CPostProcessing::SetGeometryToParams(MP_Params* params, int row, float v0, float v1, float v2, float v3,
                                          float v4, float v5, float v6, float v7)
{
    // Always writes slot 0 of the row, the first of its 32 geometry slots.
    OpenCLManager::SetGeometryToParams(params, row, 0, v0, v1, v2, v3, v4, v5, v6, v7);
}

void CPostProcessing::SetGeometryModeToParams(MP_Params* params, int row, int type, float size)
{
    if (!params || row < 0 || row >= MP_MAX_PARAMETER)
        return;
    // Clearing the row first removes old shapes from the other slots, and a type outside 1 to 7
    // leaves the row all zero.
    std::memset(MP_row(params, row), 0, MP_ROW_BYTES);
    switch (type) {
    case 1: SetGeometryToParams(params, row, 1, 0.38f * size, 0.38f * size, 1, 0, 1, 0.5f, 0.5f); break;
    // Types 1 to 3 scale both extents: type 2 with size 0.5 stores 1, 0.15, 0.15, 1, 0.5, 1, 0.5,
    // 0.5.
    case 2: SetGeometryToParams(params, row, 1, 0.3f * size, 0.3f * size, 1, 0.5f, 1, 0.5f, 0.5f); break;
    case 3: SetGeometryToParams(params, row, 1, 0.25f * size, 0.25f * size, 1, 1, 1, 0.5f, 0.5f); break;
    // From here on size scales one extent and the other stays at 0.75. Types 4 and 5 differ only
    // in the seventh value, 0 or 1; types 6 and 7 swap the two extents.
    case 4: SetGeometryToParams(params, row, 1, 0.5f * size, 0.75f, 1, 1, 1, 0, 0.5f); break;
    case 5: SetGeometryToParams(params, row, 1, 0.5f * size, 0.75f, 1, 1, 1, 1, 0.5f); break;
    case 6: SetGeometryToParams(params, row, 1, 0.75f, 0.25f * size, 1, 1, 1, 0.5f, 0.5f); break;
    case 7: SetGeometryToParams(params, row, 1, 0.25f * size, 0.75f, 1, 1, 1, 0.5f, 0.5f); break;
    default: break;
    }
}
