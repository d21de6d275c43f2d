/*
 * Steers a viewing direction and a zoom over a panorama and has the engine render the result.
 * Mouse input sets turning speeds and a zoom target instead of moving the view itself; calcView
 * then advances yaw, pitch and zoom by one step per call, and DrawFrame passes them to the engine.
 * The automatic tour replaces the speeds with a path computed from a counter, and a drag, a wheel
 * step or a reset ends it.
 */
#include "views/hdrpanoramaview.h"

#include "app/platform.h"
#include "engine/MP_calc.h"
#include "engine/views/MP_panoramaview.h"
#include "pipeline/userfile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.14159265f;
} // namespace

HDRPanoramaView::HDRPanoramaView(QWidget* parent)
    : HDRViewerDialog(HDRViewerScrollArea::Kind::Panorama, tr("Panorama Viewer"), parent)
{
    connect(m_pScrollArea, &HDRViewerScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &HDRViewerScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    auto* row = new QHBoxLayout;
    m_pViewLayout->addLayout(row);
    // Each call appends to the row, so the order of the calls below is the order of the buttons.
    const auto button = [&](const QString& text, const QString& icon, int width, Qt::Alignment align,
                            const char* tip, bool checkable) {
        auto* b = new QPushButton(text, this);
        if (!icon.isEmpty())
            b->setIcon(QIcon::fromTheme(icon));
        b->setFixedSize(width, 34);
        b->setToolTip(ViewerFrame::Tooltip(tr(tip)));
        b->setCheckable(checkable);
        row->addWidget(b, 0, align | Qt::AlignBottom);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), QString(), 106, Qt::AlignLeft, "tooltip Panoramaview reset", false);
    m_pVertikalInvertButton = button(QString(), "MouseInvertVertikal", 34, Qt::AlignRight,
                                     "tooltip Panoramaview MouseVertikalInvert", true);
    m_pHorizontalInvertButton = button(QString(), "MouseInvertHorizontal", 34, Qt::AlignLeft,
                                       "tooltip Panoramaview MouseHorizontalInvert", true);
    m_pAutomaticButton = button(tr("Panorama Automatic"), QString(), 106, Qt::AlignLeft,
                                "tooltip Panoramaview automatic", true);
    m_pExitButton = button(tr("Panorama Exit"), QString(), 106, Qt::AlignRight, "tooltip Panoramaview verlassen", false);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutomaticButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Must follow the creation of the buttons, because StopTour unchecks the automatic button.
    resetClicked();
    m_iTourCounter = 0;
}

QString HDRPanoramaView::SettingsFile() { return Platform::PerUserFolder() + "panorama.ini"; }

void HDRPanoramaView::showEvent(QShowEvent* e)
{
    // Without the flag a view at rest would make calcView return early, and no frame would be
    // rendered before the period is taken from its duration. A duration of 20 gives a period of
    // 31.
    m_bRedraw = true;
    calcView();
    // Its own rule: the cost of one frame with a margin, not one of the fixed rates.
    m_fFramePeriod = 1.5f * m_pLabel->m_fFrameDuration + 1.0f;
    StartFrameTimer();
    MouseInvertFromSettings();
    QDialog::showEvent(e);
}

void HDRPanoramaView::StopTour()
{
    // setChecked does not emit clicked, so autoClicked is not run from here.
    m_bAutomatic = false;
    m_pAutomaticButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // Magnification slows the turning by the square root of the zoom.
    const float root = std::sqrt(m_fZoom);
    // The drag replaces the speed, it does not add to it. A delta of 150 gives a yaw speed of 0.02
    // at zoom 1 and 0.01 at zoom 4; pitch reacts twice as strongly and with the opposite sign.
    m_fYawSpeed = 2.0f * float(iDeltaX) / 15000.0f / root;
    m_fPitchSpeed = -2.0f * float(iDeltaY) / 7500.0f / root;
    if (m_bHorizontalInvert)
        m_fYawSpeed = -m_fYawSpeed;
    if (m_bVertikalInvert)
        m_fPitchSpeed = -m_fPitchSpeed;
    StopTour();
}

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    // The factor applies to the zoom reached so far, not to the pending target. From zoom 1, a
    // delta of 120 aims at 1.48 and -120 at 0.52; deltas of -250 and below make the factor zero or
    // negative, which the clamp turns into 0.5.
    m_fZoomTarget = std::clamp((float(iDelta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    StopTour();
}

void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    // The view starts with a slow turn that friction brings to rest, while the zoom eases from 1.3
    // to 1.
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    StopTour();
}

void HDRPanoramaView::autoClicked()
{
    m_bAutomatic = m_pAutomaticButton->isChecked();
    if (m_bAutomatic) {
        // Cleared speeds leave the view standing where the tour ended once the button is released.
        m_fYawSpeed = 0.0f;
        m_fPitchSpeed = 0.0f;
        m_fZoomTarget = 1.0f;
    }
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bVertikalInvert = m_pVertikalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::MouseInvertFromSettings()
{
    // Without a settings file the current flags and button states stay as they are.
    if (!QFileInfo(SettingsFile()).isFile())
        return;
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    m_bVertikalInvert = settings.value("mousevertikalinvert", false).toBool();
    m_bHorizontalInvert = settings.value("mousehorizontalinvert", false).toBool();
    m_pVertikalInvertButton->setChecked(m_bVertikalInvert);
    m_pHorizontalInvertButton->setChecked(m_bHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    UserFile::WriteIni(SettingsFile(), [this](QSettings& settings) {
        settings.setValue("mousevertikalinvert", m_bVertikalInvert);
        settings.setValue("mousehorizontalinvert", m_bHorizontalInvert);
    });
}

void HDRPanoramaView::calcView()
{
    // Friction only shrinks a speed and never brings it to zero, so these thresholds end the
    // motion. At a step of 1 the reset speed of 0.003 falls below 0.0001 after 67 frames.
    const bool resting = std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f &&
                         std::fabs(m_fPitchSpeed) < 0.0001f && !m_bRedraw && !m_bAutomatic;
    if (resting)
        return;
    // A period of 30 is one full step; a period of 60 doubles it, so slower frames turn the view
    // further each.
    const float step = m_fFramePeriod / 30.0f;
    m_fYaw += m_fYawSpeed * step;
    m_fPitch += m_fPitchSpeed * step;
    // Pitch stops at straight up or down, and the speed is dropped so that the view can come to
    // rest there.
    if (m_fPitch <= -kHalfPi) {
        m_fPitch = -kHalfPi;
        m_fPitchSpeed = 0.0f;
    } else if (m_fPitch >= kHalfPi) {
        m_fPitch = kHalfPi;
        m_fPitchSpeed = 0.0f;
    }
    if (m_bAutomatic) {
        // Yaw and pitch are overwritten from the counter, whatever was added above. The counter is
        // not reset when a tour stops, so the next one continues along the same path. Pitch stays
        // within 0.24 of the horizon.
        m_iTourCounter += 4;
        const float a = float(m_iTourCounter) * 1.3f;
        const float b = float(m_iTourCounter) * 1.2f;
        m_fYaw = kPi * std::sin(a * 0.000473f * step) + kPi * 0.7721f * std::cos(a * 0.000179f * step);
        m_fPitch = 0.12f * std::cos(b * 0.0037f * step) + 0.12f * std::sin(b * 0.0017f * step);
    } else {
        const float friction = 1.0f - 0.05f * step;
        m_fYawSpeed *= friction;
        m_fPitchSpeed *= friction;
    }
    // Closes a tenth of the gap per full step: from 1.3 towards 1 it goes to 1.27, then 1.243.
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * step;
    RenderFrame();
    m_bRedraw = false;
}

bool HDRPanoramaView::DrawFrame(QImage& frame)
{
    int w = 0, h = 0;
    // No source function or no pixels means no frame, reported as false.
    const unsigned short* source = m_Source ? m_Source(&w, &h) : nullptr;
    if (!source)
        return false;
    // The engine writes 32-bit pixels straight into the image's buffer, so the frame must have
    // such a format and cover the view size.
    return MP_MT_CalcPanoramaView(m_iViewWidth, m_iViewHeight, m_iViewWidth, w, h, source, m_fYaw, m_fPitch, m_fZoom,
                                  reinterpret_cast<uint32_t*>(frame.bits())) == MP_SUCCESS;
}
