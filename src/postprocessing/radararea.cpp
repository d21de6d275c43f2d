// The magnifier's picture, painted by the engine from the two buffers of the main window.
#include "postprocessing/radararea.h"

#include "engine/MP_calc.h"
#include "engine/views/MP_panoramaview.h"
#include "app/services_ui.h"
#include "postprocessing/operatorlistwidgets.h"
#include "views/previewlabel.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <vector>

namespace {
// Keeps a position in fractions of the image, a lock and a layout mode, and has the engine turn
// them into an ARGB picture for the label. The lock toggle and a click on the picture both end in
// UpdateRadarLabel, which settles the position first, then fetches both buffers and paints.
// Without a usable pair of buffers the previous picture stays on the label.
constexpr int RADAR_W = 262, RADAR_H = 196;
} // namespace

HDRRadarArea::HDRRadarArea(QWidget* parent) : HDRCollapsible(parent)
{
    SetHeader(QCoreApplication::translate("HDRPostProcessingDockWidget", "Lupe"));
    setMaximumWidth(285);
    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarLabel->setFixedSize(RADAR_W, RADAR_H);
    AddWidget(m_pRadarLabel, true, true);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRRadarArea::RadarLabelClicked);
    ResetRadarLabel();
}

SRadarValues HDRRadarArea::Values() const
{
    return {m_fRadarX, m_fRadarY, m_fRadarLastX, m_fRadarLastY, m_iRadarMode, m_bRadarLocked};
}

void HDRRadarArea::SetRadarPosition(float x, float y)
{
    m_fRadarX = x;
    m_fRadarY = y;
}

void HDRRadarArea::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_bRadarLocked = false;
    m_iRadarMode = 0;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

void HDRRadarArea::ShowRadarPicture(const uint32_t* picture)
{
    // QImage only wraps the caller's memory here, with rows of 262 * 4 = 1048 bytes, so the buffer
    // must hold RADAR_W * RADAR_H pixels and outlive this call.
    const QImage image(reinterpret_cast<const uchar*>(picture), RADAR_W, RADAR_H, RADAR_W * 4,
                       QImage::Format_ARGB32);
    // The pixmap is a deep copy: the picture's buffer is freed by the caller.
    m_pRadarLabel->setPixmap(Services::MakePixmap(image.copy()));
}

void HDRRadarArea::ClearRadarLabel()
{
    std::vector<uint32_t> picture(size_t(RADAR_W) * RADAR_H);
    MP_UI_argb_clearRadarCompare(picture.data(), RADAR_W, RADAR_H, RADAR_W);
    ShowRadarPicture(picture.data());
}

// (-1, -1) only repaints: the callers pass it after a run or a change of preview mode.
void HDRRadarArea::UpdateRadarLabel(float x, float y)
{
    // Counts every call, also those that return below without a picture; m_iRadarPaints counts the
    // painted ones.
    ++m_iRadarRedraws;
    if (!m_bRadarLocked && !(x == -1.0f && y == -1.0f)) {
        // With a size mode of 2, x = 0.3 lands at 0.6, while x = 0.7 gives 1.4 and is clamped to
        // 1.0.
        const float scale = float(MP_UI_GetImageSizeMode());
        SetRadarPosition(std::clamp(x * scale, 0.0f, 1.0f), std::clamp(y * scale, 0.0f, 1.0f));
    }
    // Stored unscaled and even while locked, so that unlocking can jump to the spot reported last.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    Services::IDocumentImages* document = Services::DocumentImages();
    if (!document || !m_pRadarLabel)
        return;
    int masterW = 0, masterH = 0, width = 0, height = 0;
    const unsigned short* master = document->GetActualMasterBuffer(&masterW, &masterH);
    const unsigned short* processed = document->GetActualPPBuffer(&width, &height);
    // Both buffers are read with one size: differing sizes would read past the smaller one.
    if (!master || !processed || masterW != width || masterH != height || width <= 0 || height <= 0)
        return;
    std::vector<uint32_t> picture(size_t(RADAR_W) * RADAR_H);
    MP_UI_argb_paintRadarCompare(picture.data(), RADAR_W, RADAR_H, RADAR_W, width, height, m_fRadarX, m_fRadarY,
                                 master, processed, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    ShowRadarPicture(picture.data());
    ++m_iRadarPaints;
}

void HDRRadarArea::ToggleLock()
{
    if (!g_pPreviewImage || !g_pPreviewImage->m_bMouseInside)
        return;
    // The flag flips before the update: unlocking then moves to the last reported spot, while
    // locking only repaints. After a (-1, -1) call the position stays in both cases.
    m_bRadarLocked = !m_bRadarLocked;
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void HDRRadarArea::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadarLabel(-1.0f, -1.0f);
}
