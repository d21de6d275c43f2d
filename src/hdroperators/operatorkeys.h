// The HDR operator panel's keys ("OperatorDock/..."): the readers every group uses
// for its project keys, and the stand-alone profile files, which hold the same
// keys after five version keys.
//
// Values from a file are hostile: a non-finite fraction or an unreadable number
// counts as missing, and a boolean that is neither true nor false too.
#pragma once

#include <QString>
#include <optional>

class HDROperatorDockWidget;
class HDRSlider;
class QSettings;

namespace HDROperators {

// A finite float, an integer, true/false (and 1/0), or nothing.
std::optional<float> ReadFloat(const QSettings& s, const QString& key);
std::optional<int> ReadInt(const QSettings& s, const QString& key);
std::optional<bool> ReadBool(const QSettings& s, const QString& key);
// The value when there is one, else the slider's centre.
void SetSliderOrCentre(HDRSlider* slider, const std::optional<float>& value);

// Writes the five version keys and the panel's keys to `path`.
void SaveProfile(HDROperatorDockWidget& panel, const QString& path);
// Reads a profile into the panel; a path that is no regular file loads as an empty
// profile. Returns the selected operator row.
int LoadProfile(HDROperatorDockWidget& panel, const QString& path);
// 1 for a profile this version reads, -1 for a missing file or another family,
// -2 for another format, -3 for a newer version.
int IsProfileCompatible(const QString& path);

} // namespace HDROperators
