// A small project saved by the program's own writer: the seed of the project
// target and the data folder every fuzzed project file points at.
#pragma once

#include <QString>

namespace fuzz {

// Saves a series of two 24 x 16 exposures, its pixel files raw or compressed (in
// the current project save mode): the INI at `iniPath`, the pixel files into
// `dataFolder` (created), under the INI's generation and under the plain names of
// older projects. Leaves the compression mode as chosen. False when a step fails.
bool SaveSampleProject(const QString& iniPath, const QString& dataFolder, bool compressed = false);

} // namespace fuzz
