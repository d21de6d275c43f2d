// The variant browsers of the film types and of an operator's blend mode: every
// entry of the area's combo box is computed once and shown as a tile of the
// variants browser; the chosen tile's entry is applied. Closed without a choice,
// or by a new project, the starting entry comes back, so a run never leaves the
// last rendered variant behind in the presets or the next document.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/variantrun.h"
#include "widgets/GUI_Controls.h"

#include <QComboBox>
#include <QVector>

void HDRPostProcessingDockWidget::RunComboVariants(QComboBox* combo, const std::function<void(int)>& select)
{
    IVariantBrowser* browser = PPPresets::Host().VariantBrowser();
    if (!combo || !browser)
        return;
    PPChain::IHost& chain = PPChain::Host();
    const bool wasPreview = chain.IsPreviewBufferMode();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    const int start = combo->currentIndex();
    // The combo index of each tile: entries without a text (separators) make none,
    // and the browser holds at most its tile count.
    QVector<int> entries;
    for (int j = 0; j < combo->count() && entries.size() < VariantRun::kMaxVariants; ++j) {
        if (!combo->itemText(j).isEmpty())
            entries.append(j);
    }
    const auto take = [&](int index) {
        if (index >= 0)
            select(index);
        UpdatePostProcessing(true, true);
    };

    VariantRun::SRun run;
    run.count = int(entries.size());
    run.reference = int(entries.indexOf(start));
    run.compute = [&](int k) { take(entries[k]); };
    run.caption = [&](int k) { return combo->itemText(entries[k]); };
    run.result = [](int* w, int* h) -> const unsigned short* { return PPPresets::Host().ResultBuffer(w, h); };
    run.apply = [&](int k) {
        const int index = k >= 0 ? entries[k] : start;
        // Outside the starting preview mode, switching back computes the image.
        if (chain.IsPreviewBufferMode() == wasPreview)
            take(index);
        else if (index >= 0)
            select(index);
    };
    if (VariantRun::Run(run, *browser) == -2)
        take(start);
    if (g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked()
{
    RunComboVariants(FilmTypComboBox, [this](int index) {
        {
            const QSignalBlocker block(FilmTypComboBox);
            FilmTypComboBox->setCurrentIndex(index);
        }
        handleFilmTypIndexChanged();
    });
}

// The browser button of the selected operator's page browses its blend mode, the
// page's first combo box.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int k = CurrentPage(nullptr);
    if (k < 0 || m_aParameterSets[k].apComboBoxes.isEmpty())
        return;
    GUI::CComboBox* combo = m_aParameterSets[k].apComboBoxes[0];
    RunComboVariants(combo, [this, combo](int index) {
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(index);
        }
        TakeWidgetValue(combo, false);
    });
}
