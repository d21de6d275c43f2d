// The actions around the batch dialog's modal use: what its showing saves,
// neutralises and starts, what leaving it restores, the reset to defaults, the
// closing, the folder choice, the settings slots and the hand-off to the RAW
// development window.
#include "batch/hdrbatchwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdio>

#include "app/options.h"
#include "batch/batchhost.h"
#include "batch/batchrun.h"
#include "batch/sourcepathtrigger.h"
#include "engine/MP_calc.h"
#include "widgets/GUI_Controls.h"
#include "widgets/kithost.h"

namespace {
const char* const kDashes = "--------------------------------------------------------------";
} // namespace

// ---- Show, leave, defaults, closing ---------------------------------------------------

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    // The base takes the info dock's text, now the dialog's own, into the info column.
    HDRInfoDialog::showEvent(event);
    if (!Kit::ViewHost() && InfoBrowser())
        InfoBrowser()->setHtml(InfoText());
}

QString HDRBatchWindow::InfoText() const
{
    return tr(m_iWindowMode == BatchWindowMode::eBatchProcessing ? BATCH_INFO_KEY : BROWSER_INFO_KEY);
}

void HDRBatchWindow::DoShowBatchWindowActions()
{
    std::printf("%s\nHDRBatchWindow::DoShowBatchWindowActions()\n", kDashes);
    COptions* options = COptions::getInstancePtr();
    m_bPreviewBufferAtShow = options && options->m_bPreviewBuffer;
    MP_UI_SetIsBatchMode(1);
    if (options)
        options->m_bPreviewBuffer = true;
    m_iSavedStructureType = m_pHost ? m_pHost->StructureType() : 0;
    if (m_pHost)
        m_pHost->SetStructureType(0);
    m_iSavedShowExecuteKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    MP_UI_SetTonemappingMultipleMode(0);
    // The interface style of this moment, its colour codes replaced by the main window.
    setStyleSheet(Kit::ReplaceStyleSheetCodes(QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }")));
    m_Hover.label->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }")));
    if (Kit::IViewHost* views = Kit::ViewHost()) {
        m_strSavedInfoText = views->InfoDockHtml();
        views->UpdateInfoText(InfoText());
    }
    FillPresetComboBox();
    defaultClicked();
    const QString start = StartFolder();
    if (!start.isEmpty()) {
        m_pSourcePathEdit->setText(start);
        m_pSourceTrigger->Commit();
    }
    m_SeriesToOpen.clear();
    m_FilesToOpen.clear();
    m_iSavedPanoramaMode = MP_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    MP_UI_SetPanoramaMode(0);
    FillFormatComboBox();
    SetResortOptionsVisible();
}

QString HDRBatchWindow::StartFolder()
{
    QString candidate;
    if (m_pHost && m_pHost->AutoLoadLastFolder() && m_iWindowMode == BatchWindowMode::eImageDataBrowser) {
        candidate = m_pHost->RememberedFolder();
        if (!m_pHost->SeriesFolder().isEmpty())
            candidate = m_pHost->SingleFolder();
    }
    // A dropped folder wins, once.
    if (!m_strDragDropFolder.isEmpty()) {
        candidate = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    return candidate;
}

void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    if (MP_UI_GetIsBatchMode() == 0)
        return;
    std::printf("%s\nHDRBatchWindow::DoLeaveBatchWindowActions()\n", kDashes);
    MP_UI_SetShowExecuteKernelOutput(m_iSavedShowExecuteKernelOutput);
    MP_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    if (m_pHost)
        m_pHost->SetStructureType(m_iSavedStructureType);
    MP_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    MP_UI_SetIsBatchMode(0);
}

void HDRBatchWindow::defaultClicked()
{
    m_pSourcePathEdit->clear();
    SourceTextChanged();
    m_pRecursiveCheckBox->setChecked(m_pHost && m_pHost->RecursiveByDefault());
    m_pMatchModeComboBox->setCurrentIndex(1);
    s_uiNumExposuresPerSeries = 1;
    m_pTargetPathEdit->clear();
    m_pTargetFormatComboBox->setCurrentIndex(1);
    ResetOperator();
    int calculated = 0;
    if (m_pHost) {
        const QVector<IBatchHost::SPresetTile> tiles = m_pHost->PresetTiles();
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i].calculated)
                calculated = i;
    }
    m_pPresetComboBox->setCurrentIndex(calculated);
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(ChooseFoldersText());
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    m_pDenoiseAutomatikCheckBox->setChecked(true);
    SetDeNoiseAutomatikVisibleStates();
    s_bDenoiseAutomatikChecked = true;
    m_pDenoiseStrengthComboBox->setCurrentIndex(1);
    s_iDenoiseAutomatikComboBoxIndex = 1;
    SetResortOptionsVisible();
    m_bStartRequested = false;
}

void HDRBatchWindow::ResetOperator()
{
    QSignalBlocker block(m_pOperatorComboBox);
    const QString current = m_pHost ? m_pHost->CurrentOperator() : QString();
    m_pOperatorComboBox->setCurrentIndex(
        current.isEmpty() ? -1 : m_pOperatorComboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (m_pHost && m_pOperatorComboBox->currentIndex() >= 0)
        m_pHost->SelectOperator(m_pOperatorComboBox->currentText());
}

void HDRBatchWindow::cancelClicked() { close(); }

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    // The progress window is modal during a run; a close from elsewhere waits for its end.
    if (m_pRun) {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    HDRInfoDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    if (m_pRun)
        return;
    DoLeaveBatchWindowActions();
    HDRInfoDialog::reject();
}

void HDRBatchWindow::done(int r)
{
    DoLeaveBatchWindowActions();
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->UpdateInfoText(m_strSavedInfoText);
    defaultClicked();
    MP_UI_SetAnimCount(0);
    // The flag is given back as it was found, not switched off.
    if (COptions* options = COptions::getInstancePtr())
        options->m_bPreviewBuffer = m_bPreviewBufferAtShow;
    HDRInfoDialog::done(r);
}

void HDRBatchWindow::prepare()
{
    // The RAW window keeps the info text of its own opening; the dialog's is kept here.
    m_strRememberedInfoText = m_strSavedInfoText;
    if (m_pHost)
        m_pHost->ShowRawDevelopment();
}

void HDRBatchWindow::rawDevelopmentClosed()
{
    if (!isVisible())
        return;
    m_strSavedInfoText = m_strRememberedInfoText;
    // The dialog shows the help itself; the dock the RAW window gave back goes again.
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->SetInfoDockVisible(false);
    Kit::IMainWindowHost* host = Kit::MainWindowHost();
    const bool shown = host && host->IsShowInfoActChecked();
    if (InfoButton() && InfoButton()->isChecked() != shown) {
        InfoButton()->setChecked(shown);
        InfoBrowser()->setVisible(shown);
        Resize(false);
    }
}

// ---- Folders and settings -------------------------------------------------------------

QString HDRBatchWindow::ChooseFolder(const QString& title, const QString& current, const QString& fixed)
{
    // The field's folder, else the one chosen last, else the options' fixed folder.
    QString start = current;
    if (start.isEmpty() && m_pHost)
        start = fixed.isEmpty() ? m_pHost->RememberedFolder() : fixed;
    const QString folder = QFileDialog::getExistingDirectory(this, title, start, QFileDialog::ShowDirsOnly);
    // With a fixed folder in the options the choice is not remembered.
    if (!folder.isEmpty() && m_pHost && fixed.isEmpty())
        m_pHost->RememberFolder(folder);
    return folder;
}

void HDRBatchWindow::selectSource()
{
    const QString folder = ChooseFolder(tr("Quellpfad auswählen"), m_pSourcePathEdit->text(),
                                        m_pHost ? m_pHost->SeriesFolder() : QString());
    if (folder.isEmpty())
        return;
    // Chosen again, the same folder is scanned again.
    m_strSourcePath.clear();
    m_pSourcePathEdit->setText(folder);
    m_pSourceTrigger->Commit();
}

void HDRBatchWindow::selectTarget()
{
    const QString folder = ChooseFolder(tr("Zielpfad auswählen"), m_pTargetPathEdit->text(),
                                        m_pHost ? m_pHost->ResultsFolder() : QString());
    if (folder.isEmpty())
        return;
    m_pTargetPathEdit->clear();
    m_pTargetPathEdit->setText(folder);
}

void HDRBatchWindow::denoiseAutomatikClicked()
{
    SetDeNoiseAutomatikVisibleStates();
    s_bDenoiseAutomatikChecked = m_pDenoiseAutomatikCheckBox->isChecked();
    SettingChanged(true);
}

void HDRBatchWindow::deNoiseAutoComboBoxChanged(int index)
{
    s_iDenoiseAutomatikComboBoxIndex = index;
    SettingChanged(true);
}

void HDRBatchWindow::operatorSelected(int)
{
    if (m_pHost && m_pHost->OperatorNames().contains(m_pOperatorComboBox->currentText()))
        m_pHost->SelectOperator(m_pOperatorComboBox->currentText());
    SettingChanged(true);
}

void HDRBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

// The image optimiser of the post-processing dock has no buttons to switch in this edition.
void HDRBatchWindow::optimizerModeClicked() {}

void HDRBatchWindow::presetSelected(int)
{
    s_uiCurrentPPPresetIdx = m_pPresetComboBox->currentData().toUInt();
    SettingChanged(false);
}

void HDRBatchWindow::recursiveClicked() { reloadClicked(); }
void HDRBatchWindow::extensionSelected(int) { reloadClicked(); }

void HDRBatchWindow::matchModeSelected(int)
{
    s_uiNumExposuresPerSeries = m_pMatchModeComboBox->currentData().toUInt();
    reloadClicked();
}

void HDRBatchWindow::filterTextChanged()
{
    if (m_pTextFilterEdit->text() == m_strFilterText)
        return;
    m_strFilterText = m_pTextFilterEdit->text();
    reloadClicked();
}

void HDRBatchWindow::resetFilterClicked()
{
    m_pTextFilterEdit->clear();
    filterTextChanged();
}

void HDRBatchWindow::reloadClicked()
{
    stopImageLoading();
    clearBatchExposures();
    startImageLoading();
}
