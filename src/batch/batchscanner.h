// A batch scan from folder to series: the folder listed and filtered, each
// admitted file loaded (CBatchLoader), made a small batch photo and placed into
// a series by the grouping value. The series list and the status texts are
// what the batch dialog shows; files that gave no photo are kept with their
// reason and counted in the final status, so a scan never claims a whole folder
// while photos were left out.
#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "batch/batchgrouping.h"
#include "batch/batchloader.h"

class CExposureBatch;
class QThread;
class HDRBatchLoadThread;
struct FIBITMAP;

// The photos of one series, owned; at most BatchGrouping::MAX_PHOTOS.
struct SBatchSeries {
    SBatchSeries() = default;
    ~SBatchSeries();
    SBatchSeries(const SBatchSeries&) = delete;
    SBatchSeries& operator=(const SBatchSeries&) = delete;
    QVector<CExposureBatch*> photos;
    unsigned width = 0, height = 0;
    // Taken out of the batch (its photos deleted); the entry keeps its place.
    bool enabled = true;
    // Takes part in the run.
    bool checked = true;
    QString Title() const;
};

using BatchSeriesList = std::vector<std::unique_ptr<SBatchSeries>>;

class CBatchScanner : public QObject {
    Q_OBJECT
public:
    struct SSettings {
        QString folder;
        bool recursive = false;
        int mask = 63;
        QString textFilter;
        int grouping = 1; // 0 automatic, 1 single photos, 2..9 fixed group size
    };
    // How well a photo matches a series (automatic grouping), 0..1.
    using Scorer = std::function<float(const SBatchSeries&, CExposureBatch&)>;

    explicit CBatchScanner(QObject* parent = nullptr);
    ~CBatchScanner() override;

    // Stops a running scan, empties the series list and scans anew.
    void Start(const SSettings& settings);
    // Ends loading at once (running decodes are waited for); the series stay.
    void Stop();
    void Clear();
    // The automatic grouping scores with CalculateMatch unless told otherwise.
    void SetScorer(Scorer scorer) { m_Scorer = std::move(scorer); }
    // The series' congruence with the photo, as a series of the document scores a candidate.
    static float CalculateMatch(const SBatchSeries& series, CExposureBatch& photo);

    // The folder is being listed or its files loaded.
    bool IsLoading() const { return m_pLister || m_Loader.IsLoading(); }
    const BatchSeriesList& Series() const { return m_Series; }
    BatchSeriesList& Series() { return m_Series; }
    int Listed() const { return m_iListed; }
    int Admitted() const { return m_iAdmitted; }
    const QVector<CBatchLoader::SDropped>& Dropped() const { return m_Loader.Dropped(); }
    QString Status() const { return m_strStatus; }

    static QString SearchingText();
    static QString NoImagesText();
    static QString LoadingText();

signals:
    void statusChanged(const QString& text);
    // Loading progress 0..100 (the last fifth is left to the previews).
    void progressChanged(int percent);
    void seriesAdded(int index);
    void scanFinished();

private:
    void StopListing();
    void OnListed(quint64 generation);
    QString Place(HDRBatchLoadThread& thread);
    QString PlaceIn(std::unique_ptr<CExposureBatch> photo, FIBITMAP* bitmap);
    QVector<BatchGrouping::SSeriesView> Views() const;
    void SetStatus(const QString& text);
    void Finish();

    CBatchLoader m_Loader;
    // The listing runs off the GUI thread: a folder tree can take long to walk.
    QThread* m_pLister = nullptr;
    std::shared_ptr<std::atomic_bool> m_pListStop;
    std::shared_ptr<QStringList> m_pListed;
    quint64 m_uiListGeneration = 0;
    SSettings m_Settings;
    Scorer m_Scorer;
    BatchSeriesList m_Series;
    int m_iListed = 0, m_iAdmitted = 0;
    QString m_strStatus;
};
