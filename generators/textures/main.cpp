// Writes the engine's generated texture files.
// Usage: noctaro_textures <folder> [file names...]
// Without names every texture of the catalogue is written; the folder is created.
#include <cstdio>
#include <filesystem>
#include <string>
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
    for (const texgen::TextureEntry* e : wanted) {
        std::string error;
        if (!texgen::WriteTexture(folder, *e, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
