// What kind of image the host holds, worked out from the record's mode, depth
// and planes every time it is needed: the input mode, its depth, the file form
// it is exported in and its sample family.
#pragma once

#include "plugin/convertbuffer.h"
#include "plugin/pihost.h"

enum EInputMode : int32_t { IM_NONE, IM_RGB_8, IM_RGB_16, IM_RGB_32, IM_GRAY_8, IM_GRAY_16, IM_GRAY_32 };
enum EInputDepth : int32_t { ID_NONE = 0, ID_8 = 1, ID_16 = 2, ID_32 = 3 };
enum EExportMode : int32_t { EM_NONE = 0, EM_PPM = 1, EM_PFM = 2 };

namespace _exp {

bool IsRGBMode(const ExportRecord* record);
bool IsGrayMode(const ExportRecord* record);
EInputMode GetInputMode(const ExportRecord* record);
EInputDepth GetInputDepth(const ExportRecord* record);
EExportMode GetExportMode(const ExportRecord* record);
EInputFormat GetInputFormat(const ExportRecord* record);

} // namespace _exp
