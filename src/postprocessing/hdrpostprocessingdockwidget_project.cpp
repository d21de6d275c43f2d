// The dock's group "PostProcessingDock" in project files and undo points.
//
// Saving writes every key of the group, in its fixed order, from the widgets, the
// members and the engine; many keys are never read back and are kept for the
// format. Loading restores the list groups, the category filters, the panorama and
// radius switches, grey conversion, the film-type order, the editing mode and the
// denoise buttons; film type, light mood and structure assistant are reset to
// their defaults whatever the file holds. The data folder is not used.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/filmtypearea.h"
#include "postprocessing/greyconversionarea.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/lightmoodarea.h"
#include "postprocessing/optimizerarea.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/ppfilterstack.h"
#include "postprocessing/radararea.h"
#include "postprocessing/structurearea.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <cmath>

namespace {
const QString kGroup = QStringLiteral("PostProcessingDock/");

// The six category filters, as filter buttons 1..6.
const char* const kFilterKeys[6] = {"EnhanceButton", "GeometryButton", "ExposureButton",
                                    "ColorizeButton", "SmoothButton",   "ArtisticButton"};
// The optimizer rows' key stems, in CPostProcessing::EOptimize order.
const char* const kOptimizerNames[CPostProcessing::eOPTIMIZE_COUNT] = {"DeNoise", "Gamma", "Contrast", "Color",
                                                                       "Sharpen"};

QVariant Value(QSettings& settings, const QString& key) { return settings.value(kGroup + key); }
bool Has(QSettings& settings, const QString& key) { return settings.contains(kGroup + key); }
// A stored number as a finite float; `fallback` for a missing key or one that is no finite number.
float Number(QSettings& settings, const QString& key, float fallback)
{
    bool ok = false;
    const float v = Value(settings, key).toFloat(&ok);
    return ok && std::isfinite(v) ? v : fallback;
}
} // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&)
{
    const auto set = [&settings](const QString& key, const QVariant& value) { settings.setValue(kGroup + key, value); };
    set("ToneMapping", TonemappingSection()->IsOpened());
    set("PostProcess", PostProcessSection()->IsOpened());
    set("Radar", m_pRadarArea->IsOpened());
    for (int k = 0; k < 6; ++k)
        set(kFilterKeys[k], m_pLists->FilterButton(k + 1)->isChecked());
    set("PanoramaButton", m_pLists->FilterButton(7)->isChecked());
    set("ParnoramaMode", m_pFilterStack->PanoramaCheckBox()->isChecked());
    set("RadiusDisplay", m_pFilterStack->RadiusDisplayButton()->isChecked());
    const SGreyConversionValues grey = m_pGreyConversionArea->Values();
    set("GreyScaleColor", grey.hue);
    set("GreyScaleSaturation", grey.intensity);
    const SFilmTypeValues film = m_pFilmTypeArea->Values();
    set("FilmTyp", film.entry);
    set("FilmTypPrePost", film.afterMode);
    set("FilmTypIntensitySlider", film.intensity);
    set("FilmTypGrainingSlider", film.grain);
    set("TonemappingMultipleMode", MP_UI_GetTonemappingMultipleMode());
    set("TonemappingEdgeProtectExponent", m_pLightMoodArea->Values().edgeProtect);
    const SStructureValues structure = m_pStructureArea->Values();
    set("StructureDetectionTyp", structure.type);
    set("StructureDetectionValueSmooth", structure.smooth);
    for (int i = 0; i < 4; ++i)
        set(QString("StructureDetectionValue%1").arg(i + 1), structure.strengths[i]);
    for (int type = 0; type <= 10; ++type)
        for (int i = 0; i < 4; ++i)
            set(QString("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(i + 1), m_pStructureArea->RecoverValue(type, i));
    const CPostProcessing::SOptimizerSettings optimizer = m_pOptimizerArea->Values();
    set("m_pOptimizeOpacitySlider", optimizer.opacity);
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i)
        set(QString("Optimizer%1Checked").arg(kOptimizerNames[i]), optimizer.on[i]);
    for (int i = 0; i < CPostProcessing::eOPTIMIZE_COUNT; ++i)
        set(QString("Optimizer%1Trend").arg(kOptimizerNames[i]), optimizer.offset[i]);
    const SRadarValues radar = m_pRadarArea->Values();
    set("RadarActualX", radar.x);
    set("RadarActualY", radar.y);
    set("RadarMode", radar.mode);
    set("RadarLastX", radar.lastX);
    set("RadarLastY", radar.lastY);
    set("RadarLocked", radar.locked);
    const HDRDenoiseArea& denoise = *m_pDenoiseArea;
    for (int i = 0; i < 10; ++i)
        set(QString("DeNoiseRGBButton%1").arg(i), denoise.DeNoiseRGBButton[i]->isChecked());
    set("DeNoiseAutoLevel1Button", denoise.DeNoiseAutoLevel1Button->isChecked());
    set("DeNoiseAutoLevel2Button", denoise.DeNoiseAutoLevel2Button->isChecked());
    set("DeNoiseAutoLevel3Button", denoise.DeNoiseAutoLevel3Button->isChecked());
    set("DeNoiseShowButton", denoise.DeNoiseShowButton->isChecked());
    set("DeNoiseAutoButton", denoise.DeNoiseAutoButton->isChecked());
    set("DeNoiseSharpenAutoButton", denoise.DeNoiseSharpenAutoButton->isChecked());
    set("DeNoiseOriginalButton", denoise.DeNoiseOriginalButton->isChecked());
    set("DeNoiseBeforeIso", denoise.GetDeNoiseBeforeIso());
}

static void LoadDeNoiseKeys(QSettings& settings, HDRDenoiseArea& area);

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&)
{
    TonemappingSection()->Collapse(Value(settings, "ToneMapping").toBool());
    PostProcessSection()->Collapse(Value(settings, "PostProcess").toBool());
    LoadFilterKeys(settings);
    LoadToolAreaKeys(settings);
    if (Has(settings, "SplittedModeExpertChecked"))
        m_pModes->ExpertModeButton()->setChecked(Value(settings, "SplittedModeExpertChecked").toBool());
    if (Has(settings, "SplittedModeFinishChecked"))
        m_pModes->FinishModeButton()->setChecked(Value(settings, "SplittedModeFinishChecked").toBool());
    m_pModes->SetupDockWidgetByMode();
    LoadDeNoiseKeys(settings, *m_pDenoiseArea);
}

// Category filters, the panorama restriction and the two switches of the chosen-operator group.
void HDRPostProcessingDockWidget::LoadFilterKeys(QSettings& settings)
{
    // Each category takes its stored state (checked when the group lacks it);
    // toggling by clicks would depend on the state before the load.
    for (int k = 0; k < 6; ++k)
        m_pLists->FilterButton(k + 1)->setChecked(settings.value(kGroup + kFilterKeys[k], true).toBool());
    m_pLists->FilterButton(7)->setChecked(false);
    if (Value(settings, "PanoramaButton").toBool())
        m_pLists->FilterButton(7)->click();
    else
        m_pLists->updateFilterList();
    m_pFilterStack->PanoramaCheckBox()->setChecked(Value(settings, "ParnoramaMode").toBool());
    MP_UI_SetPanoramaMode(m_pFilterStack->PanoramaCheckBox()->isChecked() ? 1 : 0);
    m_pFilterStack->RadiusDisplayButton()->setChecked(Value(settings, "RadiusDisplay").toBool());
    MP_UI_SetRadiusDisplayMode(m_pFilterStack->RadiusDisplayButton()->isChecked() ? 1 : 0);
}

// Grey conversion and film-type order as stored; film type, light mood and structure reset.
void HDRPostProcessingDockWidget::LoadToolAreaKeys(QSettings& settings)
{
    {
        SGreyConversionValues grey;
        if (Has(settings, "GreyScaleColor") && Has(settings, "GreyScaleSaturation"))
            grey = {Number(settings, "GreyScaleColor", 0.5f), Number(settings, "GreyScaleSaturation", 0.0f)};
        m_pGreyConversionArea->SetValues(grey);
        // The sliders hold whole steps: the presets take what they show.
        grey = m_pGreyConversionArea->Values();
        if (g_pHDRPresetsDockWidget != nullptr)
            g_pHDRPresetsDockWidget->SetAllGreyScale(grey.hue, grey.intensity);
    }
    {
        const int filmType = m_pFilmTypeArea->ResetToFirst();
        if (g_pHDRPresetsDockWidget != nullptr)
            g_pHDRPresetsDockWidget->SetAllFilmTypes(filmType);
    }
    m_pLightMoodArea->Reset();
    MP_UI_SetFilmTypeAfterPPMode(Has(settings, "FilmTypPrePost") ? Value(settings, "FilmTypPrePost").toInt() : 1);
    m_pFilmTypeArea->ShowOrderFromEngine();
    m_pStructureArea->SetType(0);
    m_pStructureArea->SetSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}

// The denoise buttons present in the file, then what follows from them.
static void LoadDeNoiseKeys(QSettings& settings, HDRDenoiseArea& area)
{
    const auto restore = [&settings](QPushButton* button, const QString& key) {
        if (Has(settings, key))
            button->setChecked(Value(settings, key).toBool());
    };
    for (int i = 0; i < 10; ++i)
        restore(area.DeNoiseRGBButton[i], QString("DeNoiseRGBButton%1").arg(i));
    restore(area.DeNoiseAutoLevel1Button, "DeNoiseAutoLevel1Button");
    restore(area.DeNoiseAutoLevel2Button, "DeNoiseAutoLevel2Button");
    restore(area.DeNoiseAutoLevel3Button, "DeNoiseAutoLevel3Button");
    restore(area.DeNoiseShowButton, "DeNoiseShowButton");
    restore(area.DeNoiseAutoButton, "DeNoiseAutoButton");
    restore(area.DeNoiseSharpenAutoButton, "DeNoiseSharpenAutoButton");
    restore(area.DeNoiseOriginalButton, "DeNoiseOriginalButton");
    MP_UI_SetShowNoiseAreaMode(area.DeNoiseShowButton->isChecked() ? 1 : 0);
    area.SetDeNoiseAutoLevelVisibility();
    if (Has(settings, "DeNoiseBeforeIso"))
        area.SetDeNoiseBeforeIso(Number(settings, "DeNoiseBeforeIso", area.GetDeNoiseBeforeIso()));
    area.SetDenoiseRGBBByButtonState();
    area.EnableDeNoiseShowAreaByButtonStates();
}
