// Where tests find the source tree and where they may leave files for inspection.
#pragma once
#include <string>

namespace testsupport {
std::string sourceDir();
// A folder under the build tree for screenshots and other artefacts a person may look at.
std::string outputDir();
}
