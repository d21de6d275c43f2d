// The dock's variant browser of the blend mode of the selected operator's page
// (combovariants.cpp runs it; the film types' browser is the film-type area's).
// The browser's picture of the current result, written to a file (no caller in
// this edition).
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "postprocessing/combovariants.h"
#include "widgets/GUI_Controls.h"

// The browser button of the selected operator's page browses its blend mode, the
// page's first combo box.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int k = m_pPages->CurrentPage(nullptr);
    if (k < 0 || m_pPages->Set(k).apComboBoxes.isEmpty())
        return;
    GUI::CComboBox* combo = m_pPages->Set(k).apComboBoxes[0];
    RunComboVariants(combo, [this, combo](int index) {
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(index);
        }
        m_pPages->TakeWidgetValue(combo, false);
    });
}

void HDRPostProcessingDockWidget::RunComboVariants(QComboBox* combo, const std::function<void(int)>& select)
{
    ComboVariants::Run(combo, select, [this] { UpdatePostProcessing(true, true); });
}

bool HDRPostProcessingDockWidget::SaveBrowserImage(const QString& path) { return ComboVariants::SaveResultImage(path); }
