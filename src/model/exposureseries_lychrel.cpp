// The series' number workbench: the dialog- and file-driven shells around the
// Lychrel searches, which live in model/lychrel.
#include "model/exposureseries.h"

#include "engine/MP_math.h"
#include "model/lychrel.h"
#include "pipeline/loadingservices.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kMaxStateFileBytes = qint64(Lychrel::kMaxCapacity) + 4096;

// Reads a state or start file that is a regular file of a sane size.
bool ReadSmallFile(const QString& path, QByteArray* bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxStateFileBytes)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return true;
}

void RunSingle(bool packed)
{
    MP_UI_SetRandomSeed(305419896);
    const QString path = Lychrel::ChooseStateFile();
    QByteArray text;
    Lychrel::SState state;
    if (path.isEmpty() || !ReadSmallFile(path, &text) || !Lychrel::ParseState(text, &state, nullptr))
        return;
    state.folder = QFileInfo(path).absolutePath() + "/";
    Lychrel::RunSingle(state, packed, {});
    ImageLoading::AddProgress(3, 1.0f);
}

} // namespace

void CExposureSeries::LychrelCalculate()
{
    MP_UI_SetRandomSeed(305419896);
    QByteArray text;
    Lychrel::SStart start;
    if (!ReadSmallFile("f:/_Lychrel/start.txt", &text) || !Lychrel::ParseStart(text, &start, nullptr))
        return;
    Lychrel::Search(start, {});
    ImageLoading::AddProgress(3, 1.0f);
}

void CExposureSeries::LychrelCalculateSingle() { RunSingle(false); }

void CExposureSeries::LychrelCalculateSingle4Bit() { RunSingle(true); }
