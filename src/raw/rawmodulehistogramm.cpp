/*
 * Has the engine draw a histogram into a pixel buffer and shows that buffer as the label's pixmap.
 * Init and Update both grow the buffer to the fixed label size first and give up silently when the
 * size is empty or the memory is not available. Both end in ShowBuffer, which relies on the buffer
 * holding a full picture of m_Size.
 */
#include "raw/rawmodulehistogramm.h"

#include "engine/views/MP_drawing.h"
#include "pipeline/services.h"
#include "raw/rawmodulelabel.h"

#include <QImage>

CRawModuleHistogramm::CRawModuleHistogramm(const QSize& size, QWidget* parent) : QLabel(parent), m_Size(size) {}

void CRawModuleHistogramm::Init()
{
    // The leading 1ull makes the multiplication 64 bits wide, so a large size cannot overflow int
    // before GrowBuffer sees it.
    if (m_Size.width() < 1 || m_Size.height() < 1 ||
        !CRawModuleLabel::GrowBuffer(m_Buffer, 1ull * unsigned(m_Size.width()) * unsigned(m_Size.height())))
        return;
    // Without a picture the engine paints only the background and the frame (and reports -2).
    MP_UI_calcHistogram(nullptr, m_Buffer.data, m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), 0, 0, 0, 0, 0,
                        0);
    ShowBuffer();
}

void CRawModuleHistogramm::Update(const SRawModuleImageParam& param)
{
    if (param.Size.width() < 1 || param.Size.height() <= 0 || !param.IsValid())
        return;
    if (m_Size.width() < 1 || m_Size.height() < 1 ||
        !CRawModuleLabel::GrowBuffer(m_Buffer, 1ull * unsigned(m_Size.width()) * unsigned(m_Size.height())))
        return;
    const int r = MP_UI_calcHistogram(param.pusBuffer, m_Buffer.data, m_Size.width(), param.Size.width(),
                                      param.Size.height(), m_Size.width(), m_Size.height(), 1, 1, 1, 1, 0, 0);
    if (r != 0)
        return;
    ShowBuffer();
}

void CRawModuleHistogramm::ShowBuffer()
{
    // The QImage only wraps the buffer, with 4 bytes per pixel and no row padding, so m_Buffer
    // must stay allocated while it is in use.
    const QImage image(reinterpret_cast<const uchar*>(m_Buffer.data), m_Size.width(), m_Size.height(),
                       4 * m_Size.width(), QImage::Format_ARGB32);
    setPixmap(Services::MakePixmap(image));
}
