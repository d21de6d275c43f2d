// Text, path, arithmetic and fill helpers of the export module, with the two
// sample mappings its converters use. Standard library only: the module shares
// nothing with the program. Null pointers where text is needed throw EError.
#pragma once

#include "plugin/pierror.h"
#include "plugin/pihost.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* pcPATH_SEPARATOR = "/";
inline constexpr char cPATH_SEPARATOR = '/';
inline constexpr const char* pcEOL = "\n";
inline constexpr const char* pcTRAILING_ZERO = "";
inline constexpr char cTRAILING_ZERO = '\0';
inline constexpr char cPOINT = '.';
inline constexpr char cSQUARE_BRACKET_OPEN = '[';
inline constexpr char cSQUARE_BRACKET_CLOSE = ']';
inline constexpr char cEQUAL_SIGN = '=';
inline constexpr char cUNDERSCORE = '_';
inline constexpr char cSPACE = ' ';
inline constexpr char cTAB = '\t';
inline constexpr const char* pcLEGAL_CHARS = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";

namespace _hlp {

// Paths use "/" only.
bool HasSeparator(const std::string& path);
std::string AddSeparator(const std::string& path);
std::string RemoveSeparator(const std::string& path);
std::string CreatePath(const std::string& folder, const std::string& name);
// Names of the non-folder entries of `folder` (links are not followed), in the system's order.
std::vector<std::string> GetFolderEntries(const std::string& folder);

bool CharIsLegal(char c);
// Every byte outside pcLEGAL_CHARS becomes "_" (one per byte, so a two-byte letter gives two).
std::string RemoveIllegalChars(const std::string& text);
bool CharIsWhiteSpace(char c);

unsigned StrGetLen(const char* text);
// Copies `source` into `target` of `size` bytes. A text that does not fit is
// refused: false, and `target` holds the empty string. Never writes past `size`.
bool StrCopy(char* target, unsigned size, const char* source);
// Formats into `target` of `size` bytes; false, with an empty `target`, when the
// result does not fit. Never writes past `size`.
bool StrPrintF(char* target, unsigned size, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool StrPrintFV(char* target, unsigned size, const char* format, va_list arguments);
const char* StrLChar(const char* text, char c);
bool StrCmp(const char* a, const char* b);

template <typename T> T MathMin(T a, T b) { return a < b ? a : b; }
template <typename T> T MathMax(T a, T b) { return b < a ? a : b; }
inline float MathClamp(float x, float low, float high) { return low > x ? low : (x > high ? high : x); }

template <typename T> void MiscFill(T* array, std::size_t count, T value)
{
    Guard(array != nullptr);
    for (std::size_t i = 0; i < count; ++i)
        array[i] = value;
}

// 8-bit samples to 16 bits: the byte repeated in both halves.
inline uint16_t MapTo16Bit(uint8_t v) { return uint16_t(v * 257u); }
// 0..1 to 0..65535 in single precision, truncated; NaN (which no comparison
// catches) gives 0 rather than an undefined integer conversion.
inline uint16_t MapTo16Bit(float x)
{
    if (std::isnan(x))
        return 0;
    return uint16_t(65535.0f * MathClamp(x, 0.0f, 1.0f));
}
inline uint16_t EndianSwap(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }

// Note the argument order: the horizontal pair first.
inline void SetRect(VRect& rect, int32_t left, int32_t right, int32_t top, int32_t bottom)
{
    rect.left = left;
    rect.right = right;
    rect.top = top;
    rect.bottom = bottom;
}
inline void CopyRect(VRect& target, const VRect& source) { target = source; }

} // namespace _hlp
