/*
 * Content decides before the extension, and the lock covers the extension lookup alone, so content
 * checks run in parallel.
 */
#include "pipeline/imageformat.h"

#include <mutex>

namespace ImageFormat {

FREE_IMAGE_FORMAT Of(const char* path)
{
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path, 0);
    if (format != FIF_UNKNOWN)
        return format;
    static std::mutex nameLookup;
    const std::lock_guard<std::mutex> hold(nameLookup);
    return FreeImage_GetFIFFromFilename(path);
}

} // namespace ImageFormat
