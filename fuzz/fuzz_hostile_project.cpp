// A received project whose data folder is hostile: its entries made from the
// input's lines (folders, files, FIFOs and symbolic links, also to the folder beside
// the project, "@OUT@"), the project file from the rest. The clean-ups and copies that
// saving and opening run over a data folder (timelines, undo points, pixel files and
// preset copies the project does not name removed, undo points copied out and back,
// the project read, at last the whole folder removed) may write or delete nothing
// outside the project's folder: the folder beside it is compared after every input.
//
// The data folder may itself be a link (a first line "= self", "= other" or "= out"):
// to the folder the project lies in, to another project's data folder, or to the
// folder beside. The tree lines then fill the link's target, and that target must
// stay as it was too, as a save refuses such a project and opening finds it incomplete.
//
// Input: an optional "= ..." line, tree lines (see fuzz::BuildTree), a line "---",
// then the project file.
#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "mainwindow/documents/projectfile.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"

namespace {
const fuzz::COutside* g_outside = nullptr;

// Where the data folder's link points, or "" for a real data folder.
QByteArray TakeLinkMode(QByteArray& tree)
{
    if (!tree.startsWith("= "))
        return QByteArray();
    const qsizetype end = tree.indexOf('\n');
    const QByteArray mode = tree.mid(2, end < 0 ? -1 : end - 2).trimmed();
    tree = end < 0 ? QByteArray() : tree.mid(end + 1);
    return mode == "self" || mode == "other" || mode == "out" ? mode : QByteArray();
}
} // namespace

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
    QByteArray tree = split < 0 ? input : input.left(split);
    const QByteArray mode = TakeLinkMode(tree);
    const QString folder = fuzz::Folder() + "/" + fuzz::Fresh("project");
    const QString dataFolder = folder + "/p.noctarodata", perUser = folder + ".user";
    const QString other = folder + "/other.noctarodata";
    // The folder the tree lines fill: the data folder or, when that is a link, its target.
    const QString filled = mode.isEmpty() ? dataFolder : mode == "self" ? folder : mode == "other" ? other : QString();
    if (!filled.isEmpty())
        fuzz::BuildTree(filled, tree, g_outside->Path(), true);
    const QString path = fuzz::WriteFile(folder.section('/', -1) + "/p.noctaro", split < 0 ? QByteArray() : input.mid(split + 5));
    if (!mode.isEmpty())
        QFile::link(mode == "self" ? QStringLiteral(".") : mode == "other" ? other : g_outside->Path(), dataFolder);
    const QByteArray targetBefore = mode.isEmpty() || filled.isEmpty() ? QByteArray() : fuzz::COutside::State(filled);
    QDir().mkpath(perUser);

    MP_UI_SetBufferCompressionMode(0);
    {
        QSettings ini(path, QSettings::IniFormat);
        unsigned committed = 0;
        SeriesOps::StoredGeneration(ini, committed);
        // A save's clean-up of what the project on disk does not name.
        Documents::RemoveUnnamedProjectData(&ini, dataFolder, committed);
        // Opening copies the undo points out, saving copies them into a new timeline;
        // a save goes on only over a data folder that is a folder, not a link.
        const QString timeline = Documents::TimelineParent(ini, dataFolder);
        const int level = timeline.isEmpty() ? -1 : std::min(Documents::ReadBoundedUndoLevel(timeline), 3);
        Documents::TransferUndoFolders(timeline, perUser, level, 16, 0.0f, 1.0f);
        if (Documents::IsRealFolder(dataFolder))
            Documents::TransferUndoFolders(perUser, dataFolder + "/" + Documents::TimelineFolderName(9), level, 9, 0.0f,
                                           1.0f);
        if (Documents::CheckProject(path, nullptr) == Documents::EProjectCheck::Ok) {
            CExposureSeries series;
            SeriesOps::LoadProject(series, ini, dataFolder);
        }
    }
    if (!targetBefore.isEmpty() && fuzz::COutside::State(filled) != targetBefore) {
        std::fprintf(stderr, "fuzz_hostile_project changed the target of a linked data folder %s\nbefore:\n%s\nafter:\n%s\n",
                     qPrintable(filled), targetBefore.constData(), fuzz::COutside::State(filled).constData());
        std::abort();
    }
    Documents::RemoveDir(folder);
    Documents::RemoveDir(perUser);
    g_outside->Check("fuzz_hostile_project");
    return 0;
}
