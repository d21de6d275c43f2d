// The batch and the main window denoise a photo automatically on one road: for the
// same photo both keep the same ladder step at every level ("weich", "homogen",
// "körnig"). The window opens the photo as the command line does and its level
// buttons are clicked; the batch runs the same file as a series of one, with the
// library's percent presets of the build. Small generated photos (a textured
// scene with Gaussian noise of three strengths and with noise growing with
// brightness, and one of 2 MP, whose walks measure on tiles) and, when
// scripts/fetch-testdata.sh fetched it, a crop of a
// validation photo with two noise cases and, enlarged two times, through a camera's
// development (noise shared between neighbours on a photo soft at its pixels). A
// camera RAW, whose sensor's noise both roads read on its mosaic, keeps the same
// step with that reading. A photo blown throughout has no noise reading: the batch
// writes it as it is, as the window chooses nothing for it.
#include "mainwindow/autodenoise_fixture.h"

#include "batch/batchmerge.h"
#include "batch/batchseriesprocessor.h"
#include "pipeline/isoladder.h"
#include "support/cameradevelopment.h"
#include "support/softphoto.h"
#include "support/syntheticraw.h"
#include "support/validationset.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <random>

namespace {

// A smooth scene with fine stripes on one half and flat areas on the other,
// with noise of sigma8 (of 255) at mid grey, growing with sqrt(value) where signal.
validationset::Image TexturedScene(double sigma8, bool signal, unsigned seed, int width = 640, int height = 480)
{
    validationset::Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(size_t(image.width) * size_t(image.height) * 3);
    std::mt19937 rng(seed);
    std::normal_distribution<double> gauss(0.0, 1.0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double base = 9000.0 + 40000.0 * double(y) / image.height;
            const double stripes = x < image.width / 2 ? 2500.0 * std::sin(double(x) * 0.9 + double(y) * 0.2) : 0.0;
            for (int c = 0; c < 3; ++c) {
                const double clean = base + stripes + 1500.0 * c;
                const double sigma = sigma8 * 257.0 * (signal ? std::sqrt(clean / 32768.0) : 1.0);
                const double v = std::clamp(clean + sigma * gauss(rng), 0.0, 65535.0);
                image.rgb[(size_t(y) * size_t(image.width) + size_t(x)) * 3 + size_t(c)] = uint16_t(std::lround(v));
            }
        }
    return image;
}

struct Photo {
    std::string name;
    validationset::Image image;
};

std::vector<Photo> Photos()
{
    std::vector<Photo> photos = {{"gauss5", TexturedScene(5.0, false, 3u)},
                                 {"gauss15", TexturedScene(15.0, false, 5u)},
                                 {"gauss30", TexturedScene(30.0, false, 7u)},
                                 {"signal12", TexturedScene(12.0, true, 9u)},
                                 // Large enough for both roads to measure the visited steps on tiles.
                                 {"large10", TexturedScene(10.0, false, 13u, 1800, 1200)}};
    const validationset::PhotoInfo& info = validationset::Photos().front();
    const validationset::Image clean = validationset::Load(validationset::PathOf(info));
    if (!clean.empty()) {
        const validationset::Image crop =
            validationset::Crop(clean, 0, 0, std::min(clean.width, 800), std::min(clean.height, 600));
        for (const auto& noise : validationset::NoiseCases())
            if (std::string(noise.label) == "10" || std::string(noise.label) == "signal")
                photos.push_back({std::string(info.name) + "_" + noise.label, validationset::AddNoise(crop, noise)});
        // Soft at its pixels (enlarged two times) and through a camera's development,
        // which shares its noise between neighbours: the walk rises further there.
        const validationset::Image small =
            validationset::Crop(clean, 0, 0, std::min(clean.width, 600), std::min(clean.height, 450));
        photos.push_back({std::string(info.name) + "_soft_developed",
                          cameradevelopment::Take(softphoto::Enlarged(small, 2),
                                                  *cameradevelopment::DevelopmentNamed("adams-bggr-sharp"),
                                                  *cameradevelopment::ExposureNamed("normal"))
                              .noisy});
    }
    return photos;
}

class BatchAndWindow : public autodenoisetest::AutoDenoiseWindow {
protected:
    // The library's percent presets of every ladder step, as the batch dialog copies them.
    std::map<int, std::shared_ptr<CPostProcessing>> LadderPresets()
    {
        std::map<int, std::shared_ptr<CPostProcessing>> presets;
        for (int k = 0; k < IsoLadder::STEPS; ++k) {
            const int iso = IsoLadder::Step(k).iso;
            auto preset = std::make_shared<CPostProcessing>();
            preset->SetSettingsPath(QDir(host_->system).filePath(
                QString("noctaropp_v2_percent_%1.ini").arg(iso, 7, 10, QLatin1Char('0'))));
            EXPECT_TRUE(preset->FromSettings()) << iso;
            presets[iso] = preset;
        }
        return presets;
    }
    // The step the batch keeps for the file at level.
    // As the batch's run: a single RAW's sensor reading goes with it (`sensor`, when
    // asked), unless `withSensor` is false.
    int BatchIso(const QString& path, IsoLadder::ELevel level,
                 const std::map<int, std::shared_ptr<CPostProcessing>>& presets, std::vector<uint16_t>* out = nullptr,
                 MP_SensorSigma* sensor = nullptr, bool withSensor = true)
    {
        CBatchSeriesProcessor::SSettings settings;
        settings.level = level;
        settings.isoPresets = presets;
        float weights[3] = {};
        if (Services::Options()->LuminanceWeights(weights))
            settings.luminanceWeights = std::array<float, 3>{weights[0], weights[1], weights[2]};
        const BatchMerge::CMergedSeries merged(QStringList{path});
        EXPECT_NE(merged.Result(), nullptr) << path.toStdString();
        if (!merged.Result())
            return -1;
        CBatchSeriesProcessor batch(settings);
        std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
        if (sensor)
            *sensor = merged.SensorNoise();
        EXPECT_TRUE(batch.DenoiseBuffer(merged.Result(), merged.Width(), merged.Height(),
                                        withSensor ? merged.SensorNoise() : MP_SensorSigma{}));
        if (out) {
            const QSize size = CPostProcessing::GetBufferSize();
            if (const unsigned short* result = CPostProcessing::GetBuffer())
                out->assign(result, result + size_t(size.width()) * size_t(size.height()) * 3);
        }
        return batch.LastIso();
    }
    // The file opened in the window, its level buttons clicked, and run by the batch at
    // every level: the same step on both roads, the batch carrying a sensor reading
    // exactly where `sensorRead` says.
    void ExpectTheSameSteps(const QString& path, const std::map<int, std::shared_ptr<CPostProcessing>>& presets,
                            Outcome& window, bool sensorRead = false)
    {
        window = Open(path, "Prozentual", true);
        ASSERT_EQ(window.levels.size(), 2u);
        const struct {
            const char* name;
            IsoLadder::ELevel level;
            int windowIso;
        } levels[] = {{"weich", IsoLadder::eLevelSoft, window.levels[0].iso},
                      {"homogen", IsoLadder::eLevelEven, window.finalIso},
                      {"koernig", IsoLadder::eLevelGrainy, window.levels[1].iso}};
        for (const auto& l : levels) {
            SCOPED_TRACE(l.name);
            ASSERT_GE(IsoLadder::StepOfIso(float(l.windowIso)), 0) << l.windowIso;
            MP_SensorSigma sensor;
            EXPECT_EQ(BatchIso(path, l.level, presets, nullptr, &sensor), l.windowIso);
            EXPECT_EQ(sensor.sigma > 0.0f, sensorRead);
        }
    }
};

TEST_F(BatchAndWindow, KeepTheSameStepAtEveryLevel)
{
    UseTranslation("hdrlumetra_de_DE.qm");
    const auto presets = LadderPresets();
    for (const Photo& photo : Photos()) {
        SCOPED_TRACE(photo.name);
        const QString path = Home() + QStringLiteral("/%1.tif").arg(QString::fromStdString(photo.name));
        autodenoisetest::WriteTiff16(path, photo.image.width, photo.image.height, photo.image.rgb.data());
        Outcome window;
        ExpectTheSameSteps(path, presets, window);
    }
}

// A camera RAW of smooth gradients at ISO 3200: both roads read its sensor's noise
// on the mosaic as they open it, and keep the same step with it.
TEST_F(BatchAndWindow, ARawKeepsTheSameStepWithItsSensorReading)
{
    UseTranslation("hdrlumetra_de_DE.qm");
    const auto presets = LadderPresets();
    const validationset::Image scene = validationset::Filled(640, 480, [](int x, int y, int c) {
        return 12000.0 + 30000.0 * (0.5 + 0.5 * std::sin(0.006 * x * (c + 1) + 0.004 * y));
    });
    const std::vector<uint8_t> dng = syntheticraw::MosaicDng(scene, &syntheticraw::SensorNoiseCases()[2]);
    const QString path = Home() + QStringLiteral("/base.dng");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(dng.data()), qint64(dng.size()));
    }
    Outcome window;
    ExpectTheSameSteps(path, presets, window, true);
    ASSERT_EQ(window.levels.size(), 2u);
    // Without the reading the demosaicing hides half the noise from the fine scale:
    // another step, so both roads above read it.
    EXPECT_NE(BatchIso(path, IsoLadder::eLevelEven, presets, nullptr, nullptr, false), window.finalIso);
}

TEST_F(BatchAndWindow, APhotoBlownThroughoutIsWrittenAsItIs)
{
    const auto presets = LadderPresets();
    std::vector<uint16_t> white(size_t(640) * 480 * 3, 65535);
    const QString path = Home() + QStringLiteral("/white.tif");
    autodenoisetest::WriteTiff16(path, 640, 480, white.data());
    for (const IsoLadder::ELevel level : {IsoLadder::eLevelSoft, IsoLadder::eLevelEven, IsoLadder::eLevelGrainy}) {
        SCOPED_TRACE(level);
        std::vector<uint16_t> result;
        EXPECT_EQ(BatchIso(path, level, presets, &result), 0);
        EXPECT_EQ(result, white);
    }
}

} // namespace
