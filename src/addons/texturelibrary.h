// The texture library: loads texture files into the engine's texture slots. It
// looks for a file first in the add-on texture folder, then in the application
// texture folder, and touches only slots the engine marks as needed.
#pragma once

#include <functional>
#include <string>

#include "addons/texturecatalogue.h"

class CTextureLibrary {
public:
    using LogSink = std::function<void(const std::string& line)>;

    // Both folders end in "/"; every printed line goes to `log`.
    CTextureLibrary(std::string addonFolder, std::string applicationFolder, LogSink log);

    // One file into one slot; `convert` non-zero reduces it to 8-bit RGB. A file
    // in neither folder leaves the slot allocated and zeroed; a short or unreadable
    // one fills what it gave and zeroes the rest.
    void LoadTexture(const std::string& name, int slot, int width, int height, int itemsize, int type,
                     int convert) const;

    // Empties every slot (needed flags stay) and logs the memory left.
    void FreeAllTextures() const;

    // Walks the catalogue for the enabled families: marks their fixed slots as
    // needed, loads each row through LoadTexture and, with the engine's kernel
    // output on, logs time and memory.
    void LoadAllTextures(const TextureCatalogue::Families& enabled) const;

private:
    enum class EFile { eMissing, eRead };
    // Reads at most `bytes` bytes of a regular file into `dest`; `got` tells how many.
    static EFile ReadInto(const std::string& path, unsigned char* dest, size_t bytes, size_t& got);
    static std::string MemoryText();

    std::string m_strAddonFolder;
    std::string m_strApplicationFolder;
    LogSink m_Log;
};
