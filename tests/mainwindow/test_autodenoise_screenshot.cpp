// The automatic denoise on a finely textured photo (the forest path of the
// validation set, Gaussian noise of sigma 10 of 255), opened by the real main
// window: the 100 % crop of the shown result keeps the texture (it is closer to
// the clean photo than the noisy crop is, and not a flat wash of it). With
// NOCTARO_SCREENSHOT set, the denoise area "Rauschverhalten" and the crops of
// the noisy photo and the result are saved side by side
// (scripts/screenshot-textured-denoise.sh runs it on Xvfb). The same at 100 % for
// camera photos: the sun beams shot at ISO 3200 (blown sky) and the mountains at
// night, saved by scripts/screenshot-camera-denoise.sh. Skipped without the set.
#include "mainwindow/autodenoise_fixture.h"
#include "support/cameranoise.h"
#include "support/validationset.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

// The denoise area "Rauschverhalten" as the shown window draws it, with the
// panel's readings; a null picture when the window or the area does not show.
QImage DenoiseAreaPicture(HDRMainWindow& w)
{
    w.resize(1280, 1000);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return {};
    QWidget* area = w.m_pPostProcessingDockWidget->Denoise();
    area->show();
    if (!QTest::qWaitFor([&] { return bool(area->isVisible()); }, 20000))
        return {};
    return area->grab().toImage();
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
    ASSERT_NE(w->Document().Series(), nullptr);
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
        const QImage areaPicture = DenoiseAreaPicture(*w);
        ASSERT_FALSE(areaPicture.isNull());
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

// A square crop of `size` around the blown pixels' centre of the photo, or the
// frame's centre where none is blown; kept inside the frame.
QRect CropAroundBlown(const Image& image, int size)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint16_t* p = &image.rgb[(size_t(y) * size_t(image.width) + size_t(x)) * 3];
            if (std::max({p[0], p[1], p[2]}) > 65535 - 257) {
                sx += x;
                sy += y;
                n += 1;
            }
        }
    const int cx = n > 0 ? int(sx / n) : image.width / 2, cy = n > 0 ? int(sy / n) : image.height / 2;
    return {std::clamp(cx - size / 2, 0, image.width - size), std::clamp(cy - size / 2, 0, image.height - size), size,
            size};
}

class CameraDenoiseScreenshot : public autodenoisetest::AutoDenoiseWindow {};

TEST_F(CameraDenoiseScreenshot, ClippedAndNightPhotosAtOneHundredPercent)
{
    struct Case {
        const char* photo;
        const char* exposure;
    };
    const Case cases[] = {{"Beam", "iso3200"}, {"Valendas", "night"}};
    const int size = 360;
    const bool shoot = !qgetenv("NOCTARO_SCREENSHOT").isEmpty();
    std::vector<QImage> pictures; // per photo: noisy crop, result crop, the denoise area
    UseTranslation("hdrlumetra_de_DE.qm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.photo);
        const auto& photos = validationset::CameraPhotos();
        const auto info = std::find_if(photos.begin(), photos.end(), [&](const validationset::PhotoInfo& p) {
            return std::strcmp(p.name, c.photo) == 0;
        });
        ASSERT_NE(info, photos.end());
        const Image photo = validationset::Load(validationset::PathOf(*info));
        if (photo.empty())
            GTEST_SKIP() << "scripts/fetch-testdata.sh fetches " << validationset::PathOf(*info);
        const cameranoise::Exposure* exposure = cameranoise::ExposureNamed(c.exposure);
        ASSERT_NE(exposure, nullptr);
        const cameranoise::Shot shot = cameranoise::Take(photo, *exposure);
        const QString file = Home() + QStringLiteral("/%1-%2.tif").arg(c.photo, c.exposure);
        autodenoisetest::WriteTiff16(file, shot.noisy.width, shot.noisy.height, shot.noisy.rgb.data());
        auto w = Make(file);
        ASSERT_NE(w->Document().Series(), nullptr);
        const unsigned short* result = CPostProcessing::GetBuffer();
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(CPostProcessing::GetBufferSize(), QSize(shot.clean.width, shot.clean.height));
        const QRect crop = CropAroundBlown(shot.clean, size);
        const double noisyDistance =
            CropDistance(shot.noisy.rgb.data(), shot.clean.rgb.data(), shot.clean.width, crop.x(), crop.y(), size);
        const double resultDistance = CropDistance(result, shot.clean.rgb.data(), shot.clean.width, crop.x(), crop.y(), size);
        RecordProperty(std::string("crop_rms_noisy_") + c.photo, int(noisyDistance));
        RecordProperty(std::string("crop_rms_result_") + c.photo, int(resultDistance));
        EXPECT_LT(resultDistance, noisyDistance * 0.9) << "the result is closer to the clean picture than the noisy one";
        if (!shoot)
            continue;
        pictures.push_back(CropPicture(shot.noisy.rgb.data(), shot.clean.width, crop.x(), crop.y(), size));
        pictures.push_back(CropPicture(result, shot.clean.width, crop.x(), crop.y(), size));
        pictures.push_back(DenoiseAreaPicture(*w));
        ASSERT_FALSE(pictures.back().isNull());
    }
    if (!shoot)
        return;
    int areaWidth = 0, rowHeight = size;
    for (size_t i = 2; i < pictures.size(); i += 3) {
        areaWidth = std::max(areaWidth, pictures[i].width());
        rowHeight = std::max(rowHeight, pictures[i].height());
    }
    QImage sheet(2 * size + areaWidth + 32, int(pictures.size() / 3) * (rowHeight + 8) + 8, QImage::Format_RGB888);
    sheet.fill(Qt::white);
    QPainter paint(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        paint.drawImage(8 + int(i % 3) * (size + 8), 8 + int(i / 3) * (rowHeight + 8), pictures[i]);
    paint.end();
    EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(qgetenv("NOCTARO_SCREENSHOT"))));
}

} // namespace
