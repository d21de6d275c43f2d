// The export plug-in's reader of "plugin.ini" (the program's folder, as QSettings
// writes it): the "[General]" group's ApplicationPath through the INI value
// parser, and the same text parsed as one value. The plug-in's own library, no Qt.
#include "plugin/pierror.h"
#include "plugin/pistart.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string value;
    (void)_sys::ReadIniValue(text, "ApplicationPath", value);
    (void)_sys::ParseIniString(text, value);
    return 0;
}
