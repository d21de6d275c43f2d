// Program entry. At this stage the program initialises the image engine, prints its
// start-up timing and releases it again.
#include "engine/MP_calc.h"

#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv)
{
    const double t0 = MP_UI_GetActualTime();
    // The textures folder sits beside the executable's folder (bin/../textures).
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const std::string textures = ec ? std::string("textures") : (exe.parent_path().parent_path() / "textures").string();
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const int rc = MP_UI_Init(textures.c_str(), threads);
    const double t1 = MP_UI_GetActualTime();
    std::printf("engine initialised in %11.4f ms with %d threads (result %d)\n", t1 - t0, threads, rc);
    MP_UI_Release();
    std::printf("engine released in %11.4f ms\n", MP_UI_GetActualTime() - t1);
    return rc == 0 ? 0 : 1;
}
