// The two photos the merge tests build their series from: 8-bit PNG
// checkerboards of the same size, one contrasty and one soft, so the merged
// image, each exposure and each weight map differ from one another.
#pragma once

#include "model/exposureseries.h"

#include <FreeImage.h>
#include <QFile>
#include <QString>
#include <QVector>
#include <algorithm>
#include <gtest/gtest.h>

namespace mergetest {

// An 8-bit PNG checkerboard with the given dark and light values (0..255).
inline void WriteChecker(const QString& path, int w, int h, int dark, int light, int cell)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            const BYTE v = BYTE(((x / cell + y / cell) % 2) ? light : dark);
            line[x * 3 + 0] = v;
            line[x * 3 + 1] = BYTE(v * 3 / 4);
            line[x * 3 + 2] = BYTE(std::min(255, v + 20));
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(b);
}

// Writes both photos into `folder` and lists them for CExposureSeries::AddSeries.
inline QVector<CExposureSeries::SExposure> TwoPhotos(const QString& folder)
{
    const QString a = folder + "/contrast.png", b = folder + "/soft.png";
    WriteChecker(a, 300, 260, 60, 190, 10);
    WriteChecker(b, 300, 260, 100, 150, 10);
    return {{a, nullptr, -1.0f}, {b, nullptr, -1.0f}};
}

} // namespace mergetest
