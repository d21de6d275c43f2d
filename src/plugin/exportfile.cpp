// The hand-over file and its folder. Header numbers are decimal ASCII, each
// token followed by exactly one line feed, pixels right after the last one.
#include "plugin/exportfile.h"

#include "plugin/exportmode.h"
#include "plugin/pierror.h"
#include "plugin/pihelpers.h"
#include "plugin/pisystem.h"

#include <cstring>

// Works out where the export file goes, then opens, fills and closes it through state kept in
// SGlobals. SetExportFile has to run first: it fills acPath, and OpenExportFile refuses an empty
// one. Opening sets iFile, which the header writers, the pixel writes of the export run and the
// final close all share. The file extension and the header form both come from GetExportMode, so
// they agree as long as the record's mode, depth and planes stay the same.
int16_t SetExportFile(SGlobals* globals)
{
    Guard(globals != nullptr);
    _hlp::MiscFill(globals->acPath, sizeof globals->acPath, cTRAILING_ZERO);
    std::string folder, name;
    // The folder is prepared before the name is worked out, so its files are already gone when an
    // unusable name or image mode ends the call here.
    if (!_exp::GetExportFolder(folder, true) || !_exp::GetExportFilename(globals->pRecord, name))
        return paramErr;
    return _hlp::StrCopy(globals->acPath, sizeof globals->acPath, _hlp::CreatePath(folder, name).c_str()) ? noErr
                                                                                                         : paramErr;
}

namespace _exp {

namespace {
// Formats one header token and writes it with its line feed in a single write. A token may have at
// most 30 characters, which leaves room in the 33 bytes for the line feed and the final zero.
template <typename T> int16_t FormattedLine(SGlobals* globals, const char* format, T value)
{
    char token[33];
    _hlp::MiscFill(token, sizeof token, cTRAILING_ZERO);
    if (!_hlp::StrPrintF(token, sizeof token, format, value) || _hlp::StrGetLen(token) > 30)
        return paramErr;
    // The line feed overwrites the terminator, and the zero fill above supplies the new one: "640"
    // becomes four bytes, and StrGetLen in WriteHeaderLine still finds the end.
    token[_hlp::StrGetLen(token)] = pcEOL[0];
    return WriteHeaderLine(globals, token);
}
} // namespace

bool GetExportFolder(std::string& folder, bool clean)
{
    // Cleared first and set only at the end, so each failing return leaves the caller an empty
    // folder name.
    folder.clear();
    std::string temp;
    if (!_sys::GetTempFolder(temp))
        return false;
    const std::string path = _hlp::CreatePath(temp, pcEXPORT_FOLDER);
    if (_sys::PathExists(path)) {
        // A link, a file or another user's folder in its place is never used.
        if (!_sys::IsPrivateFolder(path))
            return false;
        if (clean)
            _sys::CleanFolder(path);
    } else if (!_sys::CreateFolder(path)) {
        return false;
    }
    folder = path;
    return true;
}

bool GetExportFilename(const ExportRecord* record, std::string& name)
{
    Guard(record != nullptr);
    // The name is a length byte followed by its characters, without a terminator, so the count has
    // to come from filename[0].
    name.assign(reinterpret_cast<const char*>(record->filename + 1), record->filename[0]);
    // Folders are cut off before the extension is looked for; otherwise a point in a folder name,
    // as in "/a.b/photo", would be taken for the start of the extension.
    const std::size_t slash = name.rfind(cPATH_SEPARATOR);
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const std::size_t point = name.rfind(cPOINT);
    if (point != std::string::npos)
        name.erase(point);
    // Cleaning must come before the extension is added, because the point is not a legal
    // character. "My Shot.v2.tif" is cut to "My Shot.v2", becomes "My_Shot_v2" and ends as
    // "My_Shot_v2.ppm" for an 8-bit image. A name such as ".tif" is already empty here and is
    // refused.
    name = _hlp::RemoveIllegalChars(name);
    if (name.empty())
        return false;
    switch (GetExportMode(record)) {
    case EM_PPM:
        name += std::string(1, cPOINT) + pcEXPORT_EXTENSION_PPM;
        return true;
    case EM_PFM:
        name += std::string(1, cPOINT) + pcEXPORT_EXTENSION_PFM;
        return true;
    default:
        name.clear();
        return false;
    }
}

int16_t OpenExportFile(SGlobals* globals)
{
    Guard(globals != nullptr);
    // Marks the file as not open before anything can fail, so an empty path leaves -1 rather than
    // an earlier number.
    globals->iFile = -1;
    if (globals->acPath[0] == cTRAILING_ZERO)
        return openErr;
    return _sys::OpenFile(globals->iFile, globals->acPath, true, true) ? noErr : openErr;
}

int16_t WriteToExportFile(SGlobals* globals, const void* data, unsigned bytes)
{
    Guard(globals != nullptr && data != nullptr);
    return _sys::WriteFile(globals->iFile, data, bytes) ? noErr : writErr;
}

int16_t CloseExportFile(SGlobals* globals)
{
    Guard(globals != nullptr);
    return _sys::CloseFile(globals->iFile) ? noErr : paramErr;
}

// Writes the text exactly as given; a line feed has to be part of it. The overloads with a format
// add theirs in FormattedLine.
int16_t WriteHeaderLine(SGlobals* globals, const char* text)
{
    Guard(text != nullptr);
    return WriteToExportFile(globals, text, _hlp::StrGetLen(text));
}

int16_t WriteHeaderLine(SGlobals* globals, const char* format, int32_t value)
{
    return FormattedLine(globals, format, value);
}

int16_t WriteHeaderLine(SGlobals* globals, const char* format, const char* value)
{
    return FormattedLine(globals, format, value);
}

namespace {
// The magic and the two dimensions, the lines both forms share.
int16_t WriteHeaderStart(SGlobals* globals, const char* magic)
{
    // Width goes out before height, although VPoint stores v first. The first failing line stops
    // the rest, and its code is returned.
    Guard(globals != nullptr && globals->pRecord != nullptr);
    const ExportRecord* r = globals->pRecord;
    int16_t code = WriteHeaderLine(globals, "%s", magic);
    if (code == noErr)
        code = WriteHeaderLine(globals, "%i", r->imageSize32.h);
    if (code == noErr)
        code = WriteHeaderLine(globals, "%i", r->imageSize32.v);
    return code;
}
} // namespace

int16_t WritePPMHeader(SGlobals* globals)
{
    // The maximum 65535 matches the range of MapTo16Bit and tells a reader that samples take two
    // bytes, high byte first. A 640 x 480 image gets "P6", "640", "480", "65535", 17 bytes with
    // the line feeds. Gray images use the same colour form, since the converter writes each gray
    // value three times.
    const int16_t code = WriteHeaderStart(globals, "P6");
    return code != noErr ? code : WriteHeaderLine(globals, "%i", int32_t(65535));
}

int16_t WritePFMHeader(SGlobals* globals)
{
    // Negative scale: little-endian samples.
    const int16_t code = WriteHeaderStart(globals, "PF");
    // The sign has to match the byte order that the float converter leaves in the samples.
    return code != noErr ? code : WriteHeaderLine(globals, "%s", "-1.0000");
}

int16_t WriteImageHeader(SGlobals* globals)
{
    Guard(globals != nullptr && globals->pRecord != nullptr);
    switch (GetExportMode(globals->pRecord)) {
    case EM_PPM:
        return WritePPMHeader(globals);
    case EM_PFM:
        return WritePFMHeader(globals);
    default:
        return paramErr;
    }
}

} // namespace _exp
