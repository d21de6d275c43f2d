/*
 * Gives tests their source and output folders, with relative fallbacks when the build defines no
 * macros; outputDir creates its folder first.
 */
#include "support/testpaths.h"
#include <filesystem>

namespace testsupport {
#ifndef NOCTARO_SOURCE_DIR
#define NOCTARO_SOURCE_DIR "."
#endif
#ifndef NOCTARO_TEST_OUTPUT_DIR
#define NOCTARO_TEST_OUTPUT_DIR "test-output"
#endif
std::string sourceDir() { return NOCTARO_SOURCE_DIR; }
std::string outputDir()
{
    std::filesystem::create_directories(NOCTARO_TEST_OUTPUT_DIR);
    return NOCTARO_TEST_OUTPUT_DIR;
}
}
