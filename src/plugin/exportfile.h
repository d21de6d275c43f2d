// The hand-over file: one 16-bit PPM or 32-bit PFM file in the exchange folder
// "NoctaroImport" of the user's temporary folder, named after the document, and
// its header lines. The folder is the user's own (0700) and is emptied of files
// (never of subfolders, never through a link) before every export.
#pragma once

#include "plugin/piglobals.h"

#include <cstdint>
#include <string>

inline constexpr const char* pcEXPORT_FOLDER = "NoctaroImport";
inline constexpr const char* pcEXPORT_EXTENSION_PPM = "ppm";
inline constexpr const char* pcEXPORT_EXTENSION_PFM = "pfm";

// Prepares (and empties) the exchange folder and puts the file's full path in
// acPath; -50 with acPath empty when there is no folder, no name, or the path
// exceeds 255 characters.
int16_t SetExportFile(SGlobals* globals);

namespace _exp {

bool GetExportFolder(std::string& folder, bool clean);
// The document's name without folders and extension, cleaned, with the export
// mode's extension; false when nothing is left.
bool GetExportFilename(const ExportRecord* record, std::string& name);
int16_t OpenExportFile(SGlobals* globals);
int16_t WriteToExportFile(SGlobals* globals, const void* data, unsigned bytes);
int16_t CloseExportFile(SGlobals* globals);
int16_t WriteHeaderLine(SGlobals* globals, const char* text);
int16_t WriteHeaderLine(SGlobals* globals, const char* format, int32_t value);
int16_t WriteHeaderLine(SGlobals* globals, const char* format, const char* value);
int16_t WritePPMHeader(SGlobals* globals);
int16_t WritePFMHeader(SGlobals* globals);
int16_t WriteImageHeader(SGlobals* globals);

} // namespace _exp
