// The FreeImage format of a file: by its content, else by its name's extension.
#pragma once

#include <FreeImage.h>

namespace ImageFormat {

// FIF_UNKNOWN when neither the content nor the name tells. Safe from any thread:
// FreeImage's own name lookup walks its extension lists with strtok, so two
// loader threads asking at once corrupt each other's walk; it runs under one lock.
// The file is opened, so the caller has made sure it is a regular file.
FREE_IMAGE_FORMAT Of(const char* path);

} // namespace ImageFormat
