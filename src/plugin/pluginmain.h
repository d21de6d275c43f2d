// The module's entry point and selector dispatch. The host calls PluginMain
// once per selector: about on its own; prepare, start, (continue), finish for an
// export. The whole export happens in start. The first non-zero code of a call
// is the one the host receives, and nothing thrown inside ever reaches the host.
#pragma once

#include "plugin/piglobals.h"
#include "plugin/pihost.h"

#include <cstdint>

void MainProc(int16_t selector, void* record, intptr_t* data, int16_t* result);
int16_t Allocate(SGlobals** globalsOut, ExportRecord* record, intptr_t* data, int16_t* result);
void CB_InitGlobals(void* globals);
// True for 0; otherwise stores `code` unless an earlier error is stored.
bool CheckStore(SGlobals* globals, int16_t code);
int16_t CheckEnvironment(const ExportRecord* record);
int16_t CheckMode(const ExportRecord* record);
void DispatchExportPrepare(SGlobals* globals);
void DispatchExportStart(SGlobals* globals);
void DispatchExportContinue(SGlobals* globals);
void DispatchExportFinish(SGlobals* globals);
// Tells the host there is nothing more to fetch.
int16_t SetExportFinished(SGlobals* globals);

inline constexpr int32_t kMaxDataLimit = 524288;
