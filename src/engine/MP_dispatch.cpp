// The CPU kernel dispatcher. The table is built at compile time from the kernel
// list (MP_kernels.def, the dispatch order) and the list of hosts that exist
// (MP_hosts.def): an entry whose kernel has no host keeps a null host and
// runs nothing.
#include "engine/MP_dispatch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"

namespace {

struct HostRef {
    std::string_view word;
    MP_KernelHostFunc host;
};

constexpr HostRef kHosts[] = {
#define MP_HOST(word) {#word, &MP_calcPixel##word},
#include "engine/MP_hosts.def"
#undef MP_HOST
    {{}, nullptr}};

constexpr MP_KernelHostFunc hostOf(std::string_view word)
{
    for (const HostRef& h : kHosts)
        if (!h.word.empty() && h.word == word)
            return h.host;
    return nullptr;
}

struct KernelEntry {
    const char* name;
    std::string_view word;
    MP_KernelHostFunc host;
};

constexpr KernelEntry kKernels[] = {
#define MP_KERNEL(word, ...) {"MP_calcPixel" #word, #word, hostOf(#word)},
#include "engine/MP_kernels.def"
#undef MP_KERNEL
};
constexpr int kKernelCount = int(sizeof(kKernels) / sizeof(kKernels[0]));
static_assert(kKernelCount == 272, "the kernel table holds 272 names");

// No name may begin another: a complete name must select exactly one entry. In
// sorted order every name between a name and a longer one it begins also begins
// with it, so comparing neighbours suffices; that keeps the check well within
// Clang's constant-evaluation step limit.
constexpr bool noNameBeginsAnother()
{
    std::array<std::string_view, kKernelCount> words{};
    for (int i = 0; i < kKernelCount; ++i)
        words[size_t(i)] = kKernels[i].word;
    std::sort(words.begin(), words.end());
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i] != words[i - 1] && words[i].starts_with(words[i - 1]))
            return false;
    return true;
}
static_assert(noNameBeginsAnother(), "a kernel name begins another one");

// Every line of MP_hosts.def must name a kernel, exactly once. Sorted lists keep
// the check within every compiler's constant-evaluation budget.
constexpr bool everyHostIsAKernel()
{
    // Compared by name: a function's address is not a constant some builds can
    // test against null (sanitizers keep null checks).
    std::array<std::string_view, kKernelCount> kernels{};
    for (int i = 0; i < kKernelCount; ++i)
        kernels[size_t(i)] = kKernels[i].word;
    std::sort(kernels.begin(), kernels.end());
    std::array<std::string_view, std::size(kHosts)> hosts{};
    size_t n = 0;
    for (const HostRef& h : kHosts)
        if (!h.word.empty())
            hosts[n++] = h.word;
    std::sort(hosts.begin(), hosts.begin() + long(n));
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && hosts[i] == hosts[i - 1])
            return false;
        const auto [first, last] = std::equal_range(kernels.begin(), kernels.end(), hosts[i]);
        if (last - first != 1)
            return false;
    }
    return true;
}
static_assert(everyHostIsAKernel(), "MP_hosts.def names an unknown kernel or names one twice");

} // namespace

int32_t MP_UI_executeKernel(const char* name, uint32_t width, uint32_t height, float* source,
                            float* dest, uint32_t srcPixelSize, uint32_t dstPixelSize,
                            MP_Params* params, int32_t category, float progressStart,
                            float progressDelta)
{
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (source == nullptr || dest == nullptr)
        return MP_ZEROPOINTER;
    // An empty name would begin every entry and run all 272 kernels in a row.
    if (name == nullptr || name[0] == '\0')
        return MP_SUCCESS;

    const size_t n = std::strlen(name);
    int32_t result = MP_SUCCESS;
    for (const KernelEntry& k : kKernels) {
        if (std::strncmp(k.name, name, n) != 0)
            continue;
        if (k.host)
            result = k.host(int32_t(width), int32_t(height), source, dest, srcPixelSize,
                            dstPixelSize, params);
    }
    return result;
}

int MP_kernelCount() { return kKernelCount; }

const char* MP_kernelName(int index)
{
    return index >= 0 && index < kKernelCount ? kKernels[index].name : nullptr;
}

MP_KernelHostFunc MP_kernelHost(int index)
{
    return index >= 0 && index < kKernelCount ? kKernels[index].host : nullptr;
}
