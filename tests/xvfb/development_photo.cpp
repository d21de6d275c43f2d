// Writes a photo of the validation set as a camera of support/cameradevelopment.h
// takes it: the noisy picture as the camera writes it, a JPEG at the camera's
// quality or a 16-bit TIFF, for the screenshot and road scripts on Xvfb.
// Usage: noctaro_development_photo <development> <photo> <exposure> <output>
#include <FreeImage.h>

#include <cstdio>
#include <cstring>

#include "support/cameradevelopment.h"
#include "support/validationset.h"

namespace {

const validationset::PhotoInfo* PhotoNamed(const char* name)
{
    for (const auto* list : {&validationset::CameraPhotos(), &validationset::SoftLargePhotos()})
        for (const validationset::PhotoInfo& p : *list)
            if (std::strcmp(p.name, name) == 0)
                return &p;
    return nullptr;
}

// The picture as a FreeImage bitmap: 8 bits per channel for a JPEG, else 16.
FIBITMAP* Bitmap(const validationset::Image& image, bool eight)
{
    FIBITMAP* b = eight ? FreeImage_Allocate(image.width, image.height, 24)
                        : FreeImage_AllocateT(FIT_RGB16, image.width, image.height);
    if (!b)
        return nullptr;
    for (int y = 0; y < image.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, image.height - 1 - y);
        const uint16_t* p = image.rgb.data() + size_t(y) * size_t(image.width) * 3;
        for (int x = 0; x < image.width; ++x, p += 3) {
            if (eight) {
                row[3 * x + FI_RGBA_RED] = BYTE((p[0] + 128) / 257);
                row[3 * x + FI_RGBA_GREEN] = BYTE((p[1] + 128) / 257);
                row[3 * x + FI_RGBA_BLUE] = BYTE((p[2] + 128) / 257);
            } else {
                auto* px = reinterpret_cast<FIRGB16*>(row) + x;
                px->red = p[0];
                px->green = p[1];
                px->blue = p[2];
            }
        }
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <development> <photo> <exposure> <output>\n", argv[0]);
        return 2;
    }
    const cameradevelopment::Development* found = cameradevelopment::DevelopmentNamed(argv[1]);
    const validationset::PhotoInfo* info = PhotoNamed(argv[2]);
    const cameradevelopment::Exposure* exposure = cameradevelopment::ExposureNamed(argv[3]);
    if (!found || !info || !exposure) {
        std::fprintf(stderr, "unknown development, photo or exposure\n");
        return 2;
    }
    const validationset::Image photo = validationset::Load(validationset::PathOf(*info));
    if (photo.empty()) {
        std::fprintf(stderr, "cannot read %s (scripts/fetch-testdata.sh)\n", validationset::PathOf(*info).c_str());
        return 1;
    }
    // Developed without the JPEG: the file written here is the camera's one compression.
    cameradevelopment::Development development = *found;
    const int quality = development.jpegQuality;
    development.jpegQuality = 0;
    const cameradevelopment::Shot shot = cameradevelopment::Take(photo, development, *exposure);
    FIBITMAP* b = Bitmap(shot.noisy, quality > 0);
    const bool saved = b && (quality > 0 ? FreeImage_Save(FIF_JPEG, b, argv[4], quality)
                                         : FreeImage_Save(FIF_TIFF, b, argv[4], TIFF_NONE));
    if (b)
        FreeImage_Unload(b);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    std::printf("%s: %s %s through %s, %dx%d\n", argv[4], info->name, exposure->label, found->name, photo.width,
                photo.height);
    return 0;
}
