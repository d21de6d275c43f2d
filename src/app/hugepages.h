// Transparent huge pages for the picture buffers. A 24-megapixel photo passes
// through buffers of 150-600 MB, allocated afresh by the loader, the series and
// every kernel; in 4 KiB pages their first touch costs more than the kernels'
// arithmetic on a virtual machine. glibc's allocator asks the kernel for huge
// pages when its tunable glibc.malloc.hugetlb is 1, and tunables are read only
// when a process starts: so the program starts itself once more with it set.
#pragma once

#include <string>

namespace Startup {

// The GLIBC_TUNABLES value with huge pages asked for, given the current one (null
// when unset); empty when nothing is to change, because the current value already
// names glibc.malloc.hugetlb (the user's own choice wins).
std::string HugePageTunables(const char* current);

// Runs this program again with huge pages asked for, with the same arguments,
// unless they already are or the restart fails; returns only then.
void RestartWithHugePages(char** argv);

} // namespace Startup
