// The automatic choice of the denoise preset: a noise value becomes a step of the
// ISO ladder (pipeline/isoladder.h) with its icon, and the optimal-preset button
// selects the library's percent preset of the source's step, then - once per
// document or level choice - walks the ladder, re-running the image with each
// neighbouring preset until the result's noise crosses the target of the chosen
// level, and keeps the visited step whose result came closest to it.
//
// The walk relies on every selection computing the image before it returns, so
// that the pipeline has stored the result's noise by then. In preview-size mode
// it stores none: the walk would read a stale value, so only the first selection
// is made and the search stays armed. A noise value that is not finite stands
// for no ISO step, and nothing is chosen from it.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/isoladder.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The library categories of the two preset buttons.
constexpr int kPercentCategory = 2;
constexpr int kSharpenCategory = 3;
} // namespace

// ---- Icons ---------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::ShowIsoIcon(QLabel* label, const char* icon)
{
    // A theme without the icon yields a null pixmap: the label then shows none.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon), QIcon());
    label->setPixmap(themed.pixmap(QSize(64, 20), QIcon::Normal, QIcon::Off));
}

void HDRPostProcessingDockWidget::SetDeNoiseIconByValue(bool source, float value)
{
    const auto apply = [this, source, value] {
        QLabel* label = source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon;
        if (!label)
            return;
        const int step = IsoLadder::StepOfNoise(value);
        if (step < 0) {
            std::printf("SetDeNoiseIconByValue: noise value %f is not finite, no ISO step\n", double(value));
            if (MP_UI_GetIsBatchMode() == 0)
                label->setPixmap(QPixmap());
            if (source)
                DeNoiseBeforeIso.store(std::nanf(""));
            return;
        }
        if (MP_UI_GetIsBatchMode() == 0)
            ShowIsoIcon(label, IsoLadder::Step(step).icon);
        if (source)
            DeNoiseBeforeIso.store(float(IsoLadder::Step(step).iso));
    };
    OnDockThread(apply);
}

void HDRPostProcessingDockWidget::SetDeNoiseIconByIso(bool source, float iso)
{
    QLabel* label = source ? DeNoiseSourceIsoIcon : DeNoiseResultIsoIcon;
    if (!label || MP_UI_GetIsBatchMode() != 0)
        return;
    const int step = IsoLadder::StepOfIso(iso);
    ShowIsoIcon(label, IsoLadder::Step(step >= 0 ? step : IsoLadder::STEPS - 1).icon);
}

// ---- Selecting a preset of the ladder ---------------------------------------------------------

bool HDRPostProcessingDockWidget::SelectIsoPreset(int category, int iso, bool unlessSelected)
{
    HDRPresetsDockWidget* library = g_pHDRPresetsDockWidget;
    if (!library)
        return false;
    const QString title = library->GetCategoryName(category) + " " + QString::asprintf("ISO %d", iso);
    HDRPresetGroupBox* tile = library->GetPresetGroupBoxByTitle(title);
    if (!tile)
        return false;
    if (unlessSelected && tile->IsLabelHighlighted())
        return true;
    library->LabelClicked(tile);
    library->ScrollToActivePreset();
    library->SelectFilterButton(category);
    return true;
}

// The start ISO of both preset buttons, truncated and clamped to the ladder; 0 when unknown.
static int StartIso(float beforeIso)
{
    if (!std::isfinite(beforeIso))
        return 0;
    return MP_iclamp(int(std::clamp(beforeIso, 0.0f, 4.0e6f)), 50, 4000000);
}

float HDRPostProcessingDockWidget::CheckedLevelTarget() const
{
    IsoLadder::ELevel level = IsoLadder::eLevelNone;
    if (DeNoiseAutoLevel1Button->isChecked())
        level = IsoLadder::eLevelSoft;
    if (DeNoiseAutoLevel2Button->isChecked())
        level = IsoLadder::eLevelEven;
    if (DeNoiseAutoLevel3Button->isChecked())
        level = IsoLadder::eLevelGrainy;
    return IsoLadder::LevelTarget(level);
}

// ---- The preset buttons -------------------------------------------------------------------

void HDRPostProcessingDockWidget::DeNoiseAutoButtonClick() { DeNoiseAutoButton->click(); }

void HDRPostProcessingDockWidget::deNoiseAutoButtonClicked()
{
    DeNoiseAutoButton->setChecked(true);
    DeNoiseSharpenAutoButton->setChecked(false);
    DeNoiseOriginalButton->setChecked(false);
    SetDeNoiseAutoLevelVisibility();
    const int iso = StartIso(DeNoiseBeforeIso.load());
    if (iso == 0) {
        MP_UI_SetShowSmartNoiseTextMode(0);
        std::printf("deNoiseAutoButtonClicked: the source noise is unknown, no preset is chosen\n");
        return;
    }
    // Without a stored result value per run the walk could only read a stale one.
    const bool search = DeNoiseAutoPending && !Services::Options()->IsPreviewBuffer();
    MP_UI_SetShowSmartNoiseTextMode(search ? 1 : 0);
    SelectIsoPreset(kPercentCategory, iso, false);
    if (search)
        WalkIsoLadder();
    MP_UI_SetShowSmartNoiseTextMode(0);
}

void HDRPostProcessingDockWidget::WalkIsoLadder()
{
    // The walk on this dock: the pipeline's stored result value, the library's percent presets.
    class Host final : public IsoLadder::IWalkHost {
    public:
        explicit Host(HDRPostProcessingDockWidget& dock) : m_Dock(dock) {}
        float ResultValue() const override { return m_Dock.DeNoiseResultValue.load(); }
        void Select(int iso, bool unlessSelected) override
        {
            m_Dock.SelectIsoPreset(kPercentCategory, iso, unlessSelected);
        }
        void Pass() override { MP_UI_SetShowSmartNoiseTextMode(MP_UI_GetShowSmartNoiseTextMode() + 1); }
        void Done() override { MP_UI_SetShowSmartNoiseTextMode(0); }

    private:
        HDRPostProcessingDockWidget& m_Dock;
    } host(*this);
    const float start = DeNoiseBeforeIso.load();
    const float target = CheckedLevelTarget();
    const int best = IsoLadder::Walk(host, start, target);
    if (best >= 0)
        DeNoiseBeforeIso.store(float(IsoLadder::Step(best).iso));
    DeNoiseAutoPending = false;
}

void HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked()
{
    DeNoiseAutoButton->setChecked(false);
    DeNoiseOriginalButton->setChecked(false);
    DeNoiseSharpenAutoButton->setChecked(true);
    SetDeNoiseAutoLevelVisibility();
    const int iso = StartIso(DeNoiseBeforeIso.load());
    if (iso == 0) {
        std::printf("deNoiseSharpenAutoButtonClicked: the source noise is unknown, no preset is chosen\n");
        return;
    }
    SelectIsoPreset(kSharpenCategory, iso, false);
}

void HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked()
{
    auto* from = qobject_cast<QPushButton*>(sender());
    QPushButton* const levels[3] = {DeNoiseAutoLevel1Button, DeNoiseAutoLevel2Button, DeNoiseAutoLevel3Button};
    int checked = 0;
    for (QPushButton* b : levels)
        checked += b->isChecked() ? 1 : 0;
    for (QPushButton* b : levels)
        b->setChecked(b == from);
    if (checked >= 2) {
        DeNoiseAutoPending = true;
        deNoiseAutoButtonClicked();
    }
}
