// The module's state between the host's calls, kept in the host's handle.
// The first two fields are refreshed on every call; the rest persist.
#pragma once

#include "plugin/pihost.h"

#include <cstdint>

class IConvertBuffer;

struct SGlobals {
    int16_t* psResult;        // the host's result of the current call
    ExportRecord* pRecord;    // the record of the current call
    int32_t iFile;            // the open export file, -1 when none
    IConvertBuffer* pBuffer;  // the running export's converter, owned; null outside an export
    char acPath[256];         // the export file's full path, zero-terminated
};
