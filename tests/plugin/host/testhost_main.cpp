// noctaroimport_testhost <plugin> <rgb8|rgb16|rgb32|gray8|gray16|gray32> <width> <height> [planes]
//     [--abort-at=N] [--handle-procs=0|1|2] [--about-only] [--without-advance-state]
// Loads the export plug-in with dlopen and drives it as a host image editor
// would (about, prepare, start, continue, finish) over a synthetic image, then
// reads the written file back and compares it with what the image must give.
// Prints each selector's result and the written path; exits 0 only when every
// code is the expected one and the file is right. HOME, XDG_RUNTIME_DIR and
// TMPDIR are taken as found: start succeeds only where plugin.ini names a program.
// --about-only stops after the about box; --without-advance-state makes a host
// whose export start meets the version alert and ends with -50.
#include "synthetichost.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {
// Static, so a globals block the plug-in made on its own stays reachable to the end.
std::unique_ptr<CSyntheticHost> g_Host;

int Usage()
{
    std::fprintf(stderr, "usage: noctaroimport_testhost <plugin> <rgb8|rgb16|rgb32|gray8|gray16|gray32> "
                         "<width> <height> [planes] [--abort-at=N] [--handle-procs=0|1|2] [--about-only] "
                         "[--without-advance-state]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    // Line by line, so a script can wait for a call's answer while the host still runs
    // (stdbuf would preload its library ahead of a sanitizer build's runtime).
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 5)
        return Usage();
    int16_t mode = 0, depth = 0;
    if (!CSyntheticHost::ModeByName(argv[2], mode, depth))
        return Usage();
    const bool gray = std::strncmp(argv[2], "gray", 4) == 0;
    const int32_t width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    int16_t planes = gray ? 1 : 3;
    int abortAt = -1, handles = 1;
    bool aboutOnly = false, advanceState = true;
    for (int i = 5; i < argc; ++i) {
        if (std::strncmp(argv[i], "--abort-at=", 11) == 0)
            abortAt = std::atoi(argv[i] + 11);
        else if (std::strncmp(argv[i], "--handle-procs=", 15) == 0)
            handles = std::atoi(argv[i] + 15);
        else if (std::strcmp(argv[i], "--about-only") == 0)
            aboutOnly = true;
        else if (std::strcmp(argv[i], "--without-advance-state") == 0)
            advanceState = false;
        else if (argv[i][0] != '-')
            planes = int16_t(std::atoi(argv[i]));
        else
            return Usage();
    }
    void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], ::dlerror());
        return 1;
    }
    auto plugin = reinterpret_cast<PluginMainProc>(::dlsym(library, "PluginMain"));
    if (!plugin) {
        std::fprintf(stderr, "no PluginMain in %s\n", argv[1]);
        return 1;
    }
    g_Host = std::make_unique<CSyntheticHost>(mode, depth, planes, width, height, "Test Host Image.tif");
    CSyntheticHost& host = *g_Host;
    host.abortAtChunk = abortAt;
    host.handleProcsVersion = handles;
    host.withAdvanceState = advanceState;

    bool ok = true;
    auto run = [&](const char* name, int16_t selector, int16_t expected) {
        const int16_t code = host.Call(plugin, selector);
        std::printf("%-8s %6d%s\n", name, code, code == expected ? "" : "  (expected another code)");
        std::fflush(stdout);  // a watcher reads each call's end as it happens
        ok = ok && code == expected;
    };
    const bool valid = width > 0 && height > 0;
    run("about", exportSelectorAbout, noErr);
    if (aboutOnly) {
        std::printf("%s\n", ok ? "PASS" : "FAIL");
        return ok ? 0 : 1;
    }
    run("prepare", exportSelectorPrepare, valid ? noErr : paramErr);
    if (valid && !advanceState) {
        run("start", exportSelectorStart, paramErr);
    } else if (valid) {
        run("start", exportSelectorStart, abortAt > 0 ? userCanceledErr : noErr);
        run("continue", exportSelectorContinue, paramErr);
        run("finish", exportSelectorFinish, noErr);
        for (const auto& p : host.progress)
            std::printf("progress %d/%d\n", p.first, p.second);
        std::printf("chunks   %zu\n", host.requests.size());
        // Where the plug-in writes: the exchange folder in the temporary folder it finds.
        const char* temp = std::getenv("XDG_RUNTIME_DIR");
        if (!temp || !*temp)
            temp = std::getenv("TMPDIR");
        const std::string folder = temp && *temp ? std::string(temp) : "/tmp/noctaro-" + std::to_string(::getuid());
        const std::string path = folder + "/NoctaroImport/Test_Host_Image." + (depth == 32 ? "pfm" : "ppm");
        std::printf("written  %s\n", path.c_str());
        if (abortAt <= 0) {
            std::ifstream in(path, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const bool same = bytes == host.ExpectedFile();
            std::printf("file     %s\n", same ? "as expected" : "differs from the image");
            ok = ok && same;
        }
    }
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
