// The tool areas' variant browsers, run through the variants browser of the preset library's host.
#include "postprocessing/combovariants.h"

#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/variantrun.h"

#include <QComboBox>
#include <QVector>

namespace ComboVariants {

void Run(QComboBox* combo, const std::function<void(int)>& select, const std::function<void()>& recompute)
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
        recompute();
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

bool SaveResultImage(const QString& path)
{
    PPPresets::IHost& host = PPPresets::Host();
    int width = 0, height = 0;
    unsigned short* buffer = host.ResultBuffer(&width, &height);
    return buffer && host.SaveImage(path, buffer, width, height);
}

} // namespace ComboVariants
