// The automatic denoise on a finely textured photo (the forest path of the
// validation set, Gaussian noise of sigma 10 of 255), opened by the real main
// window: the 100 % crop of the shown result keeps the texture (it is closer to
// the clean photo than the noisy crop is, and not a flat wash of it). With
// NOCTARO_SCREENSHOT set, the denoise area "Rauschverhalten" and the crops of
// the noisy photo and the result are saved side by side
// (scripts/screenshot-textured-denoise.sh runs it on Xvfb). Skipped without the set.
#include "mainwindow/autodenoise_fixture.h"
#include "support/validationset.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using validationset::Image;

// The 8-bit picture of a crop of a top-down RGB48 buffer.
QImage CropPicture(const uint16_t* rgb, int width, int x0, int y0, int size)
{
    QImage out(size, size, QImage::Format_RGB888);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint16_t* p = &rgb[(size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 3];
            out.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
        }
    return out;
}

// Root mean square difference of the green channel of two crops, 16-bit units.
double CropDistance(const uint16_t* a, const uint16_t* b, int width, int x0, int y0, int size)
{
    double sum = 0.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const size_t i = (size_t(y0 + y) * size_t(width) + size_t(x0 + x)) * 3 + 1;
            const double d = double(a[i]) - double(b[i]);
            sum += d * d;
        }
    return std::sqrt(sum / double(size) / double(size));
}

// Fine detail of a crop: root mean square of the green channel's difference from
// the mean of its four neighbours, 16-bit units.
double Detail(const uint16_t* rgb, int width, int x0, int y0, int size)
{
    const auto g = [&](int x, int y) { return double(rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + 1]); };
    double sum = 0.0;
    for (int y = y0 + 1; y < y0 + size - 1; ++y)
        for (int x = x0 + 1; x < x0 + size - 1; ++x) {
            const double d = g(x, y) - 0.25 * (g(x - 1, y) + g(x + 1, y) + g(x, y - 1) + g(x, y + 1));
            sum += d * d;
        }
    return std::sqrt(sum / double(size - 2) / double(size - 2));
}

class TexturedDenoiseScreenshot : public autodenoisetest::AutoDenoiseWindow {};

TEST_F(TexturedDenoiseScreenshot, TheResultKeepsTheTextureAtOneHundredPercent)
{
    const auto& photos = validationset::Photos();
    const auto path = std::find_if(photos.begin(), photos.end(),
                                   [](const validationset::PhotoInfo& p) { return std::strcmp(p.name, "Path") == 0; });
    ASSERT_NE(path, photos.end());
    const Image clean = validationset::Load(validationset::PathOf(*path));
    if (clean.empty())
        GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << validationset::PathOf(*path);
    const Image noisy = validationset::AddNoise(clean, validationset::NoiseCases()[1]); // sigma 10
    const QString file = Home() + QStringLiteral("/Path-sigma10.tif");
    autodenoisetest::WriteTiff16(file, noisy.width, noisy.height, noisy.rgb.data());
    UseTranslation("hdrlumetra_de_DE.qm");

    auto w = Make(file);
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    const unsigned short* result = CPostProcessing::GetBuffer();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(clean.width, clean.height));
    const int size = 256, x0 = (clean.width - size) / 2, y0 = (clean.height - size) / 2;
    const double noisyDistance = CropDistance(noisy.rgb.data(), clean.rgb.data(), clean.width, x0, y0, size);
    const double resultDistance = CropDistance(result, clean.rgb.data(), clean.width, x0, y0, size);
    EXPECT_LT(resultDistance, noisyDistance * 0.9) << "the result is closer to the clean photo than the noisy one";
    // A wash of the texture would leave far less fine detail than the clean crop has.
    const double cleanDetail = Detail(clean.rgb.data(), clean.width, x0, y0, size);
    const double resultDetail = Detail(result, clean.width, x0, y0, size);
    EXPECT_GT(resultDetail, 0.5 * cleanDetail) << "fine texture kept";
    RecordProperty("detail_kept_percent", int(100.0 * resultDetail / cleanDetail));
    RecordProperty("crop_rms_noisy", int(noisyDistance));
    RecordProperty("crop_rms_result", int(resultDistance));

    if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        w->resize(1280, 1000);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QWidget* area = w->m_pPostProcessingDockWidget->Denoise();
        area->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(area->isVisible()); }, 20000));
        const QImage areaPicture = area->grab().toImage();
        const QImage before = CropPicture(noisy.rgb.data(), clean.width, x0, y0, size).scaled(2 * size, 2 * size);
        const QImage after = CropPicture(result, clean.width, x0, y0, size).scaled(2 * size, 2 * size);
        QImage sheet(areaPicture.width() + 4 * size + 32, std::max(areaPicture.height(), 2 * size) + 16,
                     QImage::Format_RGB888);
        sheet.fill(Qt::white);
        QPainter paint(&sheet);
        paint.drawImage(8, 8, areaPicture);
        paint.drawImage(areaPicture.width() + 16, 8, before);
        paint.drawImage(areaPicture.width() + 24 + 2 * size, 8, after);
        paint.end();
        EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(target)));
    }
}

} // namespace
