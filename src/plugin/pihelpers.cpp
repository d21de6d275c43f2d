// Text and path helpers of the export module.
#include "plugin/pihelpers.h"

#include "plugin/pisystem.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>

namespace _hlp {

// Builds paths, lists folders and handles bounded C strings for the rest of the module. CreatePath
// joins through AddSeparator and HasSeparator, so a folder may be given with or without its
// trailing slash. The text functions reject null pointers through Guard, and the copying and
// formatting ones give up with an empty target rather than deliver a shortened text.
bool HasSeparator(const std::string& path) { return !path.empty() && path.back() == cPATH_SEPARATOR; }

std::string AddSeparator(const std::string& path)
{
    // An empty path stays empty, so joining it with "a" gives the relative "a" and not "/a".
    return path.empty() || HasSeparator(path) ? path : path + cPATH_SEPARATOR;
}

std::string RemoveSeparator(const std::string& path)
{
    // Takes off one separator only: "a//" becomes "a/", and "/" becomes empty.
    return HasSeparator(path) ? path.substr(0, path.size() - 1) : path;
}

std::string CreatePath(const std::string& folder, const std::string& name) { return AddSeparator(folder) + name; }

std::vector<std::string> GetFolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    DIR* dir = ::opendir(folder.c_str());
    // An unreadable folder gives the same empty list as one without files.
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // The test needs the joined path, as a bare entry name would be looked up in the current
        // directory.
        if (_sys::IsFile(CreatePath(folder, name)))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// strchr also matches the terminator of the list, so a zero byte has to be excluded by hand.
bool CharIsLegal(char c) { return c != cTRAILING_ZERO && std::strchr(pcLEGAL_CHARS, c) != nullptr; }

std::string RemoveIllegalChars(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (!CharIsLegal(c))
            c = cUNDERSCORE;
    return out;
}

bool CharIsWhiteSpace(char c) { return c == cSPACE || c == cTAB; }

unsigned StrGetLen(const char* text)
{
    Guard(text != nullptr);
    return unsigned(std::strlen(text));
}

bool StrCopy(char* target, unsigned size, const char* source)
{
    Guard(target != nullptr && source != nullptr && size > 0);
    const std::size_t length = std::strlen(source);
    // One byte is needed for the terminator: a size of 256 takes at most 255 characters.
    if (length >= size) {
        target[0] = cTRAILING_ZERO;
        return false;
    }
    std::memcpy(target, source, length);
    target[length] = cTRAILING_ZERO;
    target[size - 1] = cTRAILING_ZERO;
    return true;
}

bool StrPrintF(char* target, unsigned size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const bool ok = StrPrintFV(target, size, format, arguments);
    va_end(arguments);
    return ok;
}

bool StrPrintFV(char* target, unsigned size, const char* format, va_list arguments)
{
    Guard(target != nullptr && format != nullptr && size > 0);
    const int written = std::vsnprintf(target, size, format, arguments);
    target[size - 1] = cTRAILING_ZERO;
    // vsnprintf returns the length the full text would need, so a result equal to size is already
    // one too long. With size 33, 32 characters fit and 33 are refused.
    if (written < 0 || unsigned(written) >= size) {
        target[0] = cTRAILING_ZERO;
        return false;
    }
    return true;
}

const char* StrLChar(const char* text, char c)
{
    Guard(text != nullptr);
    // Finds the first occurrence, or returns null when there is none; the result points into the
    // caller's text.
    return std::strchr(text, c);
}

bool StrCmp(const char* a, const char* b)
{
    Guard(a != nullptr && b != nullptr);
    // True means equal, the reverse of strcmp's own zero.
    return std::strcmp(a, b) == 0;
}

} // namespace _hlp
