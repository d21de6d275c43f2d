// Scanning a folder into batch series.
#include "batch/batchscanner.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "batch/batchscan.h"
#include "batch/hdrbatchloadthread.h"
#include "engine/MP_stats.h"
#include "model/exposurebatch.h"
#include "model/seriescongruence.h"
#include "pipeline/imageloader.h"

namespace {
// Turns a folder into photo series in two stages: a worker thread lists the files, then the loader
// decodes the admitted ones and Place and PlaceIn sort each result into a series. Start begins the
// listing, OnListed filters its result and starts the loader, and Finish reports the totals.
// StopListing and OnListed share a generation counter, by which the outcome of an abandoned
// listing is recognised and ignored.
QString Tr(const char* text) { return QCoreApplication::translate("HDRBatchWindow", text); }
} // namespace

SBatchSeries::~SBatchSeries() { qDeleteAll(photos); }

QString SBatchSeries::Title() const
{
    return photos.isEmpty() ? QString() : BatchScan::SeriesTitle(photos.first()->m_strFileName);
}

QString CBatchScanner::SearchingText() { return Tr("Der Quellordner wird nach Dateien durchsucht."); }
QString CBatchScanner::NoImagesText() { return Tr("Der Quellordner enthält keine Bilddateien."); }
QString CBatchScanner::LoadingText() { return Tr("Order wird nach Bildmaterial durchsucht..."); }

CBatchScanner::CBatchScanner(QObject* parent) : QObject(parent), m_Scorer(&CBatchScanner::CalculateMatch)
{
    // An empty answer from Place means the photo is in a series; other text is the reason it was
    // left out.
    m_Loader.SetHandler([this](HDRBatchLoadThread& t) { return Place(t); });
    connect(&m_Loader, &CBatchLoader::fileHandled, this, [this](int handled, int total) {
        // Loading fills the first 80 percent: 50 of 200 files give 20. The max keeps a total of 0
        // from dividing by zero.
        emit progressChanged(int(100.0 * 0.8 * handled / std::max(1, total)));
    });
    connect(&m_Loader, &CBatchLoader::loadingFinished, this, &CBatchScanner::Finish);
}

CBatchScanner::~CBatchScanner()
{
    StopListing();
    m_Loader.Stop();
}

void CBatchScanner::SetStatus(const QString& text)
{
    m_strStatus = text;
    emit statusChanged(text);
}

void CBatchScanner::StopListing()
{
    // Raised even when no lister exists, because a finished signal may still be queued from an
    // earlier one and must no longer match.
    ++m_uiListGeneration;
    if (!m_pLister)
        return;
    // The flag goes up before the wait, which would otherwise last for the whole folder walk; the
    // thread object may be deleted only once it has ended.
    m_pListStop->store(true);
    m_pLister->wait();
    delete m_pLister;
    m_pLister = nullptr;
}

void CBatchScanner::Stop()
{
    StopListing();
    m_Loader.Stop();
}

void CBatchScanner::Clear()
{
    // Stopping comes first, so nothing is placed into the list after it was emptied.
    Stop();
    m_Series.clear();
    m_iListed = m_iAdmitted = 0;
}

void CBatchScanner::Start(const SSettings& settings)
{
    Clear();
    m_Settings = settings;
    SetStatus(SearchingText());
    std::printf("LoadPath: %s\n", settings.folder.toUtf8().constData());
    std::fflush(stdout);
    // Each run gets its own flag and result list. The worker holds them by shared pointer and the
    // settings by copy, so it never touches this object.
    m_pListStop = std::make_shared<std::atomic_bool>(false);
    m_pListed = std::make_shared<QStringList>();
    const auto stop = m_pListStop;
    const auto listed = m_pListed;
    m_pLister = QThread::create(
        [stop, listed, settings] { *listed = BatchScan::ListFolder(settings.folder, settings.recursive, stop.get()); });
    // Read after Clear has raised it: the first scan carries 1, a Stop makes the counter 2, and a
    // late signal carrying 1 is ignored.
    const quint64 generation = m_uiListGeneration;
    // Connected before the start so that a very short listing is not missed, and queued so that
    // OnListed runs in this object's thread.
    connect(m_pLister, &QThread::finished, this, [this, generation] { OnListed(generation); }, Qt::QueuedConnection);
    m_pLister->start();
}

void CBatchScanner::OnListed(quint64 generation)
{
    if (generation != m_uiListGeneration || !m_pLister)
        return;
    // The finished signal is emitted while the thread is still winding down, hence the wait before
    // deleting it.
    m_pLister->wait();
    delete m_pLister;
    m_pLister = nullptr;
    const QStringList listed = *m_pListed;
    const QStringList kept = BatchScan::Filter(listed, m_Settings.mask, m_Settings.textFilter);
    m_iListed = int(listed.size());
    m_iAdmitted = int(kept.size());
    std::printf("Batchfiles before Extension Filter: %d\nBatchfiles after Extension Filter: %d\n", m_iListed,
                m_iAdmitted);
    std::fflush(stdout);
    // The loader is not started here, so Finish will not run and the end of the scan has to be
    // signalled from this branch.
    if (kept.isEmpty()) {
        SetStatus(NoImagesText());
        emit scanFinished();
        return;
    }
    SetStatus(LoadingText());
    const int limit =
        m_Settings.grouping == BatchGrouping::AUTOMATIC ? QThread::idealThreadCount() : m_Settings.grouping;
    if (m_Loader.Start(kept, limit))
        emit progressChanged(0);
}

// Holds one entry per series in list order, disabled ones included, so an index found on the views
// fits m_Series unchanged.
QVector<BatchGrouping::SSeriesView> CBatchScanner::Views() const
{
    QVector<BatchGrouping::SSeriesView> views;
    // A disabled series takes no photo: it counts as more than full.
    for (const auto& s : m_Series)
        views.append({s->enabled ? int(s->photos.size()) : BatchGrouping::MAX_PHOTOS + 99, s->width, s->height});
    return views;
}

QString CBatchScanner::Place(HDRBatchLoadThread& thread)
{
    // The bitmap belongs to this method from here on. It is freed only at the end, since ParseExif
    // and the automatic grouping still read it.
    FIBITMAP* bitmap = thread.TakeBitmap();
    auto photo = std::make_unique<CExposureBatch>();
    QString reason;
    if (!photo->Load(thread.m_strFilePath, bitmap) || !photo->Prepare(bitmap, thread.m_fPrepareValue)) {
        // Chooses the reason after a failure: a bitmap of 300 x 200 is refused for its size, a
        // missing or larger one counts as damaged.
        const bool small = bitmap && (FreeImage_GetWidth(bitmap) < 250 || FreeImage_GetHeight(bitmap) < 250);
        reason = small ? ImageLoading::SizeRefusalText() : ImageLoading::DamagedImageText();
    } else {
        // The camera's resolution travels with the photo to its batch output.
        photo->ParseExif(bitmap);
        reason = PlaceIn(std::move(photo), bitmap);
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    return reason;
}

float CBatchScanner::CalculateMatch(const SBatchSeries& series, CExposureBatch& photo)
{
    // An empty series scores 0, which also protects the call to first() below.
    if (series.photos.isEmpty())
        return 0.0f;
    const QVector<const CExposure*> photos(series.photos.begin(), series.photos.end());
    const CExposureBatch& first = *series.photos.first();
    return SeriesCongruence(photos, series.width, series.height, first.m_uiPreviewWidth, first.m_uiPreviewHeight,
                            photo);
}

QString CBatchScanner::PlaceIn(std::unique_ptr<CExposureBatch> photo, FIBITMAP* bitmap)
{
    const QVector<BatchGrouping::SSeriesView> views = Views();
    // The value -1 stands for a new series and is kept in automatic grouping when no scorer is
    // set.
    int target = -1;
    if (m_Settings.grouping == BatchGrouping::AUTOMATIC) {
        photo->SetDateTime(bitmap);
        const float L = MP_UI_GetAverageLuminanceFull(photo->m_pusPreviewBuffer, float(photo->m_uiPreviewWidth),
                                                      float(photo->m_uiPreviewHeight));
        // Only automatic grouping turns photos away for their brightness; a fixed group size takes
        // them.
        if (!BatchGrouping::LuminanceAdmitted(L))
            return Tr("Bild ist zu hell oder zu dunkel für die automatische Zuordnung");
        if (m_Scorer)
            target = BatchGrouping::AutomaticTarget(views, L, [&](int i) { return m_Scorer(*m_Series[i], *photo); });
    } else {
        target = BatchGrouping::FixedTarget(views, photo->m_uiWidth, photo->m_uiHeight, m_Settings.grouping);
    }
    // Tested before the list is touched; a refused photo is deleted with its unique_ptr on return.
    if (BatchGrouping::Refuses(views, target))
        return Tr("Belichtungsreihe ist voll");
    if (target < 0) {
        auto series = std::make_unique<SBatchSeries>();
        series->width = photo->m_uiWidth;
        series->height = photo->m_uiHeight;
        m_Series.push_back(std::move(series));
        target = int(m_Series.size()) - 1;
        m_Series[target]->photos.append(photo.release());
        // Emitted once the photo is in, so a listener already finds the title and size of the
        // series.
        emit seriesAdded(target);
        return QString();
    }
    m_Series[target]->photos.append(photo.release());
    return QString();
}

void CBatchScanner::Finish()
{
    const int dropped = int(m_Loader.Dropped().size());
    int photos = 0;
    for (const auto& s : m_Series)
        photos += int(s->photos.size());
    emit progressChanged(80);
    SetStatus(Tr("%1 Bilder in %2 Serien geladen, %3 Dateien übersprungen")
                  .arg(photos)
                  .arg(int(m_Series.size()))
                  .arg(dropped));
    // Comes after the status text, so a listener reading Status() gets the final counts.
    emit scanFinished();
}
