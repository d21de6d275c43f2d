// A small project saved by the program's own writer: the seed of the project
// target and the data folder every fuzzed project file points at.
#pragma once

#include <QString>

namespace fuzz {

// Saves a series of two 24 x 16 exposures with uncompressed pixel files: the INI
// at `iniPath`, the pixel files into `dataFolder` (created). False when a step fails.
bool SaveSampleProject(const QString& iniPath, const QString& dataFolder);

} // namespace fuzz
