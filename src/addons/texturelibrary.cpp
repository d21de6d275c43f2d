/*
 * Loads the texture files of the enabled families into the engine's slots. LoadAllTextures goes
 * through the families in order, marks each one's fixed slots as needed and passes its rows to
 * LoadTexture, which skips slots nobody needs. ReadInto fills the engine's block from the add-on
 * folder or, if the file is missing there, from the application folder. The texels live in the
 * engine's slots, not in this class.
 */
#include "addons/texturelibrary.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/MP_calc.h"
#include "engine/MP_display.h"
#include "engine/MP_textures.h"

CTextureLibrary::CTextureLibrary(std::string addonFolder, std::string applicationFolder, LogSink log)
    : m_strAddonFolder(std::move(addonFolder)), m_strApplicationFolder(std::move(applicationFolder)),
      m_Log(std::move(log))
{
}

CTextureLibrary::EFile CTextureLibrary::ReadInto(const std::string& path, unsigned char* dest, size_t bytes,
                                                 size_t& got)
{
    got = 0;
    // Non-blocking, so a FIFO under a texture's name cannot stall the post-load step.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Other failures, such as denied access, count as read with 0 bytes, so the application folder
    // is not tried and the texture becomes all zeros.
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? EFile::eMissing : EFile::eRead;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EFile::eMissing;
    }
    while (got < bytes) {
        // A read may deliver fewer bytes than asked for, so the loop goes on until the block is
        // full or the file ends.
        const ssize_t n = ::read(fd, dest + got, bytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return EFile::eRead;
}

void CTextureLibrary::LoadTexture(const std::string& name, int slot, int width, int height, int itemsize, int type,
                                  int convert) const
{
    if (MP_UI_GetTextureNeeded(slot) == 0)
        return;
    MP_UI_AllocTextureData(slot, width, height, itemsize, type);
    auto* texels = static_cast<unsigned char*>(MP_UI_GetTexturePointer(slot));
    if (texels == nullptr)
        return;
    // The engine allocated the block, so this product neither wraps nor is negative.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(itemsize);
    size_t got = 0;
    // The names are joined without a separator, so both folder strings must end in "/".
    if (ReadInto(m_strAddonFolder + name, texels, bytes, got) == EFile::eMissing)
        ReadInto(m_strApplicationFolder + name, texels, bytes, got);
    // A short or missing file leaves zeros, not stale memory: after 1000000 of the 1572864 bytes
    // of a 512 x 512 texture, the last 572864 are cleared.
    std::memset(texels + got, 0, bytes - got);

    if (convert == 0 || itemsize != 6)
        return;
    auto* rgb8 = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(width) * 3 * static_cast<size_t>(height)));
    if (rgb8 == nullptr)
        return; // the slot keeps its 16-bit texels
    MP_UI_ConvertRGB48toRGB888(width, height, reinterpret_cast<const uint16_t*>(texels), rgb8);
    // Must follow the conversion, which still reads this block, and the slot must get its new
    // block right after.
    std::free(texels);
    MP_UI_SetTextureData(slot, width, height, rgb8, 3);
}

std::string CTextureLibrary::MemoryText()
{
    char text[64];
    std::snprintf(text, sizeof text, "%g MB", MP_UI_GetTextureMemory() / 1048576.0);
    return text;
}

void CTextureLibrary::FreeAllTextures() const
{
    MP_UI_FreeTexturesData();
    m_Log("FreeAllTextures - Texture Memory: " + MemoryText());
}

void CTextureLibrary::LoadAllTextures(const TextureCatalogue::Families& enabled) const
{
    using namespace TextureCatalogue;
    const double start = MP_UI_GetActualTime();
    for (int f = 0; f < eFamilyCount; ++f) {
        if (!enabled[f])
            continue;
        // Marking comes before loading, because LoadTexture returns at once for a slot not marked
        // as needed.
        for (int slot : FixedSlots(static_cast<EFamily>(f)))
            MP_UI_SetTextureNeeded(slot, 1);
        for (const SRow& row : Rows())
            if (row.family == f)
                LoadTexture(row.name, row.slot, row.width, row.height, kBytesPerTexel, row.type, row.convert);
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        m_Log(std::to_string(static_cast<long long>(MP_UI_CalcTimeDifference(start))) +
              " ms - LoadAllTextures - Texture Memory: " + MemoryText());
}
