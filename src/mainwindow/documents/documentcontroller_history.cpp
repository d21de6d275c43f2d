// Opening the document a work-history entry records.
#include "mainwindow/documents/documentcontroller.h"

#include "app/workhistory.h"
#include "engine/MP_calc.h"

namespace Documents {

bool CDocumentController::LoadFromHistoryEntry(const QString& entryPath)
{
    // Checked first: an entry whose files are gone would otherwise open an empty
    // path, and the loaders would ask for files with their dialogs.
    if (!CWorkHistory::IsHistoryEntryValid(entryPath))
        return false;
    MP_UI_SetCreateHistoryMode(0);
    if (CWorkHistory::IsHistoryEntryProject(entryPath))
        OpenProject(CWorkHistory::GetHistoryEntryProjectPath(entryPath));
    else
        LoadExposureLatitude(CWorkHistory::GetHistoryEntryFilePaths(entryPath), true);
    MP_UI_SetCreateHistoryMode(1);
    return true;
}

} // namespace Documents
