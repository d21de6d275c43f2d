// The options dialog in a fresh private home, and the keys and values options.ini
// holds after the start values.
#pragma once

#include "app/apptest_home.h"
#include "engine/MP_math.h"
#include "options/hdroptionswindow.h"
#include "support/inifile.h"

#include <QString>
#include <cmath>
#include <memory>

class OptionsDialogHome : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        MP_UI_SetHDRGammaValue(2.2f);
    }
    QString File() const { return PerUser() + "options.ini"; }
    std::unique_ptr<HDROptionsWindow> Make() { return std::make_unique<HDROptionsWindow>(nullptr); }
    testsupport::IniKeys Keys() const { return testsupport::ReadIniKeys(File()); }
};

// As the options dialog wrote them before its keys became one table (the JPEG
// quality, a float, is compared on its own).
inline testsupport::IniKeys OptionsStartFile(const QString& perUser, bool openCL, const char* toolTips)
{
    double total = -1.0, free = -1.0;
    MP_UI_GetDiskSpaceInformationInGB(perUser.toLocal8Bit().constData(), &total, &free);
    return {
        {"paths/projects", ""},
        {"paths/series", ""},
        {"paths/single", ""},
        {"paths/results", ""},
        {"paths/presets", ""},
        {"external/useoriginalpath", "true"},
        {"external/saveformat", "2"},
        {"external/editor", ""},
        {"external/editor_cs6", "gimp"},
        {"external/editor_lr4", "krita"},
        {"external/editor_ele11", "darktable"},
        {"external/index", "1"},
        {"external/exportprefix", ""},
        {"external/exportsuffix", "Noctaro"},
        {"gamma/value", "2.2"},
        {"gamma/view", "false"},
        {"OpenCL/activated", openCL ? "2" : "0"},
        {"compression/undosave", "true"},
        {"compression/undoamountindex", "5"},
        {"compression/undosafetymem", QString::number(total > 0 ? std::trunc(total / 10.0) : 1.0).toStdString()},
        {"ToolTips/enabled", toolTips},
        {"fileformat/m_pFFjpgProgressiveCheckBox", "false"},
        {"fileformat/m_pFFjpgOptimizeCheckBox", "false"},
        {"fileformat/m_pFFtifCompressionComboBox", "3"},
        {"fileformat/m_pFFpngCompressionComboBox", "2"},
        {"fileformat/m_pFFpngInterlaceCheckBox", "false"},
    };
}
