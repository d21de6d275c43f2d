// The one display buffer every picture and histogram of a 16-bit RGB buffer is
// rendered into, and the rule that fits a requested display size to an image.
//
// The buffer is first sized for the full image that needs it; a later, larger
// picture grows it instead of writing past it. Renders hold one lock, so renders
// from worker threads take turns. The document's exposures and the preset
// buffers both render here, and the preview reads the background colour the
// last render with a border left in it.
#pragma once
#include <QImage>
#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace DisplayBuffer {

struct SState {
    uint8_t* rgba = nullptr;            // 0xAARRGGBB words, stride = target width
    size_t bytes = 0;                   // its capacity
    uint8_t background[3] = {0, 0, 0};  // the view's background colour
};
extern SState g_State;

// Held by every render into the buffer.
std::recursive_mutex& Lock();
// Makes the buffer hold at least `bytes`; false when it cannot grow.
bool Ensure(size_t bytes);
// Frees the buffer.
void Release();

// Fits a requested size to an image: false only when neither a width nor a
// height was requested (the image size is then returned).
bool ScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight);

// Renders a buffer into a picture of the target size (limited to what a picture
// can hold), with the display gamma when the options dialog asks for it. The
// picture is drawn in its own pixels; the shared buffer is not touched.
QImage Picture(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int targetWidth,
               unsigned int targetHeight);
// The histogram picture of a buffer; sets the background colour to (46, 46, 46).
QImage Histogram(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int targetWidth,
                 unsigned int targetHeight, bool luminance, bool red, bool green, bool blue, bool cumulative);
// The weight preview of up to three exposures over a buffer: weight maps 0, 1, 2
// tint red, green and blue at the blend 0..1 (null maps tint nothing), with the
// display gamma as Picture; sets the background colour to (46, 46, 46).
QImage Weighted(const unsigned short* buffer, unsigned int width, unsigned int height, unsigned int targetWidth,
                unsigned int targetHeight, float blend, const unsigned short* const (&weights)[3],
                const short* const (&manual)[3]);
// Derives the background colour from the border of a picture made by Picture.
void BackgroundFromBorder(const QImage& picture);
// The pixmap of a picture rendered here. On the GUI thread the picture's pixels
// become the pixmap's (a full-size picture is not held twice); other threads go
// through the pixmap service, and so does a process without a GUI.
QPixmap PixmapOf(QImage&& picture);

} // namespace DisplayBuffer
