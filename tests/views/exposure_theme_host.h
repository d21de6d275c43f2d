// The main window's theme as the exposure views need it: the kit's fake main
// window whose theme turns every STYLE_ code these views use into a fixed
// value, so a test can read the sheet a widget got. It registers itself while
// it lives and restores the previous host.
#pragma once

#include "widgets/kit_fakes.h"

class ExposureThemeHost : public kittest::FakeMainWindow {
public:
    ExposureThemeHost() : previous_(Kit::MainWindowHost()) { Kit::SetMainWindowHost(this); }
    ~ExposureThemeHost() override { Kit::SetMainWindowHost(previous_); }
    ExposureThemeHost(const ExposureThemeHost&) = delete;
    ExposureThemeHost& operator=(const ExposureThemeHost&) = delete;

    QString ReplaceStyleSheetCodes(QString text, int) override
    {
        ++replaceCalls;
        // Longer codes first, so "STYLE_BORDERRADIUS" does not eat "STYLE_BORDERRADIUS-2".
        text.replace("STYLE_BORDERRADIUS-2", "4px");
        text.replace("STYLE_BORDERRADIUS", "6px");
        text.replace("STYLE_SELECTCOLOR", "3d6fa8");
        text.replace("STYLE_BACKGROUND", "2d2d2d");
        text.replace("STYLE_BORDERCOLOR+2", "5a5a5a");
        text.replace("STYLE_BORDERCOLOR+3", "6a6a6a");
        text.replace("STYLE_TEXTCOLOR+2", "f0f0f0");
        return text;
    }

private:
    Kit::IMainWindowHost* previous_;
};
