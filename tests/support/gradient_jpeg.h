// Small photos for the batch roads, made at test time: a left-to-right gradient
// with seeded noise in every sample, so a written result shows both whether the
// picture kept its brightness (bright side brighter) and whether the denoise ran
// (neighbouring samples closer).
#pragma once

#include <FreeImage.h>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

// Writes a width x height JPEG: grey from about 40 on the left to 200 on the right,
// each sample moved by up to 16 either way by a generator seeded with `seed`.
inline void WriteGradientJpeg(const QString& path, int width, int height, unsigned seed)
{
    FIBITMAP* b = FreeImage_Allocate(width, height, 24);
    unsigned state = seed;
    for (int y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                row[x * 3 + c] = BYTE(std::clamp(40 + 160 * x / width + int(state >> 27) - 16, 0, 255));
            }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(b);
    ASSERT_TRUE(saved) << path.toStdString();
}

} // namespace testsupport
