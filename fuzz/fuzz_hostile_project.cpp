// A received project whose data folder is hostile: its entries made from the
// input's lines (folders, files and symbolic links, also to the folder beside the
// project, "@OUT@"), the project file from the rest. The clean-ups and copies that
// saving and opening run over a data folder (timelines, undo points, pixel files and
// preset copies the project does not name removed, undo points copied out and back,
// the project read, at last the whole folder removed) may write or delete nothing
// outside the project's folder: the folder beside it is compared after every input.
//
// Input: tree lines (see fuzz::BuildTree), a line "---", then the project file.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

#include "engine/MP_calc.h"
#include "mainwindow/documents/projectfile.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "postprocessing/presetfiles.h"

namespace {
const fuzz::COutside* g_outside = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    CExposureSeries::SetReserveEnabled(false);
    g_outside = new fuzz::COutside(fuzz::Folder() + "/outside");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf("\n---\n");
    const QString folder = fuzz::Folder() + "/" + fuzz::Fresh("project");
    const QString dataFolder = folder + "/p.noctarodata", perUser = folder + "/user";
    fuzz::BuildTree(dataFolder, split < 0 ? input : input.left(split), g_outside->Path());
    const QString path = fuzz::WriteFile(folder.section('/', -1) + "/p.noctaro", split < 0 ? QByteArray() : input.mid(split + 5));
    QDir().mkpath(perUser);

    MP_UI_SetBufferCompressionMode(0);
    {
        QSettings ini(path, QSettings::IniFormat);
        unsigned committed = 0;
        SeriesOps::StoredGeneration(ini, committed);
        // A save's clean-up of what the project on disk does not name.
        Documents::RemoveTimelinesExcept(ini, dataFolder);
        PresetFiles::RemoveProjectCopiesExcept(ini, dataFolder);
        SeriesOps::RemovePixelFilesExcept(dataFolder, committed);
        // Opening copies the undo points out, saving copies them into a new timeline.
        QString timeline = Documents::TimelineParent(ini, dataFolder);
        if (timeline.isEmpty())
            timeline = dataFolder;
        const int level = std::min(Documents::ReadBoundedUndoLevel(timeline), 3);
        Documents::TransferUndoFolders(timeline, perUser, level, 16, 0.0f, 1.0f);
        Documents::TransferUndoFolders(perUser, dataFolder + "/" + Documents::TimelineFolderName(9), level, 9, 0.0f,
                                       1.0f);
        if (Documents::CheckProject(path, nullptr) == Documents::EProjectCheck::Ok) {
            CExposureSeries series;
            SeriesOps::LoadProject(series, ini, dataFolder);
        }
    }
    Documents::RemoveDir(folder);
    g_outside->Check("fuzz_hostile_project");
    return 0;
}
