// Writes the engine's generated texture files.
// Usage: noctaro_textures <folder> [file names...]
// Without names every texture of the catalogue is written; the folder is created.
// Files are made on all hardware threads, each from its own seed, so the bytes do
// not depend on the order in which they are written.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "texturegen.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: noctaro_textures <folder> [file names...]\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<const texgen::TextureEntry*> wanted;
    for (int i = 2; i < argc; ++i) {
        const texgen::TextureEntry* e = texgen::Find(argv[i]);
        if (e == nullptr) {
            std::fprintf(stderr, "%s: no such generated texture\n", argv[i]);
            return 1;
        }
        wanted.push_back(e);
    }
    if (wanted.empty())
        for (const texgen::TextureEntry& e : texgen::Catalogue())
            wanted.push_back(&e);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto work = [&] {
        for (size_t i = next++; i < wanted.size() && !failed; i = next++) {
            std::string error;
            if (!texgen::WriteTexture(folder, *wanted[i], error)) {
                failed = true;
                const std::lock_guard<std::mutex> lock(report);
                std::fprintf(stderr, "%s\n", error.c_str());
            }
        }
    };
    const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), wanted.size());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    return failed ? 1 : 0;
}
