// The batch dialog's scan, series list and run: the source folder handed to the
// scanner, one row per series, the job list taken at start and the controls
// held disabled until the run has ended.
#include "batch/hdrbatchwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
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
#include "batch/sourcepathtrigger.h"
#include "model/exposurebatch.h"
#include "pipeline/postprocessing.h"
#include "pipeline/services.h"
#include "widgets/GUI_Controls.h"

namespace {
bool IsValidFolder(const QString& text)
{
    const QFileInfo info(text);
    return !text.isEmpty() && info.isAbsolute() && info.isDir();
}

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
    stopImageLoading();
    m_strSourcePath.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::SourceFolderChosen(const QString& folder)
{
    if (!IsValidFolder(folder) || folder == m_strSourcePath)
        return;
    m_strSourcePath = folder;
    startImageLoading();
}

void HDRBatchWindow::startImageLoading()
{
    if (m_strSourcePath.isEmpty())
        return;
    CBatchScanner::SSettings settings;
    settings.folder = m_strSourcePath;
    settings.recursive = m_pRecursiveCheckBox->isChecked();
    settings.mask = m_pExtensionComboBox->currentData().toInt();
    settings.textFilter = m_pTextFilterEdit->text();
    settings.grouping = int(s_uiNumExposuresPerSeries);
    m_pProgressBar->setValue(0);
    m_pScanner->Start(settings);
}

void HDRBatchWindow::stopImageLoading() { m_pScanner->Stop(); }

void HDRBatchWindow::clearBatchExposures()
{
    for (QWidget* row : m_SeriesRows)
        delete row;
    m_SeriesRows.clear();
    m_pScanner->Clear();
    m_pImagesGroupBox->setTitle(m_strImagesTitle);
    m_pProgressBar->setValue(0);
}

void HDRBatchWindow::SeriesAdded(int)
{
    m_pImagesGroupBox->setTitle(m_strImagesTitle + ": " + QString::number(m_pScanner->Series().size()));
}

void HDRBatchWindow::ScanFinished()
{
    for (QWidget* row : m_SeriesRows)
        delete row;
    m_SeriesRows.clear();
    const BatchSeriesList& list = m_pScanner->Series();
    for (int i = 0; i < int(list.size()); ++i) {
        const SBatchSeries& series = *list[size_t(i)];
        auto* row = new QFrame(m_pSeriesContainer);
        row->setObjectName("batch_series_row");
        row->setProperty("series", i);
        row->installEventFilter(this);
        auto* layout = new QHBoxLayout(row);
        auto* check = new QCheckBox(series.Title(), row);
        check->setChecked(series.checked);
        check->setEnabled(series.enabled && m_iWindowMode == 0);
        connect(check, &QCheckBox::toggled, this, [this, i](bool on) {
            if (i < int(m_pScanner->Series().size()))
                m_pScanner->Series()[size_t(i)]->checked = on;
        });
        layout->addWidget(check);
        layout->addWidget(new QLabel(QString::number(series.photos.size()) + " " + tr("Bilder"), row));
        layout->addStretch();
        // Each later series is shown above the earlier ones.
        m_pSeriesLayout->insertWidget(0, row);
        m_SeriesRows.append(row);
    }
    m_pImagesGroupBox->setTitle(m_strImagesTitle + ": " + QString::number(NumVisibleSeries()));
    m_pProgressBar->setValue(100);
    // The scan's own line, which counts the files it left out, stays in front.
    const QString end = m_iWindowMode == 0 ? tr("Bilder anpassen oder Berechnung starten")
                                           : tr("Bildersuche abgeschlossen");
    m_pStatusLabel->setText(list.empty() ? m_pScanner->Status() : m_pScanner->Status() + " - " + end);
    if (m_bStartRequested)
        startBatchProcess();
}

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
    if (event->type() == QEvent::MouseButtonDblClick && m_iWindowMode != 0) {
        const QVariant index = watched->property("series");
        if (index.isValid()) {
            OpenSeries(index.toInt());
            return true;
        }
    }
    return HDRToolDialog::eventFilter(watched, event);
}

void HDRBatchWindow::OpenSeries(int index)
{
    const BatchSeriesList& list = m_pScanner->Series();
    if (index < 0 || index >= int(list.size()) || m_pScanner->IsLoading())
        return;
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
    if (m_pRun || m_bStartRequested)
        return;
    if (m_strSourcePath.isEmpty() || (!m_pScanner->IsLoading() && NumVisibleSeries() == 0)) {
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    }
    if (!IsValidFolder(m_pTargetPathEdit->text())) {
        selectTarget();
        if (!IsValidFolder(m_pTargetPathEdit->text()))
            return;
    }
    m_bStartRequested = true;
    if (m_pScanner->IsLoading()) {
        // The run begins once the scan has ended, once.
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    startBatchProcess();
}

SBatchJob HDRBatchWindow::TakeJob() const
{
    SBatchJob job;
    const BatchSeriesList& list = m_pScanner->Series();
    for (int i = 0; i < int(list.size()); ++i) {
        const SBatchSeries& s = *list[size_t(i)];
        SBatchSeriesJob series;
        series.index = i;
        series.checked = s.enabled && s.checked && !s.photos.isEmpty();
        series.title = s.Title();
        for (const CExposureBatch* photo : s.photos)
            series.paths << photo->m_strFilePath;
        if (!s.photos.isEmpty()) {
            series.masterPath = s.photos.first()->m_strFilePath;
            series.dpiX = series.dpiY = s.photos.first()->m_iDestDPIValue;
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

void HDRBatchWindow::startBatchProcess()
{
    if (m_pRun)
        return;
    CBatchSeriesProcessor::SSettings settings;
    settings.automatic = m_pDenoiseAutomatikCheckBox->isChecked();
    settings.level = LevelOfIndex(m_pDenoiseStrengthComboBox->currentIndex());
    float weights[3] = {};
    if (Services::Options() && Services::Options()->LuminanceWeights(weights))
        settings.luminanceWeights = std::array<float, 3>{weights[0], weights[1], weights[2]};
    if (m_pHost) {
        if (settings.automatic)
            settings.isoPresets = m_pHost->IsoPresetCopies();
        else
            settings.preset = m_pHost->PresetCopy(int(s_uiCurrentPPPresetIdx));
        settings.saver = m_pHost->Saver();
    }
    m_pProcessor = std::make_unique<CBatchSeriesProcessor>(std::move(settings));
    m_pRun = new CBatchRun(TakeJob(), m_pProcessor.get(), CBatchRun::SSorting(), this);
    connect(m_pRun, &CBatchRun::removeSeries, this, &HDRBatchWindow::removeBatchExposure);
    connect(m_pRun, &CBatchRun::finished, this, &HDRBatchWindow::batchProcessFinished, Qt::QueuedConnection);
    SetControlsEnabled(false);
    m_pRun->Start();
}

void HDRBatchWindow::removeBatchExposure(quint32 index)
{
    // A series the run has passed stays in the list, greyed.
    if (int(index) < m_SeriesRows.size() && m_SeriesRows[int(index)])
        m_SeriesRows[int(index)]->setEnabled(false);
}

void HDRBatchWindow::batchProcessFinished()
{
    if (!m_pRun)
        return;
    m_LastRunLines = m_pRun->Lines();
    delete m_pRun;
    m_pRun = nullptr;
    m_pProcessor.reset();
    SetControlsEnabled(true);
    defaultClicked();
}

void HDRBatchWindow::SetControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pSourceGroupBox, m_pTargetGroupBox, m_pFilterGroupBox,
                                                      m_pProcessingGroupBox, m_pImagesGroupBox, m_pDefaultButton,
                                                      m_pCancelButton, m_pStartButton})
        w->setEnabled(enabled);
}
