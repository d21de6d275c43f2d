// The cancel notice blended into a working buffer: the half-bright stop sign,
// the full-bright text strip, its placement from height/2 + 14, clipping, and
// the resource drawn at build time. (It runs in the suite with a QApplication: the text needs fonts.)
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "pipeline/postprocessing.h"

namespace {

std::vector<uint16_t> Buffer(int w, int h, uint16_t value) { return std::vector<uint16_t>(size_t(w) * h * 3, value); }

uint16_t At(const std::vector<uint16_t>& b, int w, int x, int y, int c) { return b[(size_t(y) * w + x) * 3 + c]; }

// Rows in which any sample changed.
std::vector<int> ChangedRows(const std::vector<uint16_t>& b, int w, int h, uint16_t value)
{
    std::vector<int> rows;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            if (b[size_t(y) * w * 3 + x] != value) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(CancelOverlay, StopSignIsARedOctagonWithTransparentCorners)
{
    CPostProcessing::AddCancelRequestToBuffer(nullptr, 0, 0);
    const QImage sign(QStringLiteral(":/images/Stop-256.png"));
    ASSERT_FALSE(sign.isNull());
    EXPECT_EQ(sign.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(sign.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(sign.pixel(255, 255)), 0);
    EXPECT_EQ(sign.pixel(128, 128), qRgba(255, 255, 255, 255)); // the bar
    const QRgb red = sign.pixel(128, 60);
    EXPECT_GT(qRed(red), 150);
    EXPECT_LT(qGreen(red), 50);
}

// On black the sign shows at half its brightness and the text at full.
TEST(CancelOverlay, BlackPictureShowsHalfBrightSignAndBrightText)
{
    const int w = 400, h = 600;
    std::vector<uint16_t> b = Buffer(w, h, 0);
    CPostProcessing::AddCancelRequestToBuffer(b.data(), w, h);
    const QImage sign(QStringLiteral(":/images/Stop-256.png"));
    // Sign pixel (i, j) lands at (w/2 + i - 128, h/2 - 64 - 128 + j).
    for (const QPoint ij : {QPoint(128, 128), QPoint(128, 60), QPoint(40, 128)}) {
        const QRgb c = sign.pixel(ij);
        const int x = w / 2 + ij.x() - 128, y = h / 2 - 64 - 128 + ij.y();
        EXPECT_EQ(At(b, w, x, y, 0), 256 * qRed(c) / 2);
        EXPECT_EQ(At(b, w, x, y, 1), 256 * qGreen(c) / 2);
        EXPECT_EQ(At(b, w, x, y, 2), 256 * qBlue(c) / 2);
    }
    EXPECT_EQ(At(b, w, w / 2 - 128, h / 2 - 192, 0), 0); // transparent corner
    uint16_t brightest = 0;
    for (int y = h / 2 + 65; y < h / 2 + 114; ++y) // below the sign
        for (int x = 0; x < w; ++x)
            brightest = std::max(brightest, At(b, w, x, y, 1));
    EXPECT_EQ(brightest, 65025); // white text: (0 + 255 * 256 * 255) / 256
    const std::vector<int> rows = ChangedRows(b, w, h, 0);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), h / 2 - 192);
    EXPECT_LT(rows.back(), h / 2 + 114);
}

// A 100-row buffer: the strip starts at row 64 and only its first 36 rows fit;
// the sign's upper part is clipped. A narrow buffer clips the sign at both sides.
TEST(CancelOverlay, ClippedOnSmallBuffers)
{
    const int w = 120, h = 100;
    std::vector<uint16_t> b = Buffer(w, h, 20000);
    CPostProcessing::AddCancelRequestToBuffer(b.data(), w, h);
    // Rows 64..99 may hold text; the sign alone reaches no further than row 50 + 128.
    bool textRows = false;
    for (int y = 64; y < h && !textRows; ++y)
        for (int x = 0; x < w; ++x)
            if (At(b, w, x, y, 0) > 60000)
                textRows = true;
    EXPECT_TRUE(textRows);
    const std::vector<int> rows = ChangedRows(b, w, h, 20000);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), 0); // the sign's upper part lies above the buffer
    EXPECT_EQ(rows.back(), h - 1);
}

} // namespace
