// Writes the photo the real-display road tests open: a noisy colour gradient as
// a JPEG with the sRGB ICC profile embedded (the camera EXIF is added by the
// test with exiftool). Seeded noise, so every run writes the same picture.
// Usage: noctaro_camera_photo <out.jpg> [width height]
#include <QColorSpace>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s out.jpg [width height]\n", argv[0]);
        return 2;
    }
    const int w = argc == 4 ? std::clamp(std::atoi(argv[2]), 16, 8000) : 960;
    const int h = argc == 4 ? std::clamp(std::atoi(argv[3]), 16, 8000) : 640;
    QImage image(w, h, QImage::Format_RGB888);
    unsigned state = 12345u;
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int base = c == 0 ? 255 * x / w : c == 1 ? 255 * y / h : 255 - 255 * x / w;
                row[3 * x + c] = uchar(std::clamp(base + int(state >> 27) - 16, 0, 255));
            }
    }
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpg");
    writer.setQuality(95);
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
