// A project file (".noctaro", an INI file): the check made before the open
// document is closed and, when it passes, the series' reading of its keys and
// pixel files. Every input is a project file beside the same data folder, which
// holds the pixel files of a small project saved by the program's own writer.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "engine/MP_calc.h"
#include "mainwindow/documents/projectfile.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "project_sample.h"

namespace {
QString g_data;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    g_data = fuzz::Folder() + "/sample.noctarodata";
    if (!fuzz::SaveSampleProject(fuzz::Folder() + "/sample.noctaro", g_data))
        qFatal("the sample project could not be saved");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of its own per input (see fuzz::Fresh), its data folder a link to the sample's.
    const QString folder = fuzz::Folder() + "/" + fuzz::Fresh("project");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = fuzz::WriteFile(folder.section('/', -1) + "/p.noctaro", data, size);
    QFile::link(g_data, folder + "/p.noctarodata");

    MP_UI_SetBufferCompressionMode(0);
    QString reason;
    if (Documents::CheckProject(path, &reason) == Documents::EProjectCheck::Ok) {
        CExposureSeries series;
        QSettings ini(path, QSettings::IniFormat);
        SeriesOps::LoadProject(series, ini, folder + "/p.noctarodata");
    }
    QFile::remove(folder + "/p.noctarodata");
    QFile::remove(path);
    QDir().rmdir(folder);
    return 0;
}
