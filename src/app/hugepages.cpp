#include "app/hugepages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace Startup {

std::string HugePageTunables(const char* current)
{
    const std::string kTunable = "glibc.malloc.hugetlb";
    const std::string now = current ? current : "";
    // Tunables are colon-separated name=value pairs.
    size_t at = 0;
    while (at <= now.size()) {
        const size_t end = std::min(now.find(':', at), now.size());
        const std::string item = now.substr(at, end - at);
        if (item.compare(0, kTunable.size() + 1, kTunable + "=") == 0)
            return {};
        at = end + 1;
    }
    return now.empty() ? kTunable + "=1" : now + ":" + kTunable + "=1";
}

void RestartWithHugePages(char** argv)
{
    const char* before = std::getenv("GLIBC_TUNABLES");
    const std::string kept = before ? before : "";
    const std::string tunables = HugePageTunables(before);
    if (tunables.empty() || !argv || !argv[0])
        return;
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not restarted: go on with small pages, and leave children the environment as it was.
    if (before)
        setenv("GLIBC_TUNABLES", kept.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

} // namespace Startup
