// The libtiff error filter (see tiffmessages.h). libtiff's headers are not part of
// the build: FreeImage links libtiff, so its handler setter is looked up at run time.
#include "pipeline/tiffmessages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace TiffMessages {
namespace {

// The safe TIFF road (tiffsafety.cpp) gives a profile entry this unknown tag in its
// private copy of a file; libtiff warns about it on every such read.
constexpr char kRenamedIccWarning[] = "Unknown field with tag 34674 ";

using FHandler = void (*)(const char* module, const char* format, va_list args);
using FSetHandler = FHandler (*)(FHandler);

FHandler g_previousError = nullptr;
FHandler g_previousWarning = nullptr;

void FilterError(const char* module, const char* format, va_list args)
{
    if (module && format && std::strcmp(module, "TIFFFieldWithTag") == 0 &&
        std::strstr(format, "Internal error, unknown tag"))
        return;
    if (g_previousError)
        g_previousError(module, format, args);
}

void FilterWarning(const char* module, const char* format, va_list args)
{
    if (module && format && std::strcmp(module, "TIFFReadDirectory") == 0) {
        char text[256];
        va_list copy;
        va_copy(copy, args);
        std::vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        if (std::strstr(text, kRenamedIccWarning))
            return;
    }
    if (g_previousWarning)
        g_previousWarning(module, format, args);
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (auto set = reinterpret_cast<FSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetErrorHandler")))
            g_previousError = set(FilterError);
        if (auto set = reinterpret_cast<FSetHandler>(dlsym(RTLD_DEFAULT, "TIFFSetWarningHandler")))
            g_previousWarning = set(FilterWarning);
    });
}

} // namespace TiffMessages
