// The RAW development's carry of the sensor's noise into the photo, against the
// noise a synthetic DNG's decode really holds, and the reading carried on the
// developed bitmap.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "engine/noise/MP_developednoise.h"
#include "engine/noise/MP_noiselevel.h"
#include "pipeline/automaticdenoise.h"
#include "pipeline/rawdevelop.h"
#include "support/developedraw.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"

namespace {

// The sensor's reading carried into the developed photo, and the noise the
// developed decode of the same DNG really holds (against the clean DNG's decode at
// its stretch), both on the developed photo's 16-bit scale.
struct SCarried {
    MP_SensorSigma carried;
    double truth = 0.0;
};
SCarried CarriedAndTrue(const validationset::Image& photo, const syntheticraw::SensorNoise& noise,
                        const syntheticraw::Camera& camera)
{
    SCarried out;
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(photo, &noise, camera);
    const std::vector<uint8_t> cleanDng = syntheticraw::MosaicDng(photo, nullptr, camera);
    FIBITMAP* mosaic = syntheticraw::LoadRaw(dng, RAW_UNPROCESSED);
    FIBITMAP* linear = syntheticraw::LoadRaw(dng, RAW_DEFAULT);
    if (!mosaic || !linear) {
        ADD_FAILURE() << "the DNG does not decode";
        return out;
    }
    const std::vector<uint16_t> curve = ImageLoading::RawToneCurve(ImageLoading::RawWhiteLevel(linear));
    out.carried = MP_SensorSigmaOfBlocks(ImageLoading::RawSensorNoise(mosaic, linear, curve));
    FreeImage_Unload(mosaic);
    FreeImage_Unload(linear);
    validationset::Image noisy = syntheticraw::DecodeRaw(dng), clean = syntheticraw::DecodeRaw(cleanDng);
    syntheticraw::MatchDecodeScale(clean, noisy);
    double squares = 0.0;
    for (size_t i = 0; i < noisy.rgb.size(); ++i) {
        const double d = double(curve[noisy.rgb[i]]) - double(curve[clean.rgb[i]]);
        squares += d * d;
    }
    out.truth = std::sqrt(squares / double(noisy.rgb.size()));
    return out;
}

// A soft photo taken as a DNG at ISO 3200 and decoded as the program decodes a
// RAW, by both cameras (another filter layout, range, colour response and white
// balance on the second): the carried reading against the noise the developed
// decode holds, and the same reading on the photo the program opens from the file.
TEST(RawSensorNoise, TheDevelopmentsCarryReadsTheDecodesNoise)
{
    FreeImage_Initialise(FALSE);
    // Smooth colour gradients with a soft pattern: colourful enough for the fit.
    const validationset::Image photo = validationset::Filled(640, 480, [](int x, int y, int c) {
        return 9000.0 + 30000.0 * (0.5 + 0.5 * std::sin(0.011 * x * (c + 1) + 0.007 * y)) * (0.6 + 0.4 * c / 2.0);
    });
    const syntheticraw::SensorNoise& iso3200 = syntheticraw::SensorNoiseCases()[2];
    MP_SensorSigma carried;
    for (const syntheticraw::Camera* camera : {&syntheticraw::OwnCamera(), &syntheticraw::SecondCamera()}) {
        SCOPED_TRACE(camera->name);
        const SCarried read = CarriedAndTrue(photo, iso3200, *camera);
        ASSERT_GT(read.carried.sigma, 0.0f);
        EXPECT_NEAR(read.carried.sigma / read.truth, 1.0, 0.2);
        EXPECT_GE(read.carried.peak, read.carried.sigma);
        if (camera == &syntheticraw::OwnCamera())
            carried = read.carried;
    }
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(photo, &iso3200);

    // Opened from a file as the program opens a camera's RAW, the developed photo carries the reading.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath("iso3200.dng").toLocal8Bit();
    {
        QFile file(QString::fromLocal8Bit(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(dng.data()), qint64(dng.size()));
    }
    FIBITMAP* opened = ImageLoading::LoadDevelopedRaw(path.constData());
    ASSERT_TRUE(opened);
    EXPECT_NEAR(ImageLoading::SensorNoiseOf(opened).sigma, carried.sigma, 0.01 * carried.sigma);
    FreeImage_Unload(opened);

    // A bitmap carries the reading it was given, and nothing without one.
    FIBITMAP* developed = FreeImage_AllocateT(FIT_RGB16, 8, 8);
    EXPECT_EQ(ImageLoading::SensorNoiseOf(developed).sigma, 0.0f);
    ImageLoading::SetSensorNoise(developed, carried);
    EXPECT_NEAR(ImageLoading::SensorNoiseOf(developed).sigma, carried.sigma, 1e-3);
    // Its blocks too, each pixel reading its own block's channels.
    const MP_SensorSigma back = ImageLoading::SensorNoiseOf(developed);
    ASSERT_GT(carried.columns, 1);
    EXPECT_EQ(back.columns, carried.columns);
    EXPECT_EQ(back.blocks, carried.blocks);
    const size_t block = size_t(2 * carried.columns + 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(back.At(MP_DEVELOPED_BLOCK + 1, 2 * MP_DEVELOPED_BLOCK, c), carried.blocks[3 * block + size_t(c)]);
    // Past the last block the nearest one's.
    EXPECT_EQ(back.At(1 << 20, 0, 2), carried.blocks[3 * size_t(carried.columns - 1) + 2]);
    // Blocks that do not fill their rows are not carried; the mean still is.
    MP_SensorSigma torn = carried;
    torn.blocks.pop_back();
    ImageLoading::SetSensorNoise(developed, torn);
    EXPECT_TRUE(ImageLoading::SensorNoiseOf(developed).blocks.empty());
    EXPECT_NEAR(ImageLoading::SensorNoiseOf(developed).sigma, carried.sigma, 1e-3);
    ImageLoading::SetSensorNoise(developed, {});
    EXPECT_EQ(ImageLoading::SensorNoiseOf(developed).sigma, 0.0f);
    FreeImage_Unload(developed);
}

// A photo dark and flat on one half and light with texture on the other, taken at
// each ISO by both cameras and opened as the program opens a RAW: the source the
// road reads against the true noise on the clean photo's flat pixels. The textured
// half's brightness has noise of its own, which the mean over every block leans on.
TEST(RawSensorNoise, TheSourceReadsTheNoiseWhereThePhotoIsFlat)
{
    FreeImage_Initialise(FALSE);
    const validationset::Image scene = validationset::Filled(640, 480, [](int x, int y, int c) {
        if (x < 320)
            return 6000.0 + 2000.0 * y / 480.0 + 1000.0 * c;
        return 30000.0 + 20000.0 * std::sin(1.1 * x + 0.3 * c) * std::cos(0.9 * y);
    });
    for (const syntheticraw::Camera* camera : {&syntheticraw::OwnCamera(), &syntheticraw::SecondCamera()}) {
        const validationset::Image cleanRaw = syntheticraw::DecodeRaw(syntheticraw::MosaicDng(scene, nullptr, *camera));
        for (const syntheticraw::SensorNoise& noise : syntheticraw::SensorNoiseCases()) {
            SCOPED_TRACE(std::string(camera->name) + " " + noise.label);
            const developedraw::Developed raw = developedraw::Develop(scene, cleanRaw, noise, *camera);
            ASSERT_FALSE(raw.noisy.empty());
            ASSERT_FALSE(raw.sensor.blocks.empty());
            const double truth = validationset::NoiseOnFlat(raw.noisy, raw.clean).rms;
            const AutomaticDenoise::SSourceReading read =
                AutomaticDenoise::ReadSource(raw.noisy.width, raw.noisy.height, raw.noisy.rgb.data(), raw.sensor);
            // The fixture holds what the mean misses: near black the curve is steepest.
            ASSERT_LT(raw.sensor.sigma / truth, 0.8);
            const double source = read.noise / MP_NoiseValueOfSigma(float(truth));
            EXPECT_GE(source, 0.8);
            EXPECT_LE(source, 1.25);
        }
    }
}

} // namespace
