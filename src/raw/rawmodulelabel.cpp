/*
 * Takes one preview calculation from request to pixmap. SetNeedsCalc arms the request and the
 * animation timer, StartCalc prepares source and result buffers, StartCalcThread takes the slot
 * and the input lock, and OnCalcFinished gives both back and shows the result. The request stays
 * set while the thread works, so the busy indicator moves until the end. Result and bitmap buffers
 * are shared between labels, so a picture must become a pixmap before another label reuses them.
 */
#include "raw/rawmodulelabel.h"

#include "engine/MP_calc.h"
#include "engine/MP_display.h"
#include "engine/MP_preview.h"
#include "model/exposureseries.h"
#include "pipeline/services.h"
#include "raw/rawmodulehost.h"
#include "widgets/GUI_HelperMath.h"

#include <QImage>
#include <QTimer>
#include <climits>
#include <new>

Helper::CGrowingBuffer<unsigned int> CRawModuleLabel::g_uiBitmapBuffer;

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool bThumbnail, RawModule::IPanelHost& host)
    : GUI::CBaseLabel(parent), m_Host(host), m_bThumbnail(bThumbnail)
{
    Init();
    m_pStartTimer = new QTimer(this);
    m_pStartTimer->setSingleShot(true);
    m_pStartTimer->setInterval(0);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    m_pProgressTimer->setInterval(100);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A label that goes while its thread runs must not leave the slot pointing at a deleted parent's child.
    CRawModuleCalcThread*& running = m_Host.CalcSlot().pThread;
    // The thread has the label that started it as parent, so this test leaves another label's
    // calculation running. Slot and lock are given back here because OnCalcFinished no longer runs
    // for a destroyed label.
    if (running && running->parent() == this) {
        running->wait();
        delete running;
        running = nullptr;
        m_Host.EnableControls();
    }
}

void CRawModuleLabel::Init()
{
    m_bNeedsCalc = false;
    m_bCalculating = false;
    m_bShowProgress = false;
    m_iProgressStep = 0;
    m_iShownImage = 0;
    m_SourceParam.Clr();
    m_CalcParam.Clr();
}

void CRawModuleLabel::SetNeedsCalc(bool bNeedsCalc)
{
    m_bNeedsCalc = bNeedsCalc;
    m_bShowProgress = false;
    if (!bNeedsCalc)
        return;
    m_iProgressStep = 0;
    m_pStartTimer->start();
    m_pProgressTimer->start();
}

template <typename T>
bool CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<T>& buffer, unsigned long long n)
{
    // The kit's buffers count in 32 bits and allocate in one piece.
    if (n > UINT_MAX || n > SIZE_MAX / sizeof(T)) {
        RawModule::Log(QStringLiteral("CRawModuleLabel: buffer of %1 elements refused").arg(n));
        return false;
    }
    try {
        buffer.Create(unsigned(n));
    } catch (const std::bad_alloc&) {
        buffer.Destroy();
        RawModule::Log(QStringLiteral("CRawModuleLabel: out of memory for %1 elements").arg(n));
        return false;
    }
    return true;
}
// The template body lives in this source file, so other files can link only against the element
// types instantiated here; a new type needs its own line.
template bool CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<unsigned short>&, unsigned long long);
template bool CRawModuleLabel::GrowBuffer(Helper::CGrowingBuffer<unsigned int>&, unsigned long long);

void CRawModuleLabel::StartCalc(unsigned int uiExposure, const SRawModuleData& data)
{
    // This test comes before any buffer is touched, because the running thread may be working on
    // the same shared buffer.
    if (m_Host.CalcSlot().pThread)
        return;
    CExposureSeries* series = m_Host.CurrentSeries();
    if (!series || uiExposure >= unsigned(series->m_vecExposures.size()))
        return;
    CExposure* exposure = series->m_vecExposures.at(int(uiExposure));
    if (!exposure)
        return;
    Helper::CGrowingBuffer<unsigned short>* result = GetCalcBuffer();

    if (!m_bThumbnail) {
        const bool preview = m_Host.PreviewMode();
        unsigned short* source = preview ? exposure->m_pusPreviewBuffer : exposure->m_pusBuffer;
        const unsigned w = preview ? exposure->m_uiPreviewWidth : exposure->m_uiWidth;
        const unsigned h = preview ? exposure->m_uiPreviewHeight : exposure->m_uiHeight;
        // The INT_MAX limits keep the QSize conversion in range and the product within 64 bits, as
        // 3 * 2^62 is still below 2^64. A 6000 x 4000 picture needs 72,000,000 elements, three per
        // pixel.
        if (w > unsigned(INT_MAX) || h > unsigned(INT_MAX) ||
            !GrowBuffer(*result, 3ull * w * h))
            return;
        const QSize size{int(w), int(h)};
        m_SourceParam = SRawModuleImageParam(source, size);
        m_CalcParam = SRawModuleImageParam(result->count ? result->data : nullptr, size);
    } else {
        const unsigned pw = exposure->m_uiPreviewWidth, ph = exposure->m_uiPreviewHeight;
        // Without a preview picture there is nothing to scale from.
        if (!exposure->m_pusPreviewBuffer || pw == 0 || ph == 0 || pw > unsigned(INT_MAX) ||
            ph > unsigned(INT_MAX))
            return;
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(pw, ph, &w, &h);
        if (w == 0 || h == 0 || !GrowBuffer(*result, 3ull * w * h))
            return;
        MP_MT_zoomPreviewPicture(exposure->m_pusPreviewBuffer, result->data, float(w), float(h), float(w),
                                 float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph));
        m_SourceParam = SRawModuleImageParam(result->data, QSize(int(w), int(h)));
        // Source and result are one buffer here, unlike in the image view, where the source stays
        // in the exposure's own memory.
        m_CalcParam = m_SourceParam;
    }
    StartCalcThread(SRawModuleCalcThreadParam(m_SourceParam, m_CalcParam, data, series));
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam& param)
{
    CRawModuleCalcThread*& running = m_Host.CalcSlot().pThread;
    // The slot is tested first, so a start refused for a running thread does not take the lock.
    // Once taken, OnCalcFinished or the destructor must release it.
    if (running || !m_Host.DisableControls(nullptr))
        return;
    m_bCalculating = true;
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetKeyPressedMode(0);
    running = new CRawModuleCalcThread(this, param);
    // finished() comes from the worker thread while the label lives in the GUI thread, so Qt
    // queues the call and OnCalcFinished may touch widgets.
    connect(running, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    running->start();
}

void CRawModuleLabel::OnCalcFinished()
{
    CRawModuleCalcThread*& running = m_Host.CalcSlot().pThread;
    if (running) {
        // finished() is emitted just before run() has fully returned.
        running->wait();
        delete running;
        running = nullptr;
    }
    // Both flags must be down before ShowCalcImage, which otherwise returns at once. The slot is
    // already free when SigUpdate goes out, so a label still waiting can start in that refresh.
    SetNeedsCalc(false);
    m_bCalculating = false;
    ShowCalcImage();
    m_Host.EnableControls();
    emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleLabel::ShowCalcImage()
{
    if (m_bNeedsCalc || m_bCalculating)
        return;
    ShowImageBuffer(m_CalcParam);
    m_iShownImage = 2;
}

void CRawModuleLabel::ShowSourceImage()
{
    ShowImageBuffer(m_SourceParam);
    m_iShownImage = 1;
}

void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam& param)
{
    if (!param.IsValid())
        return;
    const int w = param.Size.width(), h = param.Size.height();
    if (!GrowBuffer(g_uiBitmapBuffer, 1ull * unsigned(w) * unsigned(h)))
        return;
    MP_UI_ConvertRGB48toARGB8888(w, h, param.pusBuffer, reinterpret_cast<uint8_t*>(g_uiBitmapBuffer.data));
    // QImage only wraps the shared buffer, at 4 bytes per pixel and so 24,000 per row for a width
    // of 6000. The pixmap must be made before the next conversion overwrites it.
    const QImage image(reinterpret_cast<const uchar*>(g_uiBitmapBuffer.data), w, h, 4 * w, QImage::Format_ARGB32);
    setPixmap(Services::MakePixmap(image));
    SpecialUpdate(param);
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc)
        return;
    // The indicator appears only once the event loop has run since the request.
    if (!m_pStartTimer->isActive()) {
        m_bShowProgress = true;
        // Counting down moves the white dot clockwise, since paintEvent places higher numbers
        // counter-clockwise; 0 to 15 are its sixteen dots.
        m_iProgressStep = Helper::MathLoop(m_iProgressStep - 1, 0, 15);
    }
    m_pProgressTimer->start();
    repaint();
}
