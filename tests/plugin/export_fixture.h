// A host record and module globals for tests of the export module's parts,
// and FreeImage as the independent reader of the files it writes.
#pragma once

#include "plugin_fixture.h"

#include "plugin/piglobals.h"
#include "plugin/pierror.h"
#include "plugin/pihost.h"

#include <FreeImage.h>

#include <cstring>
#include <memory>

// The file read back by FreeImage; null when it cannot read it.
inline std::unique_ptr<FIBITMAP, void (*)(FIBITMAP*)> Load(const std::string& path)
{
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
    return {fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, path.c_str(), 0), FreeImage_Unload};
}

class ExportFolder : public PluginFolder {
protected:
    void SetUp() override
    {
        PluginFolder::SetUp();
        std::memset(&record_, 0, sizeof record_);
        std::memset(&globals_, 0, sizeof globals_);
        globals_.iFile = -1;
        globals_.psResult = &result_;
        globals_.pRecord = &record_;
        Image(plugInModeRGB48, 16, 3, 2, 1, "photo.tif");
    }

    void Image(int16_t mode, int16_t depth, int16_t planes, int32_t width, int32_t height, const std::string& name)
    {
        record_.imageMode = mode;
        record_.depth = depth;
        record_.planes = planes;
        record_.imageSize32 = {height, width};
        Name(name);
    }

    void Name(const std::string& name)
    {
        std::memset(record_.filename, 0, sizeof record_.filename);
        record_.filename[0] = static_cast<unsigned char>(name.size());
        std::memcpy(record_.filename + 1, name.data(), name.size());
    }

    ExportRecord record_{};
    SGlobals globals_{};
    int16_t result_ = 0;
};
