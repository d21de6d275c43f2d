// Usage counters and statistic.ini.
#include "app/hdrstatistic.h"
#include "pipeline/userfile.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <climits>
#include <cstdio>

// The position in this table is also the index into m_aiCounters, and the key is the name in the
// file as well as the one callers pass. Renaming a key therefore abandons its stored count, while
// reordering entries does not affect the file. kCounterCount must match: too few entries would
// leave null keys at the end. eSum adds up amounts, eMax keeps the largest one.
const HDRStatistic::SCounterInfo HDRStatistic::kCounters[HDRStatistic::kCounterCount] = {
    {"m_iProgramStarted", eSum}, {"m_iExposureSeriesLoaded", eSum}, {"m_iSingleImagesLoaded", eSum},
    {"m_iLIFImports", eSum}, {"m_iLIFImagesLoaded", eSum}, {"m_iSCPImports", eSum}, {"m_iSCPImagesLoaded", eSum},
    {"m_iImagesSaved", eSum}, {"m_iProjectsLoaded", eSum}, {"m_iProjectsSaved", eSum}, {"m_iUndoLoaded", eSum},
    {"m_iUndoSaved", eSum}, {"m_iImagesExported", eSum}, {"m_iExposureSeriesExported", eSum},
    {"m_iPanoramaViewerOpened", eSum}, {"m_iHDRPainterOpened", eSum}, {"m_iImageBrowserOpened", eSum},
    {"m_iBatchProcessingOpened", eSum}, {"m_iDragDropLoadProject", eSum}, {"m_iDragDropLoadImage", eSum},
    {"m_iDragDropLoadSeries", eSum}, {"m_iDragDropLoadFolder", eSum}, {"m_iImagesFromPlugin", eSum},
    {"m_iBenchmarkOpened", eSum}, {"m_iHomepageOpened", eSum}, {"m_iHelpOpened", eSum},
    {"m_iUpdatepageOpened", eSum}, {"m_iAboutOpened", eSum}, {"m_iOptionsOpened", eSum},
    {"m_iWindowsResetted", eSum}, {"m_iHMirrorClicked", eSum}, {"m_iVMirrorClicked", eSum},
    {"m_iRotateLeftClicked", eSum}, {"m_iRotateRightClicked", eSum}, {"m_iAlignScrollClicked", eSum},
    {"m_iAlignRotateClicked", eSum}, {"m_iAlignZoomClicked", eSum}, {"m_iAlignDetailClicked", eSum},
    {"m_iAlignMikroDetailClicked", eSum}, {"m_iPresetCombinerOpened", eSum}, {"m_iPresetCreated", eSum},
    {"m_iPresetDeleted", eSum}, {"m_iPresetsImported", eSum}, {"m_iPresetsExported", eSum},
    {"m_iExifViewed", eSum}, {"m_iBorderPixelViewed", eSum}, {"m_iLuminanceMapViewed", eSum},
    {"m_iLargestImageLoaded", eMax}, {"m_iExposureSeriesImagesLoaded", eSum},
    {"m_iSeriesHighestImageAmount", eMax}, {"m_iAnimModeUsed", eSum}, {"m_iHDRDynamicHighUsed", eSum},
    {"m_iHDRDynamicOptimalUsed", eSum}, {"m_iHDRDynamicCompressedUsed", eSum}, {"m_iHighestPPCalcTime", eMax},
    {"m_iPresetRenamed", eSum}, {"m_iPresetResorted", eSum}, {"m_iRawDevMotiv0", eSum}, {"m_iRawDevMotiv1", eSum},
    {"m_iRawDevMotiv2", eSum}, {"m_iRawDevMotiv3", eSum}, {"m_iRawDevMotiv4", eSum}, {"m_iRawDevMotiv5", eSum},
    {"m_iRawDevMotiv6", eSum}, {"m_iRawDevMotiv7", eSum}, {"m_iRawDevMotiv8", eSum}, {"m_iRawDevMotiv9", eSum},
    {"m_iWebAnimCreated", eSum}, {"m_iVideoCreated", eSum}, {"m_iVrmlCreated", eSum},
    {"m_iRawWindowOpened", eSum}, {"m_iStencilWindowOpened", eSum}, {"m_iSelectivePaintWindowOpened", eSum},
    {"m_iHistoryBrowserOpened", eSum}, {"m_iOriginalImageCropOpened", eSum},
};

// Loading has to come before saving, or the stored counts would be overwritten with the starting
// values. The save also creates a missing file and refreshes its header entries. Each call takes
// the lock by itself, so it must not be held around them.
HDRStatistic::HDRStatistic(QString path)
{
    SetIniPath(std::move(path));
    FromSettings();
    ToSettings();
}

HDRStatistic::~HDRStatistic() = default;

// The path is a plain prefix for "statistic.ini" and needs its trailing separator. Changing it
// reloads nothing: the counters in memory stay and go to the new place with the next save.
void HDRStatistic::SetIniPath(QString path)
{
    QMutexLocker lock(&m_Mutex);
    m_sIniPath = std::move(path);
}

QString HDRStatistic::IniFile() const
{
    QMutexLocker lock(&m_Mutex);
    return m_sIniPath + "statistic.ini";
}

void HDRStatistic::FromSettings()
{
    QMutexLocker lock(&m_Mutex);
    // Put together here instead of calling IniFile(), which takes m_Mutex itself and would block
    // forever on a non-recursive mutex.
    const QString file = m_sIniPath + "statistic.ini";
    if (!QFileInfo::exists(file) || !UserFile::IniUsable(file))
        return;
    QSettings ini(file, QSettings::IniFormat);
    // A key missing from the file leaves its counter as it is, so a file with fewer counters still
    // loads.
    for (int i = 0; i < kCounterCount; ++i)
        if (ini.contains(kCounters[i].key))
            m_aiCounters[i] = ini.value(kCounters[i].key).toInt(); // text that is no number gives 0
}

bool HDRStatistic::ToSettings()
{
    QMutexLocker lock(&m_Mutex);
    return ToSettingsLocked();
}

// The caller must hold m_Mutex. It is separate from ToSettings so that HandleValue can change a
// counter and save it under one lock.
bool HDRStatistic::ToSettingsLocked()
{
    // QSettings reads the file before it writes: a FIFO there would block, a huge file cost memory.
    if (!UserFile::IniUsable(m_sIniPath + "statistic.ini")) {
        if (!m_bLastWriteFailed)
            std::fprintf(stderr, "HDRStatistic: cannot write %s\n", qPrintable(m_sIniPath + "statistic.ini"));
        m_bLastWriteFailed = true;
        return false;
    }
    QSettings ini(m_sIniPath + "statistic.ini", QSettings::IniFormat);
    ini.setValue("Title", "This values are generated for support and debug purposes.");
    ini.setValue("VERSION_FAMILY", "Noctaro");
    ini.setValue("VERSION", 200);
    ini.setValue("VERSION_MAJOR", 1);
    ini.setValue("VERSION_MINOR", 21);
    ini.setValue("VERSION_BUILD", 2653);
    for (int i = 0; i < kCounterCount; ++i)
        ini.setValue(kCounters[i].key, m_aiCounters[i]);
    // Writes now, so that the status read next covers the write itself; otherwise QSettings could
    // put it off until its destructor, after the check.
    ini.sync();
    const bool failed = ini.status() != QSettings::NoError;
    // Report the first failure of a run of failures; the counters keep counting in memory.
    if (failed && !m_bLastWriteFailed)
        std::fprintf(stderr, "HDRStatistic: cannot write %s\n", qPrintable(ini.fileName()));
    // Both failure paths share this flag. Two failures, a success and another failure print two
    // messages, not three.
    m_bLastWriteFailed = failed;
    return !failed;
}

// Exact, case-sensitive search; -1 means unknown. It reads only the constant table and takes no
// lock, so it can be called with m_Mutex held.
int HDRStatistic::IndexOf(const QString& key) const
{
    for (int i = 0; i < kCounterCount; ++i)
        if (key == QLatin1String(kCounters[i].key))
            return i;
    return -1;
}

// For an eMax counter at 500, an amount of 300 changes nothing and 700 replaces it. An unknown
// name changes no counter, but the file is still written.
void HDRStatistic::HandleValue(QString name, int amount)
{
    QMutexLocker lock(&m_Mutex);
    const int i = IndexOf(name);
    if (i >= 0) {
        if (kCounters[i].kind == eSum) {
            // Saturate instead of overflowing.
            const qint64 sum = qint64(m_aiCounters[i]) + amount;
            // With 2147483640 stored, adding 10 gives 2147483650 in 64 bits, which is cut to
            // 2147483647.
            m_aiCounters[i] = int(qBound(qint64(INT_MIN), sum, qint64(INT_MAX)));
        }
        else if (amount > m_aiCounters[i])
            m_aiCounters[i] = amount;
    }
    // Runs on every call with the lock held, so other threads wait for the disk. The result can be
    // ignored because the counts stay in memory and the next call writes them all again.
    ToSettingsLocked();
}

// An unknown key gives 0, the same as a counter that was never raised.
int HDRStatistic::Value(const QString& key) const
{
    QMutexLocker lock(&m_Mutex);
    const int i = IndexOf(key);
    return i < 0 ? 0 : m_aiCounters[i];
}

// Tells how the latest save ended; loading does not touch the flag.
bool HDRStatistic::LastWriteFailed() const
{
    QMutexLocker lock(&m_Mutex);
    return m_bLastWriteFailed;
}
