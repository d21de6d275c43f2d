// The batch dialog's scan, series list and run: the source folder handed to the
// scanner, one row per series, the job list taken at start and the controls
// held disabled until the run has ended.
#include "batch/hdrbatchwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "batch/batchhost.h"
#include "batch/batchrun.h"
#include "batch/batchscanner.h"
#include "batch/batchseriesprocessor.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchpreviewsthread.h"
#include "batch/sourcepathtrigger.h"
#include "model/exposurebatch.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"
#include "widgets/GUI_Controls.h"

namespace {
// Accepts only the absolute path of an existing folder. A relative path is refused even if it
// exists, so the result does not depend on the working directory.
bool IsValidFolder(const QString& text)
{
    const QFileInfo info(text);
    return !text.isEmpty() && info.isAbsolute() && info.isDir();
}

// Index 1 and any index without a case of its own, such as the -1 of a combo box with nothing
// selected, give the even level.
IsoLadder::ELevel LevelOfIndex(int index)
{
    switch (index) {
    case 0: return IsoLadder::eLevelSoft;
    case 2: return IsoLadder::eLevelGrainy;
    default: return IsoLadder::eLevelEven;
    }
}
} // namespace

// ---- Scan -------------------------------------------------------------------------------

void HDRBatchWindow::SourceTextChanged()
{
    // Whatever the field now says, a scan of the former text is over.
    if (IsValidFolder(m_pSourcePathEdit->text()) && QDir(m_pSourcePathEdit->text()) == QDir(m_strSourcePath))
        return;
    // The scan stops before the list is emptied, so it cannot add series to a list that has just
    // been cleared.
    stopImageLoading();
    // An empty path also turns startImageLoading into a no-op and lets SourceFolderChosen accept
    // the same folder again.
    m_strSourcePath.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(ChooseFoldersText());
}

// A folder already being shown is not scanned twice. selectSource empties m_strSourcePath
// beforehand, which is how choosing the same folder again gets past this check.
void HDRBatchWindow::SourceFolderChosen(const QString& folder)
{
    if (!IsValidFolder(folder) || folder == m_strSourcePath)
        return;
    m_strSourcePath = folder;
    startImageLoading();
}

void HDRBatchWindow::startImageLoading()
{
    // reloadClicked comes here after every filter change, also while no folder is chosen; there is
    // nothing to scan then.
    if (m_strSourcePath.isEmpty())
        return;
    CBatchScanner::SSettings settings;
    settings.folder = m_strSourcePath;
    settings.recursive = m_pRecursiveCheckBox->isChecked();
    settings.mask = m_pExtensionComboBox->currentData().toInt();
    settings.textFilter = m_pTextFilterEdit->text();
    settings.grouping = int(s_uiNumExposuresPerSeries);
    // The rows show the series the new scan replaces: they go first.
    clearBatchExposures();
    // Start comes after clearBatchExposures, because that call also clears the scanner.
    m_pScanner->Start(settings);
}

void HDRBatchWindow::stopImageLoading() { m_pScanner->Stop(); }

void HDRBatchWindow::clearBatchExposures()
{
    // The previews read the series: their run ends before the rows go.
    stopPreviewCalculation();
    // The rows were given the addresses of the scanner's series, so they are deleted before
    // m_pScanner->Clear().
    for (QWidget* row : m_SeriesRows)
        delete row;
    m_SeriesRows.clear();
    m_pScanner->Clear();
    m_pImagesGroupBox->setTitle(m_strImagesTitle);
    m_pProgressBar->setValue(0);
    ClearCut();
    m_Hover.Clear();
}

void HDRBatchWindow::SeriesAdded(int)
{
    // During the scan the title counts the series in the scanner's list. ScanFinished replaces
    // this number with the count of enabled rows.
    m_pImagesGroupBox->setTitle(m_strImagesTitle + ": " + QString::number(m_pScanner->Series().size()));
}

void HDRBatchWindow::ScanFinished()
{
    // The rows are rebuilt from the complete list, so the preview run that may still count the old
    // ones is ended first.
    stopPreviewCalculation();
    for (QWidget* row : m_SeriesRows)
        delete row;
    m_SeriesRows.clear();
    // Rows are added in list order, which makes the position in m_SeriesRows equal to the series
    // index. SeriesWidget, removeBatchExposure and the preview run rely on that.
    for (int i = 0; i < int(m_pScanner->Series().size()); ++i)
        AddSeriesRow(i);
    UpdateImagesTitle();
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::AddSeriesRow(int i)
{
    // The row works on the scanner's own series object, not on a copy.
    SBatchSeries& series = *m_pScanner->Series()[size_t(i)];
    auto* row = new HDRBatchExposureWidget(m_iWindowMode, m_pSeriesContainer);
    row->setObjectName("batch_series_row");
    // eventFilter reads this property to learn which series was double-clicked.
    row->setProperty("series", i);
    row->installEventFilter(this);
    row->SetHoverPreview(&m_Hover);
    row->SetSeries(&series);
    // Set before toggled is connected, so filling in the row does not write back to the series.
    row->setChecked(series.checked);
    row->setEnabled(series.enabled);
    row->m_bReady = true;
    // The lambda holds the index rather than the series, so it is checked against the list as it
    // is at the time of the click.
    connect(row, &QGroupBox::toggled, this, [this, i](bool on) {
        if (i < int(m_pScanner->Series().size()))
            m_pScanner->Series()[size_t(i)]->checked = on;
    });
    connect(row, &HDRBatchExposureWidget::openSeriesAsProject, this, [this, i] { OpenSeries(i); });
    // Removing takes nothing out of either list: the row is unchecked and greyed. The indices
    // captured by the other rows therefore stay valid.
    connect(row, &HDRBatchExposureWidget::removeSeries, this, [this, i, row] {
        // Unchecked, the row's series leaves the run too.
        row->setChecked(false);
        // toggled is emitted only when the check mark changes, so the series is also unmarked
        // directly.
        if (i < int(m_pScanner->Series().size()))
            m_pScanner->Series()[size_t(i)]->checked = false;
        removeBatchExposure(quint32(i));
        UpdateImagesTitle();
    });
    connect(row, &HDRBatchExposureWidget::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries);
    connect(row, &HDRBatchExposureWidget::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure);
    connect(row, &HDRBatchExposureWidget::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure);
    connect(row, &HDRBatchExposureWidget::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure);
    // Each later series is shown above the earlier ones.
    m_pSeriesLayout->insertWidget(0, row);
    // Shown at once: a hidden row computes no preview.
    row->show();
    // The vector keeps scan order while the layout shows the reverse: after series 0, 1 and 2 the
    // screen reads 2, 1, 0 from the top, yet m_SeriesRows[0] is still series 0.
    m_SeriesRows.append(row);
}

void HDRBatchWindow::UpdateImagesTitle()
{
    m_pImagesGroupBox->setTitle(m_strImagesTitle + ": " + QString::number(NumVisibleSeries()));
}

// Returns null for an index out of range and for an empty slot, so callers test the result before
// using it.
HDRBatchExposureWidget* HDRBatchWindow::SeriesWidget(int index) const
{
    return index >= 0 && index < m_SeriesRows.size() ? qobject_cast<HDRBatchExposureWidget*>(m_SeriesRows[index])
                                                     : nullptr;
}

// ---- Previews ---------------------------------------------------------------------------

void HDRBatchWindow::startPreviewCalculation(int indexA, int indexB, bool recalculateHDR)
{
    // ScanFinished starts the previews once the list is complete.
    if (m_pScanner->IsLoading())
        return;
    m_bPreviewRecalculateHDR = recalculateHDR;
    // Without rows no thread is started. The state a finished run would leave is set here
    // directly, except that a waiting start is dropped, since there is nothing to compute.
    if (m_SeriesRows.isEmpty()) {
        stopPreviewCalculation();
        // The scan's own line counts the files it left out; it stays.
        const QString status = m_pScanner->Status();
        m_pStatusLabel->setText(status.isEmpty() ? CBatchScanner::NoImagesText() : status);
        m_pProgressBar->setValue(0);
        // Has to follow stopPreviewCalculation, which sets the flag to false.
        m_bPreviewsReady = true;
        m_bStartRequested = false;
        // startClicked may have disabled and relabelled the button while it waited for the scan.
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        return;
    }
    // Stopping resets both preview indices to -1, so the new ones are stored only afterwards.
    stopPreviewCalculation();
    m_iPreviewIndexA = indexA;
    m_iPreviewIndexB = indexB;
    // The choice of this moment: a later change starts a new run with its own.
    m_pPreviewProcessor = MakeProcessor(false);
    m_pStatusLabel->setText(tr("Previews der gefundenen Bilder werden erzeugt..."));
    m_pPreviewsThread = new HDRBatchPreviewsThread(unsigned(m_SeriesRows.size()), this);
    // The queued connection runs the slot in the dialog's thread, where the rows may be touched,
    // and leaves sender() to tell one preview run from another.
    connect(m_pPreviewsThread, &HDRBatchPreviewsThread::calculatePreview, this, &HDRBatchWindow::calculatePreview,
            Qt::QueuedConnection);
    connect(m_pPreviewsThread, &QThread::finished, this, &HDRBatchWindow::previewsThreadFinished,
            Qt::QueuedConnection);
    m_pPreviewsThread->start();
}

void HDRBatchWindow::stopPreviewCalculation()
{
    // Cleared even when no thread exists: from here on startClicked waits until a new preview run
    // has ended.
    m_bPreviewsReady = false;
    if (m_pPreviewsThread) {
        m_pPreviewsThread->Stop();
        // Deleted from the event loop: this may run inside the thread's own finished() slot.
        m_pPreviewsThread->deleteLater();
        // With the pointer gone, signals of this thread still in the queue fail the sender check
        // in calculatePreview and previewsThreadFinished.
        m_pPreviewsThread = nullptr;
    }
    m_iPreviewIndexA = m_iPreviewIndexB = -1;
}

void HDRBatchWindow::calculatePreview(quint32 index)
{
    // A signal of a run already stopped is dropped: its series may be gone, or a
    // batch run may hold the working buffer.
    if (!m_pPreviewsThread || sender() != m_pPreviewsThread || m_pRun)
        return;
    const int i = int(index);
    // Two indices of -1 mean every row; otherwise only the one or two named rows are computed,
    // though the thread still counts through all of them.
    const bool all = m_iPreviewIndexA == -1 && m_iPreviewIndexB == -1;
    if ((all || i == m_iPreviewIndexA || i == m_iPreviewIndexB) && m_pPreviewProcessor)
        if (HDRBatchExposureWidget* row = SeriesWidget(i))
            row->CalculatePreview(*m_pPreviewProcessor);
    // Previews fill the last fifth of the bar. With a maximum of 100 and four rows, index 0 gives
    // about 85 and index 1 about 90.
    const int maximum = m_pProgressBar->maximum();
    m_pProgressBar->setValue(int(float(maximum) * 0.19999999f * float(i + 1) / float(m_SeriesRows.size()) +
                                 float(maximum) * 0.8f));
}

void HDRBatchWindow::previewsThreadFinished()
{
    if (!m_pPreviewsThread || sender() != m_pPreviewsThread)
        return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    m_iPreviewIndexA = m_iPreviewIndexB = -1;
    // The scan's own line, which counts the files it left out, stays in front.
    const QString end = m_iWindowMode == BatchWindowMode::eBatchProcessing ? tr("Bilder anpassen oder Berechnung starten")
                                           : tr("Bildersuche abgeschlossen");
    m_pStatusLabel->setText(m_pScanner->Status().isEmpty() ? end : m_pScanner->Status() + " - " + end);
    m_bPreviewsReady = true;
    // Start was pressed while the scan or the previews were still going; the run follows now.
    if (m_bStartRequested)
        startBatchProcess();
}

void HDRBatchWindow::SettingChanged(bool recalculateHDR)
{
    // Only shown series are computed again; during a scan or a run nothing is.
    if (m_SeriesRows.isEmpty() || m_pRun || m_pScanner->IsLoading())
        return;
    // The flag tells whether the merge has to be repeated: a new preset passes false, the denoise
    // settings and the operator pass true.
    startPreviewCalculation(-1, -1, recalculateHDR);
}

// Counts enabled rows whether checked or not. isEnabled is also false under a disabled parent, so
// the number is meaningful only while the list's surroundings are enabled.
int HDRBatchWindow::NumVisibleSeries() const
{
    int n = 0;
    for (QWidget* row : m_SeriesRows)
        n += row && row->isEnabled() ? 1 : 0;
    return n;
}

bool HDRBatchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // In the browser a double click on a series opens it as the document.
    if (event->type() == QEvent::MouseButtonDblClick && m_iWindowMode != BatchWindowMode::eBatchProcessing) {
        const QVariant index = watched->property("series");
        // Objects without the property yield an invalid value, and their event goes on to the base
        // class.
        if (index.isValid()) {
            OpenSeries(index.toInt());
            return true;
        }
    }
    return HDRInfoDialog::eventFilter(watched, event);
}

void HDRBatchWindow::OpenSeries(int index)
{
    const BatchSeriesList& list = m_pScanner->Series();
    if (index < 0 || index >= int(list.size()) || m_pScanner->IsLoading())
        return;
    // The paths are copied as text, because done() resets the dialog through defaultClicked, which
    // clears the series.
    QStringList paths;
    for (const CExposureBatch* photo : list[size_t(index)]->photos)
        paths << photo->m_strFilePath;
    m_SeriesToOpen = paths;
    // Closed from the event loop: the row that got the click is deleted by the closing.
    QTimer::singleShot(5, this, [this] { close(); });
}

// ---- Run --------------------------------------------------------------------------------

void HDRBatchWindow::startClicked()
{
    // A click is ignored during a run and while an earlier one is still waiting for the previews.
    if (m_pRun || m_bStartRequested)
        return;
    // Asks for a folder when none is set, or when a finished scan has left no enabled row.
    if (m_strSourcePath.isEmpty() || (!m_pScanner->IsLoading() && NumVisibleSeries() == 0)) {
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    }
    // Both folders are settled before the request is noted, so a cancelled choice leaves no start
    // pending.
    if (!IsValidFolder(m_pTargetPathEdit->text())) {
        selectTarget();
        if (!IsValidFolder(m_pTargetPathEdit->text()))
            return;
    }
    // Stays set during the run; defaultClicked clears it when the run has ended.
    m_bStartRequested = true;
    if (m_pScanner->IsLoading() || !m_bPreviewsReady) {
        // The run begins once the scan and its previews have ended, once.
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

// Copies everything into plain values, so the job does not refer to the rows, the photos or the
// controls.
SBatchJob HDRBatchWindow::TakeJob() const
{
    SBatchJob job;
    const BatchSeriesList& list = m_pScanner->Series();
    for (int i = 0; i < int(list.size()); ++i) {
        const SBatchSeries& s = *list[size_t(i)];
        SBatchSeriesJob series;
        series.index = i;
        // A series that is left out stays in the job as unchecked. With series 1 of three greyed,
        // the job holds true, false, true, and its positions still match the rows.
        series.checked = s.enabled && s.checked && !s.photos.isEmpty();
        series.title = s.Title();
        for (const CExposureBatch* photo : s.photos)
            series.paths << photo->m_strFilePath;
        if (!s.photos.isEmpty()) {
            // The master the preview's merge elected, else the first photo.
            const CExposureBatch* master = s.photos.first();
            // If several photos carry the mark, the last one wins.
            for (const CExposureBatch* photo : s.photos)
                if (photo->m_bMaster)
                    master = photo;
            series.masterPath = master->m_strFilePath;
            series.dpiX = series.dpiY = master->m_iDestDPIValue;
        }
        job.series.append(series);
    }
    job.ending = m_pTargetFormatComboBox->currentData().toString();
    job.target = QDir(m_pTargetPathEdit->text()).absolutePath();
    job.hdrMode = m_iHDRMode;
    for (const CBatchLoader::SDropped& d : m_pScanner->Dropped())
        job.droppedLines << QDir::toNativeSeparators(d.path) + ": " + d.reason;
    return job;
}

// Reads the controls as they are at the call. Previews ask for no writer, so their processor gets
// no saver.
std::unique_ptr<CBatchSeriesProcessor> HDRBatchWindow::MakeProcessor(bool withWriter) const
{
    CBatchSeriesProcessor::SSettings settings;
    settings.automatic = m_pDenoiseAutomatikCheckBox->isChecked();
    settings.level = LevelOfIndex(m_pDenoiseStrengthComboBox->currentIndex());
    float weights[3] = {};
    // Without options, or if they supply no weights, the processor's own default remains.
    if (Services::Options() && Services::Options()->LuminanceWeights(weights))
        settings.luminanceWeights = std::array<float, 3>{weights[0], weights[1], weights[2]};
    if (m_pHost) {
        // Automatic mode takes the set of ISO presets, manual mode the single preset chosen in the
        // combo box.
        if (settings.automatic)
            settings.isoPresets = m_pHost->IsoPresetCopies();
        else
            settings.preset = m_pHost->PresetCopy(int(s_uiCurrentPPPresetIdx));
        if (withWriter) {
            settings.saver = m_pHost->Saver();
            settings.floatSaver = m_pHost->FloatSaver();
        }
    }
    return std::make_unique<CBatchSeriesProcessor>(std::move(settings));
}

void HDRBatchWindow::startBatchProcess()
{
    if (m_pRun)
        return;
    // The preview thread is stopped before its processor is released and before the batch run
    // starts.
    stopPreviewCalculation();
    m_pPreviewProcessor.reset();
    m_pProcessor = MakeProcessor(true);
    // The run gets a bare pointer; m_pProcessor keeps ownership and has to outlive the run.
    m_pRun = new CBatchRun(TakeJob(), m_pProcessor.get(), Sorting(), this);
    connect(m_pRun, &CBatchRun::removeSeries, this, &HDRBatchWindow::removeBatchExposure);
    // Queued, because the slot deletes the run and must not do so while the run is still emitting.
    connect(m_pRun, &CBatchRun::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    SetControlsEnabled(false);
    m_pRun->Start();
}

void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    // A series the run has passed stays in the list, greyed.
    if (int(index) < m_SeriesRows.size() && m_SeriesRows[int(index)]) {
        if (m_SeriesRows[int(index)] == m_pCutRow.data())
            ClearCut();
        // The hover preview is dropped as well, so it does not go on showing a picture of the
        // greyed row.
        m_Hover.Clear();
        m_SeriesRows[int(index)]->setEnabled(false);
    }
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pRun)
        return;
    // The lines are taken over before the run that holds them is deleted. The processor goes last,
    // since the run points to it.
    m_LastRunLines = m_pRun->Lines();
    delete m_pRun;
    m_pRun = nullptr;
    m_pProcessor.reset();
    SetControlsEnabled(true);
    // Empties both folders, which also clears the series list through SourceTextChanged.
    defaultClicked();
}

// Disabling a group box disables its contents too. Cancel is among the controls, and closeEvent
// and reject refuse to close during a run as well.
void HDRBatchWindow::SetControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSourceGroupBox, m_pTargetGroupBox, m_pFilterGroupBox,
                                                      m_pProcessingGroupBox, m_pImagesGroupBox, m_pDefaultButton,
                                                      m_pCancelButton, m_pStartButton})
        w->setEnabled(enabled);
}
