// The real main window (offscreen, fresh home, the build's generated system
// presets, a translation) opening a photo as the command line does, with what
// start-up registers for a full-size computation, and what the automatic denoise
// left behind: the noise values, the ISO steps, the chosen tile and the result.
#pragma once

#include "mainwindow/mainwindow_fixture.h"

#include "app/options.h"
#include "pipeline/services.h"
#include "model/imageanalysis.h"
#include "pipeline/isoladder.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "support/engine_start.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTranslator>
#include <cmath>
#include <optional>
#include <pwd.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace autodenoisetest {

inline QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

// A flat 16-bit grey at half scale with Gaussian noise of sigma (of 65535), seeded.
inline QString WriteNoisyGrey(const QString& path, double sigma, int width = 640, int height = 480)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, width, height);
    std::mt19937 rng(unsigned(sigma) + 11u);
    std::normal_distribution<double> noise(0.0, sigma);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < width; ++x) {
            const auto v = [&] { return WORD(std::clamp(std::lround(32768.0 + noise(rng)), 0L, 65535L)); };
            row[x].red = v();
            row[x].green = v();
            row[x].blue = v();
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
    return path;
}

// Writes a top-down RGB48 picture as a 16-bit TIFF.
inline void WriteTiff16(const QString& path, int width, int height, const uint16_t* rgb)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const uint16_t* in = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            row[x].red = in[0];
            row[x].green = in[1];
            row[x].blue = in[2];
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
}

// Standard deviation of the green channel of an RGB48 buffer.
inline double Spread(const unsigned short* rgb, size_t pixels)
{
    double sum = 0, sq = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const double v = rgb[i * 3 + 1];
        sum += v;
        sq += v * v;
    }
    const double mean = sum / double(pixels);
    return std::sqrt(std::max(0.0, sq / double(pixels) - mean * mean));
}

class AutoDenoiseWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        host_.emplace();
        host_->system = PPPresets::IHost().SystemPresetFolder();
        scaling_ = MP_UI_GetPreviewScalingFactor();
        // What start-up registers: the options (full-size computation) and the image analysis.
        options_ = Services::Options();
        RegisterOptionsService();
        COptions::getInstance()->m_bPreviewBuffer = false;
        COptions::getInstance()->m_bRealTime = true;
        Services::SetImageAnalysis(Model::ImageAnalysisService());
    }
    // Loads and installs a translation of the build's translations folder.
    void UseTranslation(const char* file)
    {
        ASSERT_TRUE(translator_.load(TranslationsFolder() + file));
        QCoreApplication::installTranslator(&translator_);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator_);
        Services::SetImageAnalysis(nullptr);
        // Later tests start from the defaults, as a process without start-up does.
        Services::SetOptions(options_);
        CPostProcessing::DeleteBuffer();
        COptions::getInstance()->m_bPreviewBuffer = true;
        MP_UI_SetPreviewScalingFactor(scaling_);
        host_.reset();
        MainWindowTest::TearDown();
    }

    Services::IOptions* options_ = nullptr;

    struct Outcome {
        int sourceIso = 0;
        int finalIso = 0;
        float sourceNoise = 0, resultNoise = 0;
        double resultSpread = 0;
        std::vector<unsigned short> result;  // the shown result, RGB48 top-down
        // With the other levels: "weich" then "körnig", each chosen by its button after the default's walk.
        struct Level {
            int iso = 0;
            float resultNoise = 0; // the panel's result reading
            std::vector<unsigned short> result;
        };
        std::vector<Level> levels;
    };

    // Opens the photo as the command line does and checks what every road must show;
    // with otherLevels, then clicks "weich" and "körnig" and keeps what each shows.
    Outcome Open(const QString& path, const char* percentCaption, bool otherLevels = false)
    {
        Outcome o;
        auto w = Make(path);
        EXPECT_NE(w->Document().Series(), nullptr);
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        HDRPresetsDockWidget* library = w->m_pPresetsDockWidget;
        if (!w->Document().Series() || !dock || !library)
            return o;
        o.sourceNoise = dock->Denoise()->GetDeNoiseSourceValue();
        o.resultNoise = dock->Denoise()->GetDeNoiseResultValue();
        o.sourceIso = Services::IsoLevelOfNoise(o.sourceNoise);
        o.finalIso = int(dock->Denoise()->GetDeNoiseBeforeIso());
        HDRPresetGroupBox* tile = library->GetSelectedPresetGroupBox();
        EXPECT_NE(tile, nullptr);
        const QString expected = QString::fromUtf8(percentCaption) + QStringLiteral(" ISO %1").arg(o.finalIso);
        EXPECT_EQ(tile ? tile->title() : QString(), expected);
        EXPECT_EQ(w->Document().CurrentPostProcessing(), tile ? tile->PostProcessing() : nullptr);
        EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
        EXPECT_FALSE(dock->Denoise()->IsDeNoiseAutoPending());
        EXPECT_TRUE(dock->Denoise()->DeNoiseAutoButton->isChecked());
        const QSize size = CPostProcessing::GetBufferSize();
        if (const unsigned short* result = CPostProcessing::GetBuffer()) {
            const size_t pixels = size_t(size.width()) * size_t(size.height());
            o.resultSpread = Spread(result, pixels);
            o.result.assign(result, result + pixels * 3);
        }
        if (otherLevels)
            for (QPushButton* level : {dock->Denoise()->DeNoiseAutoLevel1Button, dock->Denoise()->DeNoiseAutoLevel3Button}) {
                EXPECT_TRUE(level->isEnabled());
                level->click();
                EXPECT_FALSE(dock->Denoise()->IsDeNoiseAutoPending());
                Outcome::Level l;
                l.iso = int(dock->Denoise()->GetDeNoiseBeforeIso());
                l.resultNoise = dock->Denoise()->GetDeNoiseResultValue();
                const QSize shown = CPostProcessing::GetBufferSize();
                if (const unsigned short* result = CPostProcessing::GetBuffer())
                    l.result.assign(result, result + size_t(shown.width()) * size_t(shown.height()) * 3);
                o.levels.push_back(std::move(l));
            }
        return o;
    }

    std::optional<presettest::ScriptedHost> host_;
    QTranslator translator_;
    float scaling_ = 1.0f;
};

// The test-data folder of scripts/fetch-testdata.sh (HOME is a private one in tests).
inline QString TestDataFolder()
{
    QString root = qEnvironmentVariable("NOCTARO_TESTDATA");
    if (root.isEmpty())
        root = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir) + QStringLiteral("/.cache/noctaro-testdata");
    return root;
}

} // namespace autodenoisetest
