// The batch dialog: a source folder scanned into series, shown as a list, and
// either processed into a target folder (window mode 0, batch processing) or
// browsed to choose one series to open (mode 1, the image-data browser). The
// scan, the run and the series work live in their own classes; the dialog
// holds the controls, takes the job list from them at start and keeps them
// disabled until the run has ended. Like the other dialogs of its family it
// has the info column with the help button and the dialog's own info text.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "batch/batchwindowmode.h"
#include "batch/hdrbatchexposurewidget.h"
#include "widgets/hdrdialogs.h"

class CBatchRun;
class CBatchScanner;
class CBatchSeriesProcessor;
class CSourcePathTrigger;
class HDRBatchPreviewsThread;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class IBatchHost;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct SBatchJob;
struct SBatchSorting;
namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI

class HDRBatchWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    // The main window's services; without a host a run has no presets and no writer.
    void SetHost(IBatchHost* host);

    // BatchWindowMode::eBatchProcessing, any other value the image-data browser;
    // set before every opening.
    void setWindowMode(int mode);
    // What the status line asks for while no valid source folder is chosen.
    QString ChooseFoldersText() const;
    // 0 normal output, non-zero 32-bit output; the format list follows at the next show.
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    // A folder dropped on the main window: the next show scans it, once.
    void setDragDropFolder(const QString& folder) { m_strDragDropFolder = folder; }
    void FillFormatComboBox();
    void SetDeNoiseAutomatikVisibleStates();
    // With file sorting checked its four option rows show in place of the output format.
    void SetResortOptionsVisible();
    // The translation keys of the dialog's info text in its two modes.
    static const char* const BATCH_INFO_KEY;
    static const char* const BROWSER_INFO_KEY;

    // The series chosen to open (its photos' paths), read by the main window after closing.
    QStringList m_SeriesToOpen;
    QStringList m_FilesToOpen;

    // Controls, for the main window's tests and the screenshot scripts.
    GUI::QLineEditExt* m_pSourcePathEdit = nullptr;
    GUI::QLineEditExt* m_pTargetPathEdit = nullptr;
    QPushButton* m_pSourcePathButton = nullptr;
    QPushButton* m_pTargetPathButton = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QLabel* m_pTargetFormatLabel = nullptr;
    GUI::CComboBox* m_pTargetFormatComboBox = nullptr;
    GUI::CComboBox* m_pExtensionComboBox = nullptr;
    GUI::QLineEditExt* m_pTextFilterEdit = nullptr;
    QPushButton* m_pResetTextFilterButton = nullptr;
    QCheckBox* m_pDenoiseAutomatikCheckBox = nullptr;
    QLabel* m_pDenoiseStrengthLabel = nullptr;
    GUI::CComboBox* m_pDenoiseStrengthComboBox = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QGroupBox* m_pSourceGroupBox = nullptr;
    QGroupBox* m_pFilterGroupBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pTargetGroupBox = nullptr;
    QGroupBox* m_pImagesGroupBox = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pSeriesContainer = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pCloseBrowserButton = nullptr;
    // Always hidden: the HDR operator, the panorama mode and the image optimiser.
    GUI::CComboBox* m_pOperatorComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    // File sorting (no control of this edition shows its check box).
    QLabel* m_pResortSpacerLabel = nullptr;
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pResortMaskLabel = nullptr;
    GUI::QLineEditExt* m_pResortMaskEdit = nullptr;
    QPushButton* m_pResortMaskResetButton = nullptr;
    QPushButton* m_pResortMaskDefaultButton = nullptr;
    QLabel* m_pDeleteOriginalsSpacerLabel = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QLabel* m_pSubfolderSpacerLabel = nullptr;
    QCheckBox* m_pSubfolderPerSequenceCheckBox = nullptr;

    CBatchScanner* Scanner() const { return m_pScanner; }
    CBatchRun* Run() const { return m_pRun; }
    // The series rows in list order (a row taken out by the run is null).
    const QVector<QWidget*>& SeriesRows() const { return m_SeriesRows; }
    HDRBatchExposureWidget* SeriesWidget(int index) const;
    // No preview run is pending: a start goes ahead at once.
    bool PreviewsReady() const { return m_bPreviewsReady; }
    HDRBatchPreviewsThread* PreviewsThread() const { return m_pPreviewsThread; }
    // Starts a preview run over the series (indexA, indexB; both -1: every series);
    // nothing while the folder is being loaded.
    void startPreviewCalculation(int indexA, int indexB, bool recalculateHDR);
    // Ends a preview run and waits for its thread.
    void stopPreviewCalculation();
    // The thumbnail under the mouse, shown at the size of its picture beside the list.
    QLabel* HoverPreviewLabel() const { return m_Hover.label; }
    // The photo cut for a paste: its row and thumbnail, null when nothing is cut.
    HDRBatchExposureWidget* CutRow() const { return m_pCutRow; }
    QLabel* CutLabel() const { return m_pCutLabel; }
    // What the last run reported (bad files, saves, progress), kept after it ended.
    const QStringList& LastRunLines() const { return m_LastRunLines; }

    // Choices the series computation reads.
    static unsigned int s_uiCurrentPPPresetIdx;
    static bool s_bDenoiseAutomatikChecked;
    static int s_iDenoiseAutomatikComboBoxIndex;
    static unsigned int s_uiNumExposuresPerSeries;

public slots:
    void selectSource();
    void selectTarget();
    // Shows the RAW development window, keeping the info text the dialog restores on closing.
    void prepare();
    void operatorSelected(int index);
    void denoiseAutomatikClicked();
    void deNoiseAutoComboBoxChanged(int index);
    void recursiveClicked();
    void resetFilterClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void matchModeSelected(int index);
    void presetSelected(int index);
    // Bulk edits of the series list (no control of this edition offers them).
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskResetButtonClicked();
    void resortMaskDefaultButtonClicked();
    void reloadClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 index);
    void calculatePreview(quint32 index);
    void previewsThreadFinished();
    void batchProcessFinished();
    // The RAW development window closed: the dialog's info column as it was.
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void done(int r) override;
    void reject() override;
    // Photo-level edits a row asks for (no menu offers them in this edition).
    void contextCreateNewSeries(_HDRExposureLabel* label);
    void contextMenuCutExposure(_HDRExposureLabel* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(_HDRExposureLabel* label);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSourceAndTarget(QVBoxLayout* column);
    void BuildResortRows(QVBoxLayout* target);
    void BuildFilter(QVBoxLayout* column);
    void BuildProcessing(QVBoxLayout* column);
    void BuildList(QVBoxLayout* column);
    void BuildButtons(QVBoxLayout* column);

    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void FillPresetComboBox();
    void FillOperatorComboBox();
    // The folder the show starts the scan in: the dropped one, or the last one used.
    QString StartFolder();
    // The dialog's own info text in its current mode.
    QString InfoText() const;
    // The operator list at the HDR operator panel's choice, which it then takes silently.
    void ResetOperator();
    SBatchSorting Sorting() const;
    // A change of the source text: anything but an existing absolute folder empties the list.
    void SourceTextChanged();
    void SourceFolderChosen(const QString& folder);
    void startImageLoading();
    void stopImageLoading();
    void clearBatchExposures();
    void ScanFinished();
    // A row for series `index` of the scanner's list, shown at the top.
    void AddSeriesRow(int index);
    // A row whose series an edit changed: thumbnails again, greyed when emptied.
    void RefreshRow(int index);
    void ClearCut();
    // Checks or unchecks every series still in the batch.
    void SetAllRowsChecked(bool checked);
    void UpdateImagesTitle();
    void SeriesAdded(int index);
    void startBatchProcess();
    SBatchJob TakeJob() const;
    // The denoise choice of this moment, as the run and the previews compute it.
    std::unique_ptr<CBatchSeriesProcessor> MakeProcessor(bool withWriter) const;
    // A setting that changes the result: the shown previews are computed again.
    void SettingChanged(bool recalculateHDR);
    void SetControlsEnabled(bool enabled);
    void OpenSeries(int index);
    QString ChooseFolder(const QString& title, const QString& current, const QString& fixed);
    int NumVisibleSeries() const;

    HDROperatorDockWidget* m_pHDROperatorDock;
    HDRPresetsDockWidget* m_pPresetsDock;
    IBatchHost* m_pHost = nullptr;
    CBatchScanner* m_pScanner = nullptr;
    CSourcePathTrigger* m_pSourceTrigger = nullptr;
    CBatchRun* m_pRun = nullptr;
    std::unique_ptr<CBatchSeriesProcessor> m_pProcessor;
    std::unique_ptr<CBatchSeriesProcessor> m_pPreviewProcessor;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsReady = false;
    int m_iPreviewIndexA = -1, m_iPreviewIndexB = -1;
    bool m_bPreviewRecalculateHDR = true;
    QVector<QWidget*> m_SeriesRows;
    SBatchHoverPreview m_Hover;
    QPointer<HDRBatchExposureWidget> m_pCutRow;
    QPointer<QLabel> m_pCutLabel;
    QStringList m_LastRunLines;

    QString m_strImagesTitle;
    QString m_strDragDropFolder;
    QString m_strSourcePath;
    QString m_strFilterText;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    bool m_bStartRequested = false;
    bool m_bPreviewBufferAtShow = false;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedShowExecuteKernelOutput = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    int m_iSavedStructureType = 0;
    // The info dock's text before the dialog showed its own, restored on closing.
    QString m_strSavedInfoText;
    // That text, kept while the RAW development window is open.
    QString m_strRememberedInfoText;
};
