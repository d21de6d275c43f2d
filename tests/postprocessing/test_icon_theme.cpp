// The post-processing dock's icons come from the program's "silk" icon theme
// (compiled into the resources under :/icons): every name the dock asks for
// must be in the theme, and a dock built with the theme active must show an
// icon on each of its icon buttons, list menus and chosen-operator rows.
#include "test_chain_fixture.h"

#include "postprocessing/ppfilterstack.h"
#include "support/programtheme.h"

#include <QAbstractButton>
#include <QSet>

namespace {

// Every theme icon name the dock and its lists, pages and pickers ask for.
const char* const kDockIcons[] = {
    // List context menus.
    "KontextMenuTMadd", "KontextMenuInactive", "KontextMenuActive", "KontextMenuDuplicate", "KontextMenuToDefault",
    "KontextMenuTop", "KontextMenuBottom", "KontextMenuDelete", "KontextMenuDeleteAll",
    // The editor export area.
    "PluginSendTo", "PluginCancel",
    // Catalogue filter buttons and menu.
    "FilterListAllActive", "FilterListAllInActive", "FilterListEnhanceActive", "FilterListEnhanceInActive",
    "FilterListLuminanceActive", "FilterListLuminanceInActive", "FilterListColorActive", "FilterListColorInActive",
    "FilterListSmoothActive", "FilterListSmoothInActive",
    // Filter stack buttons.
    "StacklistAllActive", "StacklistUptothis", "StacklistOnlythis", "StacklistAllInActive", "RadiusDisplay",
    // Layer state of the chosen-operator rows.
    "Layer_00_normal", "Layer_01_lighten", "Layer_00_normal+selective", "Layer_01_lighten+selective",
    "Layer_xx_impossible",
    // Parameter pages and pickers.
    "HDRBrowser", "GeometryEdit", "GeometryCopy", "GeometryPaste", "GeometryDelete", "TextureSelect", "Pipette",
    "PositionPicker", "Spline_toClipboard", "Spline_fromClipboard", "Spline_save", "Spline_load",
    // Denoise area: preset choice and display buttons.
    "NoiseShowAreas", "NoisePresetSelect", "NoisePresetSelectSharpen", "NoiseCustomSelect", "DeNoiseRGB_01ShowRGB",
    "DeNoiseRGB_02ShowLum", "DeNoiseRGB_03ShowCol", "DeNoiseRGB_04ShowRed", "DeNoiseRGB_05ShowGreen",
    "DeNoiseRGB_06ShowBlue", "DeNoiseRGB_07ShowDifference",
    // Grey conversion, colour tones, structure and optimizer assistants, web animation.
    "FarbfilterToDefault", "Farbfilter_weiss", "Farbfilter_rot", "Farbfilter_orange", "Farbfilter_gelb",
    "Farbfilter_grun", "Farbfilter_cyan", "Farbfilter_blau", "Farbfilter_violett", "Farbtonung1", "Farbtonung2",
    "Farbtonung3", "Farbtonung4", "Farbtonung5", "Farbtonung6", "Farbtonung7", "Farbtonung8", "StrukturTyp_01_Wiese",
    "StrukturTyp_02_Altstadt", "StrukturTyp_03_Strand", "StrukturTyp_04_Blume", "StrukturTyp_05_Wald",
    "StrukturTyp_06_Wuste", "StrukturTyp_07_Schneeberg", "StrukturTyp_08_Sharpness", "StrukturTyp_09_Luminanz",
    "StrukturTyp_10_Saturation", "StructureShowDetection", "StrukturSetValue", "ResetOptimizer",
    "OptimizerEntrauschen", "OptimizerTonwert", "OptimizerKlarheity", "OptimizerColor", "OptimizerScharf", "AnimWeb",
    // Film types.
    "FilmTypeToDefault", "FilmTypPre", "FilmTypPost",
    // Retouch.
    "StencilView"};

// The denoise area's colour swatches: drawn at build time into the theme's
// build folder, not compiled into the resources.
const char* const kDrawnDockIcons[] = {"DeNoiseRGB_Auto",  "DeNoiseRGB_weiss", "DeNoiseRGB_rot",
                                       "DeNoiseRGB_orange", "DeNoiseRGB_gelb", "DeNoiseRGB_grun",
                                       "DeNoiseRGB_cyan",  "DeNoiseRGB_blau", "DeNoiseRGB_violett",
                                       "DeNoiseRGB_Eye"};

// The program's theme, current for one test as the main window makes it.
using SilkTheme = testsupport::ProgramTheme;

TEST(IconTheme, EveryDockIconIsInTheSilkTheme)
{
    SilkTheme theme;
    for (const char* name : kDockIcons) {
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name));
        EXPECT_FALSE(icon.isNull()) << name;
        // The file behind the name is a real 16 x 16 picture.
        EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << name;
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons/silk/16x16/%1.png").arg(QString::fromLatin1(name)))) << name;
    }
    for (const char* name : kDrawnDockIcons)
        EXPECT_FALSE(QIcon::fromTheme(QString::fromLatin1(name)).pixmap(16, 16).isNull()) << name;
    // Sanity of the check itself: an unknown name stays empty.
    EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("noSuchDockIcon"), QIcon()).isNull());
}

// A dock built while the silk theme is current (the shared dock fixture uses a
// theme of its own), with expert mode on and a bound preset.
class SilkDock {
public:
    SilkDock()
    {
        PPChain::SetHost(&host);
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", &window);
        testing::internal::GetCapturedStdout();
        dock->Modes()->ExpertModeButton()->click();
    }
    ~SilkDock()
    {
        delete dock;
        g_pHDRPostProcessingDockWidget = nullptr;
        PPChain::SetHost(nullptr);
    }
    void Bind(const char* kernel)
    {
        preset.m_vecOperators.clear();
        dock->SetCurrentPostProcessing(&preset);
        dock->Chain()->addNewOperator(dock->Lists()->OperatorItem(dock->Catalogue().Kernels().indexOf(QString::fromLatin1(kernel))));
    }

    SilkTheme theme;
    pptest::ScopedHost scoped;
    chaintest::ChainHost host;
    QMainWindow window;
    HDRPostProcessingDockWidget* dock = nullptr;
    CPostProcessing preset;
};

TEST(IconTheme, DockShowsItsIcons)
{
    SilkDock fx;
    HDRPostProcessingDockWidget& dock = *fx.dock;

    std::vector<std::pair<QString, QIcon>> shown;
    shown.push_back({"tone-mapping list: add", dock.Lists()->TonemappingList()->AddAction()->icon()});
    shown.push_back({"catalogue list: add", dock.Lists()->PostProcessList()->AddAction()->icon()});
    shown.push_back({"catalogue menu: all on", dock.Lists()->PostProcessList()->FilterAction(0)->icon()});
    shown.push_back({"catalogue menu: all off", dock.Lists()->PostProcessList()->FilterAction(8)->icon()});
    shown.push_back({"filter button: all on", dock.Lists()->FilterButton(0)->icon()});
    shown.push_back({"filter button: all off", dock.Lists()->FilterButton(8)->icon()});
    for (int i = 0; i < 4; ++i)
        shown.push_back({QString("stack button %1").arg(i), dock.FilterStack()->StackButton(i)->icon()});
    shown.push_back({"radius display", dock.FilterStack()->RadiusDisplayButton()->icon()});
    for (int a = 0; a < _QListWidget::eActionCount; ++a)
        shown.push_back({QString("chosen list action %1").arg(a),
                         dock.ChosenFilterList()->Action(_QListWidget::EAction(a))->icon()});
    fx.Bind("MP_calcPixelHSL");
    ASSERT_EQ(dock.ChosenFilterList()->count(), 1);
    shown.push_back({"chosen row layer state", dock.ChosenFilterList()->item(0)->icon()});
    for (const auto& [what, icon] : shown)
        EXPECT_FALSE(icon.isNull()) << what.toStdString();

    // Every theme icon anywhere in the dock (pages and pickers included) is one
    // of the names above, so the list covers what the dock shows.
    const QSet<QString> known = [] {
        QSet<QString> s;
        for (const char* name : kDockIcons)
            s.insert(QString::fromLatin1(name));
        for (const char* name : kDrawnDockIcons)
            s.insert(QString::fromLatin1(name));
        return s;
    }();
    int themed = 0;
    auto check = [&](const QIcon& icon, const QString& owner) {
        if (icon.name().isEmpty())
            return;
        ++themed;
        EXPECT_TRUE(known.contains(icon.name())) << icon.name().toStdString() << " on " << owner.toStdString();
    };
    for (const QAbstractButton* b : dock.findChildren<QAbstractButton*>())
        check(b->icon(), b->objectName());
    for (const QAction* a : dock.findChildren<QAction*>())
        check(a->icon(), a->text());
    EXPECT_GT(themed, 20);
}

} // namespace
