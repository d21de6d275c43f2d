// Reading values from the program's own INI files (options.ini, rawdev.ini).
//
// Qt converts any text: "nan" becomes a float NaN, "abc" a bool true or an int
// 0, and a combo index of 99 or -1 reaches a combo box that then selects
// nothing. The readers here hand a value on only when it is usable; otherwise
// the caller's control keeps its current value. Both settings files use them,
// each with its own rule for what reads as true.
#pragma once

#include <QString>

class QSettings;

namespace SettingsValues {

enum class EBoolRule {
    // false only for "", "0" and "false" (any case): Qt's own conversion.
    Lenient,
    // true only for "true" (any case) or "1"; anything else is false.
    Strict,
};

// Each returns true and sets *out when the key is present and its value usable.
bool ReadBool(const QSettings& ini, const QString& key, EBoolRule rule, bool* out);
// A finite number (no NaN, no infinity, text that is no number refused).
bool ReadFinite(const QSettings& ini, const QString& key, double* out);
// A finite number within lo..hi.
bool ReadFiniteIn(const QSettings& ini, const QString& key, double lo, double hi, double* out);
// A whole number within lo..hi (a combo index: 0..count-1).
bool ReadIntIn(const QSettings& ini, const QString& key, int lo, int hi, int* out);
// Text; an absent key gives false.
bool ReadText(const QSettings& ini, const QString& key, QString* out);

// Flushes the settings to disk; a failed write is logged on standard error with
// the file's name. Returns whether the file was written.
bool SyncAndReport(QSettings& ini);

} // namespace SettingsValues
