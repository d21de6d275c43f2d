// The chain editor's real-time playback of one texture slider of the open page.
// The parameter edits themselves are the pages' own (ppparameteredits.cpp).
#include "postprocessing/ppchaineditor.h"

#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>

void HDRPPChainEditor::sliderButtonPressed()
{
    // Only a texture button of the open page names a slider; any other caller has nothing to play.
    int r = -1;
    int sliderIndex = -1;
    // sender() is valid only while a signal is being delivered, so a plain call of this method
    // finds no slider.
    HDRSlider* slider = m_pPages->TextureSliderOf(sender(), &sliderIndex);
    m_pPages->CurrentPage(&r);
    if (!slider)
        return;
    PPChain::IHost& host = PPChain::Host();
    // Declining returns before any engine setting has been changed.
    if (!host.IsPreviewBufferMode()) {
        if (!host.Ask(m_parts.dock, QCoreApplication::translate("HDRPostProcessingDockWidget", "Titel Echtzeit-Wiedergabe"),
                      QCoreApplication::translate("HDRPostProcessingDockWidget", "Message Echtzeit-Wiedergabe nur im Preview Mode")))
            return;
        host.TogglePreviewModeButton();
    }
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue("m_iAnimModeUsed", 1);

    const float keptRate = MP_UI_GetKernelSampleRate();
    const float keptExponent = MP_UI_GetKernelExponent();
    MP_UI_SetKernelSampleRate(0.45f);
    // The exponent is only raised: 2 becomes 3.5, while 5 stays.
    if (keptExponent < 3.5f)
        MP_UI_SetKernelExponent(3.5f);

    // The document counts as changed.
    if (window) {
        window->EnableSaveProjectAction();
        if (window->IncrementChangeCounter() > 2) {
            if (Services::ITimeline* timeline = Services::Timeline())
                timeline->SetAllUnselected();
        }
        window->UpdateWindowTitle();
    }

    QCoreApplication::processEvents();
    MP_UI_SetAnimMode(1);
    // Cleared after the waiting events were handled, so that a key pressed before the start does
    // not cancel the playback.
    MP_UI_SetKeyPressedMode(0);

    {
        const float vStart = slider->GetValueF();
        float v = vStart;
        double t = 0.0;
        // 1500 steps of 1/750 add 2 to v, one full trip. From 0.3 the slider reaches 1 after 525
        // steps, 0 after 1275 and 0.3 again at the end.
        for (int f = 0; f < 1500; ++f) {
            QCoreApplication::processEvents();
            const bool cancelled = MP_UI_GetKeyPressedMode() != 0;
            // Jumping to the last index makes this pass the final one, so that a stop also runs
            // the restoring steps.
            if (cancelled || MP_UI_GetAnimMode() == 0)
                f = 1499;
            const bool last = f == 1499;
            v += 1.0f / 750.0f;
            // Folds the growing v back into the slider's range: 1.4 gives 0.6 on the way down, 2.2
            // gives 0.2 on the way up.
            const float p = v <= 1.0f ? v : v <= 2.0f ? 2.0f - v : v <= 3.0f ? v - 2.0f : v;
            slider->SetValueF(p);
            if (last) {
                // Restored before the final computation, which thus uses the normal settings. A
                // cancelling key leaves the slider where it stands.
                MP_UI_SetKernelSampleRate(keptRate);
                MP_UI_SetKernelExponent(keptExponent);
                MP_UI_SetAnimMode(0);
                if (!cancelled)
                    slider->SetValueF(vStart);
                QCoreApplication::processEvents();
            }
            // After a slow frame the slider moves on without computing: t = 10 skips two passes
            // (6.5, then 3). The last pass is not skipped.
            if (!(t < 3.5) && !last) {
                t -= 3.5;
                continue;
            }
            const double start = MP_UI_GetActualTime();
            // Looked up anew in each pass, since handled events may have changed the chain.
            if (SOperator* entry = EntryAt(r)) {
                const int i = HDRPPParameterPages::ParameterOfKind(*entry, eSLIDER, sliderIndex);
                if (i >= 0)
                    entry->aParameters[i].pfValues[0] = slider->GetValueF();
                if (List()->item(r)->checkState() == Qt::Checked) {
                    m_pCurrentPostProcessing->m_bUpdateNeeded = true;
                    m_pCurrentPostProcessing->m_bKeepPresetTile = true;
                    emit updateCurrentPostProcessing();
                }
            }
            // The signal is connected directly, so the time includes the recomputation.
            t = MP_UI_CalcTimeDifference(start);
            MP_UI_SetAnimModeFrameTime(float(t));
            const float span = float(slider->maximum() - slider->minimum());
            // With a range of -100 to 100, a value of 0.75 shows 50.
            const int n = int(float(slider->minimum()) + span * slider->GetValueF());
            host.SetPreviewDisplayText(slider->GetName() + QString(" %1").arg(n) + slider->GetUnit());
        }
    }
    MP_UI_SetKernelSampleRate(keptRate);
    MP_UI_SetKernelExponent(keptExponent);
}
