// Reading the main program's folder from "plugin.ini" as QSettings writes it
// ("[General]", values quoted when they hold a comma or a semicolon, backslash
// escapes, UTF-8); the start itself is _sys::StartApplication.
#pragma once

#include <string>

namespace _sys {

// One INI value as QSettings writes a string; false for a list or a typed value.
bool ParseIniString(const std::string& raw, std::string& value);
// The value of `key` in the "[General]" group of an INI text.
bool ReadIniValue(const std::string& text, const std::string& key, std::string& value);
// ApplicationPath of "Noctaro standard/plugin.ini" in the home folder.
bool ReadApplicationPath(std::string& folder);

} // namespace _sys
