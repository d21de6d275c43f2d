// Entry point, globals and selector handlers of the export module.
#include "plugin/pluginmain.h"

#include "plugin/aboutdlg.h"
#include "plugin/exportfile.h"
#include "plugin/exportmode.h"
#include "plugin/exportrun.h"
#include "plugin/pierror.h"
#include "plugin/pihelpers.h"
#include "plugin/pisystem.h"
#include "plugin/piutilities.h"

#include <new>

// Turns each host call into one step of the export and reports the outcome through `result`.
// Control passes to MainProc, which takes the suite service from the record, gets the globals
// through Allocate and picks the handler for the selector. The handlers share SGlobals and note
// failures with CheckStore, which writes through psResult into the same `result`. Prepare checks
// the image and sets limits; Start does the whole export in one go, so Continue just reports an
// error. Exceptions end in MainProc, where CleanUp closes what is open.
extern "C" __attribute__((visibility("default"))) void PluginMain(int16_t selector, void* record, intptr_t* data,
                                                                  int16_t* result)
{
    MainProc(selector, record, data, result);
}

void CB_InitGlobals(void* p)
{
    Guard(p != nullptr);
    auto* g = static_cast<SGlobals*>(p);
    *g->psResult = noErr;
    // -1 means no open file and CloseFile accepts it, so CleanUp works even when the export never
    // opened one.
    g->iFile = -1;
    g->pBuffer = nullptr;
    _hlp::MiscFill(g->acPath, sizeof g->acPath, cTRAILING_ZERO);
}

int16_t Allocate(SGlobals** globalsOut, ExportRecord* record, intptr_t* data, int16_t* result)
{
    Guard(globalsOut != nullptr && record != nullptr && data != nullptr && result != nullptr);
    *globalsOut = static_cast<SGlobals*>(
        AllocateGlobals(result, record, record->handleProcs, int32_t(sizeof(SGlobals)), data, CB_InitGlobals));
    return *globalsOut ? noErr : memFullErr;
}

bool CheckStore(SGlobals* globals, int16_t code)
{
    Guard(globals != nullptr && globals->psResult != nullptr);
    if (code == noErr)
        return true;
    // The first failure wins: if ExportImage fails and CloseExportFile fails after it, the host
    // sees the code of ExportImage.
    if (*globals->psResult == noErr)
        *globals->psResult = code;
    return false;
}

int16_t CheckMode(const ExportRecord* record)
{
    return _exp::GetInputMode(record) == IM_NONE ? exportBadMode : noErr;
}

int16_t CheckEnvironment(const ExportRecord* record)
{
    Guard(record != nullptr);
    // The size test below reads the 32-bit fields, so a host that does not support them is turned
    // away first.
    if (record->hostSupports32BitCoordinates != 1)
        return paramErr;
    const int16_t mode = CheckMode(record);
    if (mode != noErr)
        return mode;
    // An empty image is refused here, before anything touches the exchange folder.
    return record->imageSize32.h > 0 && record->imageSize32.v > 0 ? noErr : paramErr;
}

int16_t SetExportFinished(SGlobals* globals)
{
    if (!globals || !globals->pRecord)
        return paramErr;
    // An empty rectangle tells the host that no more image data is wanted, which ends its series
    // of Continue calls.
    globals->pRecord->theRect32 = {0, 0, 0, 0};
    return noErr;
}

void DispatchExportPrepare(SGlobals* globals)
{
    Guard(globals != nullptr && globals->pRecord != nullptr);
    ExportRecord* r = globals->pRecord;
    if (!CheckStore(globals, CheckEnvironment(r)))
        return;
    // This can only lower the host's figure; a maxData already below kMaxDataLimit stays.
    r->maxData = _hlp::MathMin(r->maxData, kMaxDataLimit);
    r->PluginUsing32BitCoordinates = 1;
}

void DispatchExportStart(SGlobals* globals)
{
    Guard(globals != nullptr && globals->pRecord != nullptr);
    if (CheckStore(globals, SetExportFile(globals)) && CheckStore(globals, _exp::OpenExportFile(globals))) {
        const bool exported = CheckStore(globals, _exp::ExportImage(globals));
        // The file is closed even after a failed export. The program is started only when both
        // steps went well, because a failed close can mean that data did not reach the file.
        const bool closed = CheckStore(globals, _exp::CloseExportFile(globals));
        if (exported && closed)
            CheckStore(globals, _sys::StartApplication(globals->acPath));
    }
    // Also reached when a step above reported an error; for a thrown one, CleanUp does the same.
    CheckStore(globals, SetExportFinished(globals));
}

void DispatchExportContinue(SGlobals* globals)
{
    Guard(globals != nullptr && globals->pRecord != nullptr);
    CheckStore(globals, SetExportFinished(globals));
    CheckStore(globals, paramErr);
}

void DispatchExportFinish(SGlobals* globals) { Guard(globals != nullptr && globals->pRecord != nullptr); }

namespace {
// After an error thrown inside a selector: nothing of the export stays open.
void CleanUp(SGlobals* globals)
{
    // `globals` is still null when the error came before Allocate handed them over, and then
    // nothing was opened.
    if (!globals)
        return;
    _sys::CloseFile(globals->iFile);
    _exp::DestroyBuffer(globals->pBuffer);
    SetExportFinished(globals);
}
} // namespace

void MainProc(int16_t selector, void* record, intptr_t* data, int16_t* result)
{
    if (!record || !data || !result)
        return;
    SGlobals* globals = nullptr;
    auto* exportRecord = static_cast<ExportRecord*>(record);
    try {
        // The about call passes a different record type, so it is served before any field is read
        // as an ExportRecord. It needs no globals, and the unlocking at the end leaves it out too.
        if (selector == exportSelectorAbout) {
            sSPBasic = static_cast<AboutRecord*>(record)->sSPBasic;
            *result = ShowAboutDlg(static_cast<AboutRecord*>(record));
            return;
        }
        sSPBasic = exportRecord->sSPBasic;
        *result = Allocate(&globals, exportRecord, data, result);
        if (*result != noErr)
            return;
        switch (selector) {
        case exportSelectorStart:
            DispatchExportStart(globals);
            break;
        case exportSelectorContinue:
            DispatchExportContinue(globals);
            break;
        case exportSelectorFinish:
            DispatchExportFinish(globals);
            break;
        case exportSelectorPrepare:
            DispatchExportPrepare(globals);
            break;
        // An unknown selector is no error: `result` keeps the noErr from Allocate.
        default:
            break;
        }
    } catch (const EError& e) {
        CleanUp(globals);
        *result = int16_t(e.Code());
    } catch (const std::bad_alloc&) {
        CleanUp(globals);
        *result = memFullErr;
    } catch (...) {
        CleanUp(globals);
        *result = errAEParamMissed;
    }
    // The handle is unlocked on every way out, the error paths included.
    if (selector != exportSelectorAbout && *data != 0)
        HostUnlockHandle(exportRecord->handleProcs, reinterpret_cast<Handle>(*data));
}
