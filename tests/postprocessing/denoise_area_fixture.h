// The post-processing dock beside the preset library on the build's generated
// system presets, in German, with a scripted computation in place of the main
// window: choosing a tile stores the result noise its script gives for the tile's
// ISO step (capped by the source value, as the pipeline caps it) and records the
// choice. The application options and the options dialog are scripted too.
#pragma once

#include "pp_testsupport.h"

#include "app/apptest_home.h"
#include "engine/MP_calc.h"
#include "pipeline/isoladder.h"
#include "app/services_ui.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "support/engine_start.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace denoisetest {

class ScriptedOptions : public Services::IOptions {
public:
    bool IsPreviewBuffer() const override { return preview; }
    QString LocaleName() const override { return QStringLiteral("de_DE"); }
    bool preview = false;
};

class RecordingOptionsWindow : public Services::IOptionsWindow {
public:
    struct Weights {
        float r, g, b;
    };
    void SetLuminanceRGBSliderValues(float r, float g, float b) override { calls.push_back({r, g, b}); }
    std::vector<Weights> calls;
};

inline QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

class DenoiseAreaTest : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        testsupport::StartEngineOnce();
        Services::SetOptions(&options_);
        Services::SetOptionsWindow(&optionsWindow_);
        ASSERT_TRUE(translator_.load(TranslationsFolder() + "hdrlumetra_de_DE.qm"));
        QCoreApplication::installTranslator(&translator_);
        library_host_.emplace();
        library_host_->system = PPPresets::IHost().SystemPresetFolder();
        window_ = std::make_unique<QMainWindow>();
        dock_ = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), window_.get());
        denoise_ = dock_->Denoise();
        library_ = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), window_.get(), Qt::WindowFlags());
        ASSERT_EQ(library_->PresetGroupBoxes().size(), 60);
        QObject::connect(library_,
                         qOverload<CPostProcessing*, HDRPresetGroupBox*>(&HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* tile) { Compute(tile); });
        QObject::connect(dock_->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing, [this] { ++reruns_; });
        QObject::connect(dock_, &HDRPostProcessingDockWidget::updateHDRForced, [this] { ++merges_; });
    }
    void TearDown() override
    {
        window_.reset();
        library_host_.reset();
        QCoreApplication::removeTranslator(&translator_);
        Services::SetOptionsWindow(nullptr);
        Services::SetOptions(nullptr);
        MP_UI_SetShowNoiseAreaMode(0);
        MP_UI_SetShowSmartNoiseTextMode(0);
        FreshHome::TearDown();
    }

    // The document's source: its noise value stored and shown as a load does.
    void LoadSource(float value)
    {
        denoise_->SetSourceNoiseValue(value);
        dock_->RunSource()->SetDeNoiseIconByValue(true, value);
        dock_->RunSource()->SetResultNoiseValue(value);
        dock_->RunSource()->SetDeNoiseIconByValue(false, value);
        computed_.clear();
    }
    // The scripted run of a tile: its ISO step's result noise, never above the source's.
    void Compute(HDRPresetGroupBox* tile)
    {
        const int iso = tile->title().section(' ', -1).toInt();
        computed_.push_back(iso);
        counters_.push_back(MP_UI_GetShowSmartNoiseTextMode());
        const int step = IsoLadder::StepOfIso(float(iso));
        if (script_ && step >= 0)
            dock_->RunSource()->SetResultNoiseValue(std::min(script_(step), dock_->RunSource()->SourceNoiseValue()));
    }
    // The ISO of the selected tile's title, 0 for none.
    int SelectedIso() const
    {
        HDRPresetGroupBox* tile = library_->GetSelectedPresetGroupBox();
        return tile ? tile->title().section(' ', -1).toInt() : 0;
    }
    QString SelectedTitle() const
    {
        HDRPresetGroupBox* tile = library_->GetSelectedPresetGroupBox();
        return tile ? tile->title() : QString();
    }

    ScriptedOptions options_;
    RecordingOptionsWindow optionsWindow_;
    QTranslator translator_;
    std::optional<presettest::ScriptedHost> library_host_;
    std::unique_ptr<QMainWindow> window_;
    HDRPostProcessingDockWidget* dock_ = nullptr;
    HDRDenoiseArea* denoise_ = nullptr;
    HDRPresetsDockWidget* library_ = nullptr;
    std::function<float(int step)> script_;
    std::vector<int> computed_;   // the ISO of every tile computed, in order
    std::vector<int> counters_;   // the engine's search counter at each computation
    int reruns_ = 0;              // re-runs of the current preset the dock asked for
    int merges_ = 0;              // series results the dock asked to merge again
};

} // namespace denoisetest
