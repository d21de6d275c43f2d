// Batch run worker: naming, progress lines and the stop request.
#include "batch/hdrbatchprocessthread.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"

namespace {
// Works through the job's series on a worker thread, from the last to the first. For each checked
// one run picks a free file name, hands series and path to the runner and reports outcome and
// remaining time. Report keeps each line for Lines and also passes it to the progress window. The
// cancel flag and the done counter are atomic and the lines sit behind a mutex, because other
// threads use them during the run.
QString Tr(const char* text) { return QCoreApplication::translate("HDRBatchProcessThread", text); }
} // namespace

HDRBatchProcessThread::HDRBatchProcessThread(SBatchJob job, IBatchSeriesRunner* runner, QObject* parent)
    : QThread(parent), m_Job(std::move(job)), m_pRunner(runner)
{
}

// Waits without asking the run to end, so a caller in a hurry must call RequestCancel first.
HDRBatchProcessThread::~HDRBatchProcessThread() { wait(); }

bool HDRBatchProcessThread::RequestCancel()
{
    bool expected = false;
    // The exchange succeeds just once, so only the first of several requests gets true.
    return m_bCancelRequested.compare_exchange_strong(expected, true);
}

// Returns a copy made under the lock, since the run may append while the caller reads.
QVector<HDRBatchProcessThread::SLine> HDRBatchProcessThread::Lines() const
{
    QMutexLocker lock(&m_LinesMutex);
    return m_Lines;
}

void HDRBatchProcessThread::Report(const QString& text, quint32 type, float progress)
{
    {
        QMutexLocker lock(&m_LinesMutex);
        m_Lines.append({text, type});
    }
    HDRProgressThread::AddMessage(PROGRESS_CATEGORY, text, type, progress);
}

namespace {
bool IsTif32(const QString& ending) { return ending.compare(".tif32", Qt::CaseInsensitive) == 0; }
} // namespace

// The folder must end with a separator, as the parts are simply joined. With Haus.tif and
// Haus_0.tif present, the title Haus yields Haus_1.tif.
QString HDRBatchProcessThread::FreeOutputName(const QString& folder, const QString& title, const QString& ending)
{
    // The 32-bit TIFF is written with the ordinary ending: test the name it gets.
    const QString written = IsTif32(ending) ? QStringLiteral(".tif") : ending;
    QString name = title + written;
    for (int counter = 0; QFileInfo::exists(folder + name); ++counter)
        name = QStringLiteral("%1_%2%3").arg(title).arg(counter).arg(written);
    return name;
}

// 125000 ms gives 2 minutes and 5 seconds, 61000 ms the two singular forms. Below one second only
// the count is returned.
QString HDRBatchProcessThread::ProgressText(int done, int total, double remainingMs)
{
    QString text = QStringLiteral("%1/%2 ").arg(done).arg(total) + Tr("abgeschlossen");
    const int minutes = int(remainingMs / 60000.0);
    const int seconds = int(remainingMs / 1000.0) % 60;
    if (minutes <= 0 && seconds <= 0)
        return text;
    text += " - " + Tr("geschätze Restzeit") + ": ";
    if (minutes > 1)
        text += QString::number(minutes) + " " + Tr("Minuten") + " ";
    else if (minutes == 1)
        text += "1 " + Tr("Minute") + " ";
    if (seconds > 1)
        text += QString::number(seconds) + " " + Tr("Sekunden");
    else if (seconds == 1)
        text += "1 " + Tr("Sekunde");
    return text;
}

void HDRBatchProcessThread::run()
{
    for (const QString& line : m_Job.droppedLines)
        Report(line, 1);
    int total = 0;
    for (const SBatchSeriesJob& s : m_Job.series)
        total += s.checked ? 1 : 0;
    const QString folder = m_Job.target + QLatin1Char('/');
    const int count = int(m_Job.series.size());
    double elapsed = 0.0;
    int done = 0;
    // Counting down leaves the indexes of the series still to come unchanged when a receiver drops
    // the finished one from its list.
    for (int i = count - 1; i >= 0 && !m_bCancelRequested.load(); --i) {
        const SBatchSeriesJob& series = m_Job.series[i];
        if (series.checked) {
            const double t0 = MP_UI_GetActualTime();
            // Chosen right before the series is computed, so files saved earlier in this run count
            // too: two series of the same title do not collide.
            const QString name = FreeOutputName(folder, series.title, m_Job.ending);
            Report(Tr("Speichere") + " " + name, 0);
            // The writer reads the format from the ending: the 32-bit TIFF keeps its own.
            const QString path = folder + (IsTif32(m_Job.ending) ? name.chopped(4) + m_Job.ending : name);
            switch (m_pRunner->Run(series, path, m_Job.hdrMode)) {
            case IBatchSeriesRunner::EOutcome::Saved:
                break;
            case IBatchSeriesRunner::EOutcome::NotLoaded:
                Report(Tr("Belichtungsreihe konnte nicht geladen werden.") + " (" + series.title + ")", 1);
                break;
            case IBatchSeriesRunner::EOutcome::NoMemory:
                Report(Tr("Zu wenig Arbeitsspeicher") + " (" + series.title + ")", 2);
                break;
            case IBatchSeriesRunner::EOutcome::SaveFailed:
                Report(Tr("Datei konnte nicht gespeichert werden:") + " " + folder + name, 2);
                break;
            }
            // Failed series count as done too, and the run goes on with the next one.
            ++done;
            m_iDone.store(done);
            elapsed += MP_UI_CalcTimeDifference(t0);
            // The mean time per finished series times those left: 3 of 10 done in 60000 ms gives
            // 140000 ms, shown as 2 minutes 20 seconds. done is at least 1 here, so the division
            // is valid.
            Report(ProgressText(done, total, double(total - done) * elapsed / double(done)), 1);
        }
        // Sent for unchecked series as well, so each series the run passes is reported.
        emit removeBatchExposure(quint32(series.index));
        // Measured over all series, checked or not: with four of them the steps are 0.25, 0.5,
        // 0.75 and 1.
        HDRProgressThread::AddMessage(PROGRESS_CATEGORY, 1.0f - float(i) / float(count));
    }
}
