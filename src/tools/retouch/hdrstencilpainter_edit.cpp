// The retouch window's working state: its buffers and display images, the
// controls' enabling, the slots behind the buttons and sliders, deleting
// (behind the safety question) and recalculating every source.
#include "tools/retouch/hdrstencilpainter.h"

#include "app/hdrprogresswindow.h"
#include "app/options.h"
#include "engine/MP_display.h"
#include "engine/MP_math.h"
#include "engine/views/MP_stencil.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace {

void SetCheckedState(QPushButton* b, bool state)
{
    // The button's own signal carries the change to its slot.
    if (b->isChecked() != state)
        b->setChecked(state);
}

} // namespace

// ---- buffers and images

bool CStencilPainter::CreateResources(unsigned int w, unsigned int h)
{
    FreeResources();
    if (w == 0 || h == 0)
        return false;
    const uint64_t n = uint64_t(w) * uint64_t(h);
    if (n * 3 > uint64_t(UINT32_MAX))
        return false;
    try {
        m_WorkBuffer.Create(unsigned(n * 3));
        m_ARGBBuffer.Create(unsigned(n));
    } catch (const std::bad_alloc&) {
        FreeResources();
        return false;
    }
    m_bPixmapsReady = true;
    return true;
}

void CStencilPainter::FreeResources()
{
    m_aPixmaps[0] = QPixmap();
    m_aPixmaps[1] = QPixmap();
    m_bPixmapsReady = false;
    m_WorkBuffer.Destroy();
    m_ARGBBuffer.Destroy();
}

bool CStencilPainter::AreResourcesValid() const
{
    return m_WorkBuffer.HasMemory() && m_ARGBBuffer.HasMemory() && m_bPixmapsReady;
}

QPixmap* CStencilPainter::GetPixmap(unsigned int index)
{
    const int w = m_ImageMetric.width;
    const int h = m_ImageMetric.height;
    if (index >= 2 || !AreResourcesValid() || !m_ImageMetric.IsValid() ||
        uint64_t(w) * uint64_t(h) > uint64_t(m_ARGBBuffer.count))
        return nullptr;
    for (unsigned int i = 0; i < 2; ++i) {
        if (!m_bRecreatePixmaps && !m_aPixmaps[i].isNull())
            continue;
        unsigned short* work = m_WorkBuffer.data;
        std::memcpy(work, m_ImageMetric.data, size_t(w) * size_t(h) * 6);
        if (i == 0) {
            if (m_bStencilsActive) {
                // Every patch comes from the unretouched image, smaller ones laid over larger ones.
                const SStencilRawData& raw = m_pStencilLabel->GetStencilRawData();
                MP_UI_StencilCopyAll(int(raw.uiCount), raw.fDstX, raw.fDstY, raw.fRadius, raw.fSrcX, raw.fSrcY, w, h,
                                     work, m_ImageMetric.data);
            }
            if (m_bVariation)
                MP_UI_StencilCalcVariationToBuffer(w, h, work, work, m_fVariationIntensity);
        }
        MP_UI_ConvertRGB48toARGB8888(w, h, work, reinterpret_cast<uint8_t*>(m_ARGBBuffer.data));
        const QImage image(reinterpret_cast<const uchar*>(m_ARGBBuffer.data), w, h, 4 * w, QImage::Format_ARGB32);
        // fromImage copies, so the display buffer can be reused for the next image.
        m_aPixmaps[i] = QPixmap::fromImage(image);
    }
    m_bRecreatePixmaps = false;
    return &m_aPixmaps[index];
}

QRectF CStencilPainter::GetZoomRect() const { return m_pStencilLabel->GetZoomRect(); }

// ---- state

void CStencilPainter::Reset()
{
    m_pStencilLabel->Reset();
    m_bRecreatePixmaps = true;
    SetNewStencil(false);
}

void CStencilPainter::Clear()
{
    m_pStencilLabel->Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_NewStencilData.Reset();
    SetVariationEnabled(false);
    SetStencilsEnabled(true);
    SetShowSources(false);
    Reset();
}

void CStencilPainter::SetNewStencil(bool b)
{
    m_bNewStencil = b;
    SetCheckedState(m_pNewStencilButton, b);
}

void CStencilPainter::SetShowSources(bool b)
{
    m_bShowSources = b;
    SetCheckedState(m_pShowSourcesButton, b);
}

void CStencilPainter::SetStencilsEnabled(bool b)
{
    m_bStencilsActive = b;
    SetCheckedState(m_pStencilsActiveButton, b);
}

void CStencilPainter::SetVariationEnabled(bool b)
{
    m_bVariation = b;
    SetCheckedState(m_pVariationButton, b);
}

void CStencilPainter::Update()
{
    m_pStencilLabel->Update();
    m_pRadarLabel->Update();
    UpdateControls();
}

void CStencilPainter::UpdateControls()
{
    const unsigned int n = m_pStencilLabel->GetNumStencils();
    const bool editing = m_pStencilLabel->IsStencilEditEnabled();
    float opacity = 1.0f;
    if (editing) {
        m_pNewStencilButton->setEnabled(n < CStencilLabel::kMAX_STENCILS && opacity == 1.0f);
        const unsigned int sel = m_pStencilLabel->SelectedIdx();
        if (m_bNewStencil) {
            m_pNewSizeSlider->SetEnabled(true);
            m_pSizeSlider->SetEnabled(false);
            m_pDeleteButton->setEnabled(false);
            m_pBestMatchButton->setEnabled(false);
        } else {
            m_pNewSizeSlider->SetEnabled(false);
            const bool selected = sel < CStencilLabel::kMAX_STENCILS;
            if (selected) {
                const SStencilData& d = m_pStencilLabel->GetStencilData(sel);
                m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(d.fRadiusRel), true);
                m_pBestMatchButton->setEnabled(!d.bBestMatch);
            } else {
                m_pBestMatchButton->setEnabled(false);
            }
            m_pSizeSlider->SetEnabled(selected);
            m_pDeleteButton->setEnabled(selected);
        }
    } else {
        opacity = 0.25f;
        m_pNewStencilButton->setEnabled(false);
        m_pNewSizeSlider->SetEnabled(false);
        m_pSizeSlider->SetEnabled(false);
        m_pDeleteButton->setEnabled(false);
        m_pBestMatchButton->setEnabled(false);
    }
    m_pZoomSlider->SetValueFloat(m_pStencilLabel->GetZoomStrengthRel(), true);
    m_pStencilGroup->SetOpacity(opacity);
    m_pNewStencilButton->SetOpacity(opacity);
    m_pBestMatchButton->SetOpacity(opacity);
    m_pDeleteButton->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pCaption->SetOpacity(opacity);
    m_pVariationSlider->SetEnabled(m_bVariation);
    m_pVariationSlider->blockSignals(true);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    m_pVariationSlider->blockSignals(false);
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + "  " +
                              QString::asprintf("( %i/%i )", int(n), int(CStencilLabel::kMAX_STENCILS)));
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencilData.fRadiusRel), true);
    m_pRecalcAllButton->setEnabled(n > 0);
    m_pDeleteAllButton->setEnabled(n > 0);
    UpdateShortcuts();
}

// ---- selected stencil

void CStencilPainter::UpdateBestMatch(bool toggle)
{
    const unsigned int sel = m_pStencilLabel->SelectedIdx();
    if (sel >= CStencilLabel::kMAX_STENCILS)
        return;
    SStencilData d = m_pStencilLabel->GetStencilData(sel);
    d.bBestMatch = toggle ? !d.bBestMatch : true;
    m_pStencilLabel->SetStencilData(sel, d);
    if (d.bBestMatch)
        m_pStencilLabel->UpdateStencilData(sel, false);
}

void CStencilPainter::UpdateSelectedSize(bool final)
{
    const unsigned int sel = m_pStencilLabel->SelectedIdx();
    if (sel >= CStencilLabel::kMAX_STENCILS)
        return;
    SStencilData d = m_pStencilLabel->GetStencilData(sel);
    // Resizing hands the source back to the automatic search.
    d.fRadiusRel = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
    d.bBestMatch = true;
    m_pStencilLabel->SetStencilData(sel, d);
    if (final)
        m_pStencilLabel->UpdateStencilData(sel, true);
}

bool CStencilPainter::SafetyPrompts() const
{
    const COptions* options = COptions::getInstancePtr();
    const std::optional<SProgramSettings> settings = options ? options->ProgramSettings() : std::nullopt;
    return settings ? settings->safetyPrompts : true;
}

// ---- slots

void CStencilPainter::OnUpdate() { Update(); }

void CStencilPainter::OnSetNewStencil(bool bState) { SetNewStencil(bState); }

void CStencilPainter::OnCreatePixmap() { m_bRecreatePixmaps = true; }

void CStencilPainter::OnNewStencil(bool bState)
{
    if (bState)
        m_pStencilLabel->Deselect();
    m_bNewStencil = bState;
    Update();
}

void CStencilPainter::OnZoomUpdated()
{
    m_pStencilLabel->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnEnableVariation(bool bState)
{
    m_bVariation = bState;
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool bState)
{
    m_bStencilsActive = bState;
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnShowSources(bool bState)
{
    m_bShowSources = bState;
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    m_NewStencilData.fRadiusRel = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnSizeUpdated()
{
    UpdateSelectedSize(false);
    Update();
}

void CStencilPainter::OnSizeUpdateFinished()
{
    UpdateSelectedSize(true);
    Update();
}

void CStencilPainter::OnBestMatch()
{
    UpdateBestMatch(false);
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    UpdateBestMatch(true);
    Update();
}

void CStencilPainter::OnSelectOther(int iMode)
{
    m_pStencilLabel->SelectOther(m_pStencilLabel->SelectedIdx(), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    m_pStencilLabel->MoveSelected(MoveStep(iIdx));
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

void CStencilPainter::OnDeleteSelected()
{
    if (SafetyPrompts()) {
        if (!m_Ask(tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?")))
            return;
    } else {
        ToolLog::Write("CStencilPainter::OnDeleteSelected() -> Security query suppressed.");
    }
    m_pStencilLabel->DeleteSelected();
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (SafetyPrompts()) {
        if (!m_Ask(tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?")))
            return;
    } else {
        ToolLog::Write("CStencilPainter::OnDeleteAll() -> Security query suppressed.");
    }
    m_pStencilLabel->Clear();
    m_bRecreatePixmaps = true;
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    const unsigned int n = m_pStencilLabel->GetNumStencils();
    if (n > 0) {
        const double start = MP_UI_GetActualTime();
        auto progress = std::make_unique<HDRProgressThread>(1, 0);
        HDRProgressThread::OpenCategory(19, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"));
        // Only valid slots count, so the reported fraction ends at exactly 1.
        unsigned int done = 0;
        for (unsigned int slot = 0; slot < CStencilLabel::kMAX_STENCILS; ++slot) {
            if (m_pStencilLabel->UpdateStencilData(slot, false))
                HDRProgressThread::AddMessage(19, float(++done) / float(n));
        }
        ToolLog::Write(QString("OnRecalcAll: %1 ms").arg(MP_UI_CalcTimeDifference(start)));
        Helper::CSleep::msleep(250);
        progress->Quit();
    }
    Update();
}

void CStencilPainter::OnFinish() { accept(); }
