// The image-preparation dialog on its own in a fresh private home, with the
// seams it calls recorded: the HDR operator panel's side and the information
// dock. The loading record starts from its defaults in every test.
#pragma once

#include "app/apptest_home.h"
#include "engine/MP_calc.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "support/inifile.h"
#include "widgets/kithost.h"

#include <memory>

namespace rawdevtest {

using KeyMap = testsupport::IniKeys;

// The panel's side of the de-ghosting exchange and the main window's panorama calls.
struct RecordingHost : RawDevelopment::IHost {
    Kit::SDeGhostValues panel;
    int pushes = 0;
    int actionByMode = 0;
    int buttonStates = 0;
    bool lastButtonState = false;
    bool OperatorDeGhostValues(Kit::SDeGhostValues& v) const override
    {
        v = panel;
        return true;
    }
    void PushDeGhostToOperator() override { ++pushes; }
    void SetPaintPanoramaActionByMode() override { ++actionByMode; }
    void SetPaintPanoramaButtonState(bool state) override
    {
        ++buttonStates;
        lastButtonState = state;
    }
};

// The information dock: its current text.
struct RecordingViews : Kit::IViewHost {
    QString text = QStringLiteral("<p>dock text</p>");
    int updates = 0;
    void SetRadiusText(const QString&) override {}
    QString InfoDockHtml() const override { return text; }
    void SetInfoDockVisible(bool) override {}
    void UpdateInfoText(const QString& t) override
    {
        text = t;
        ++updates;
    }
};

class RawDevTest : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        savedHost_ = RawDevelopment::Host();
        savedViews_ = Kit::ViewHost();
        RawDevelopment::SetHost(&host_);
        Kit::SetViewHost(&views_);
        MP_UI_SetPainterPanoramaMode(0);
    }
    void TearDown() override
    {
        RawDevelopment::SetHost(savedHost_);
        Kit::SetViewHost(savedViews_);
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPainterPanoramaMode(0);
        FreshHome::TearDown();
    }
    std::unique_ptr<HDRRAWDevelopmentWindow> Make() { return std::make_unique<HDRRAWDevelopmentWindow>(nullptr); }
    QString File() const { return PerUser() + "rawdev.ini"; }
    KeyMap Keys() const { return testsupport::ReadIniKeys(File()); }
    void Write(const KeyMap& keys) { testsupport::WriteIniKeys(File(), keys); }
    QByteArray Bytes() const { return testsupport::FileBytes(File()); }
    static const ImageLoading::SRawDevelopmentOptions& Record() { return ImageLoading::RawDevelopmentOptions(); }

    RecordingHost host_;
    RecordingViews views_;

private:
    RawDevelopment::IHost* savedHost_ = nullptr;
    Kit::IViewHost* savedViews_ = nullptr;
};

} // namespace rawdevtest
