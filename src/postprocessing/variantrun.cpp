// A run of the variants browser (see variantrun.h).
#include "postprocessing/variantrun.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "postprocessing/chainhost.h"

#include <iostream>
#include <new>
#include <vector>

namespace VariantRun {

// Computes the variants one after another, hands the browser an 8-bit copy of each and applies the
// user's choice. Run keeps the copies made by ToBytes in its own buffers, since the next compute
// reuses the shared result buffer and the browser only borrows them. Preview mode is switched on
// before the first variant and put back after apply.
std::unique_ptr<unsigned char[]> ToBytes(const unsigned short* rgb48, int width, int height)
{
    if (!rgb48 || width <= 0 || height <= 0)
        return nullptr;
    // Widened before multiplying: 30000 x 30000 x 3 is 2.7 billion and would overflow an int.
    const size_t n = size_t(width) * size_t(height) * 3;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[n]);
    if (!bytes)
        return nullptr;
    // 65535 becomes 255, 256 becomes 1 and 255 becomes 0.
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(rgb48[i] >> 8);
    return bytes;
}

int Run(const SRun& run, IVariantBrowser& browser)
{
    PPChain::IHost& chain = PPChain::Host();
    const bool wasPreview = chain.IsPreviewBufferMode();
    if (!wasPreview)
        chain.TogglePreviewModeButton();

    const int count = std::min(run.count, kMaxVariants);
    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();
    // A negative count gives an empty vector instead of a huge size.
    std::vector<std::unique_ptr<unsigned char[]>> buffers(size_t(std::max(count, 0)));
    QStringList captions;
    for (int k = 0; k < count; ++k) {
        run.compute(k);
        MP_UI_SetPreviewGenerationProgress(float(k + 1) / float(count));
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start)));
        int width = 0, height = 0;
        const unsigned short* result = run.result(&width, &height);
        buffers[size_t(k)] = ToBytes(result, width, height);
        browser.SetImageBufferPointer(buffers[size_t(k)].get(), k, width, height);
        captions.append(run.caption(k));
        if (k == run.reference)
            browser.SetReferenceVariant(k);
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    std::cout << "Create Images: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
    const int choice = browser.Exec(count, captions);
    // The browser must let go of the pointers before the copies are freed below.
    for (int k = 0; k < count; ++k)
        browser.SetImageBufferPointer(nullptr, k, 0, 0);
    buffers.clear();

    // With 4 variants, 2 is passed on as 2, while -1 or 7 becomes -1.
    if (choice != -2 && run.apply)
        run.apply(choice >= 0 && choice < count ? choice : -1);
    // Also after a new project closed the browser: the run must not leave the
    // preview mode it forced.
    if (chain.IsPreviewBufferMode() != wasPreview)
        chain.TogglePreviewModeButton();
    return choice;
}

} // namespace VariantRun
