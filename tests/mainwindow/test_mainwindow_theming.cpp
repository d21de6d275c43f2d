// The style resolver: hexadecimal shades, the placeholder table for a dark and a
// light style, radii and font sizes, the engine colours, the button sheets, the
// application sheet and changing the style from its menu.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/interfacestyle.h"

#include "tools/pickers/hdrstyleselectwindow.h"

#include "engine/MP_calc.h"
#include "support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Style = Shell::CInterfaceStyle;
struct SPlaceholder {
    const char* code;
    const char* resolved;
};
} // namespace

TEST_F(MainWindowTest, RGBToHexStringScalesTruncatesClampsAndPads)
{
    auto w = Make();
    struct SCase {
        int r, g, b;
        float f;
        const char* hex;
    };
    const SCase cases[] = {
        {0, 0, 0, 0.4f, "000000"},       {0, 0, 0, 2.1f, "000000"},       {255, 255, 255, 1.15f, "ffffff"},
        {1, 2, 3, 1.0f, "010203"},       {100, 100, 100, 0.89f, "595959"}, {0x65, 0x65, 0x65, 0.4f, "282828"},
        {0, 0, 0x0f, 1.0f, "00000f"},    {0x12, 0x34, 0x56, 1.0f, "123456"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Style::RGBToHexString(c.r, c.g, c.b, c.f).toStdString(), c.hex) << c.r << " " << c.f;
}

TEST_F(MainWindowTest, DarkStyleResolvesTheWorkedExample)
{
    auto w = Make();
    ASSERT_EQ(w->InterfaceStyle().Current().code, 2);
    // Style code 2: base 65 65 65, brightness 101, the dark column.
    const SPlaceholder table[] = {
        {"STYLE_BACKGROUND", "282828"},  {"STYLE_BACKGROUND+9", "656565"}, {"STYLE_BORDERCOLOR", "191919"},
        {"STYLE_MAINCOLOR", "505050"},   {"STYLE_TEXTCOLOR", "cacaca"},    {"STYLE_TEXTCOLOR-4", "b5b5b5"},
        {"STYLE_PROBARTEXTCOL", "f1e7df"}, {"STYLE_SELECTCOLOR", "57af57"}, {"STYLE_BORDERRADIUS", "1px"},
        {"STYLE_BORDERRADIUS+1", "6px"}, {"STYLE_BORDERRADIUS-3", "0px"},  {"STYLE_FONTSIZEMENU", "13px"},
        {"STYLE_FONTSIZETOOLTIP", "11px"}, {"STYLE_FONTSIZEHEADLINE", "11px"}, {"STYLE_FONTSIZESPINBOX", "11px"},
    };
    for (const SPlaceholder& p : table)
        EXPECT_EQ(w->ReplaceStyleSheetCodes(p.code, 0x7FFFFFFF).toStdString(), p.resolved) << p.code;
    // The engine background follows STYLE_BACKGROUND.
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
}

TEST_F(MainWindowTest, LightStyleResolvesTheWorkedExample)
{
    auto w = Make();
    w->InterfaceStyle().Current().code = 3;   // base BF BF BF, brightness 191
    const SPlaceholder table[] = {
        {"STYLE_BACKGROUND", "989898"}, {"STYLE_MAINCOLOR", "bfbfbf"},     {"STYLE_TEXTCOLOR", "4c4c4c"},
        {"STYLE_SELECTCOLOR", "7fff7f"}, {"STYLE_PROBARTEXTCOL", "212121"},
    };
    for (const SPlaceholder& p : table)
        EXPECT_EQ(w->ReplaceStyleSheetCodes(p.code, 0x7FFFFFFF).toStdString(), p.resolved) << p.code;
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
}

TEST_F(MainWindowTest, EveryPlaceholderOfEveryFamilyIsResolved)
{
    auto w = Make();
    const char* codes[] = {
        "STYLE_BACKGROUND+9", "STYLE_BACKGROUND+6", "STYLE_BACKGROUND+5", "STYLE_BACKGROUND+4", "STYLE_BACKGROUND+3",
        "STYLE_BACKGROUND+2", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND", "STYLE_BORDERCOLOR+3", "STYLE_BORDERCOLOR+2",
        "STYLE_BORDERCOLOR+1", "STYLE_BORDERCOLOR", "STYLE_BOXCOLOR+1", "STYLE_BOXCOLOR-1", "STYLE_BOXCOLOR",
        "STYLE_TEXTCOLOR-9", "STYLE_TEXTCOLOR-8", "STYLE_TEXTCOLOR-4", "STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR+1",
        "STYLE_TEXTCOLOR+2", "STYLE_TEXTCOLOR", "STYLE_MAINCOLOR-2", "STYLE_MAINCOLOR-1", "STYLE_MAINCOLOR+1",
        "STYLE_MAINCOLOR+2", "STYLE_MAINCOLOR+3", "STYLE_MAINCOLOR+5", "STYLE_MAINCOLOR", "STYLE_PROBARTEXTCOL",
        "STYLE_SELECTCOLOR"};
    const QRegularExpression hex("^[0-9a-f]{6}$");
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99}) {
        w->InterfaceStyle().Current().code = code;
        for (const char* c : codes)
            EXPECT_TRUE(hex.match(w->ReplaceStyleSheetCodes(c, 0x7FFFFFFF)).hasMatch()) << code << " " << c;
    }
    // Each stepped shade is its own colour, distinct from the bare family's.
    w->InterfaceStyle().Current().code = 2;
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_TEXTCOLOR-1", 0).toStdString(),
              Style::RGBToHexString(0x65, 0x65, 0x65, 1.95f).toStdString());
    // An unlisted step stays behind the bare family's colour.
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_TEXTCOLOR-3", 0), "cacaca-3");
    // Every occurrence is replaced.
    EXPECT_EQ(w->ReplaceStyleSheetCodes("#STYLE_BACKGROUND #STYLE_BACKGROUND", 0), "#282828 #282828");
}

TEST_F(MainWindowTest, BrightnessDecidesTheColumn)
{
    auto w = Make();
    // 127 is dark (factor 0.4), 128 light (factor 0.8).
    EXPECT_EQ(Style::ReplaceStyleSheetCodefromColor("STYLE_BACKGROUND", 0x7F, 0x7F, 0x7F, false, 0x01), "323232");
    EXPECT_EQ(Style::ReplaceStyleSheetCodefromColor("STYLE_BACKGROUND", 0x80, 0x80, 0x80, false, 0x01), "666666");
    // The mask selects families; unselected placeholders stay.
    EXPECT_EQ(Style::ReplaceStyleSheetCodefromColor("STYLE_BACKGROUND STYLE_MAINCOLOR", 0x80, 0x80, 0x80, false, 0x20),
              "STYLE_BACKGROUND 808080");
    // The free style with the default colour is dark.
    w->InterfaceStyle().Current().code = 99;
    w->InterfaceStyle().Current().colour = 0x3F3F3F;
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_BACKGROUND", 0x7FFFFFFF),
              Style::RGBToHexString(0x3F, 0x3F, 0x3F, 0.4f));
}

TEST_F(MainWindowTest, RadiiFontSizesAndUnknownCodes)
{
    auto w = Make();
    // Built-in styles are square even with the flag stored as on; the free style follows it.
    w->InterfaceStyle().Current().border = true;
    w->InterfaceStyle().Current().code = 4;
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_BORDERRADIUS STYLE_BORDERRADIUS-2", 0), "1px 0px");
    w->InterfaceStyle().Current().code = 99;
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_BORDERRADIUS STYLE_BORDERRADIUS-2", 0), "6px 5px");

    struct SFonts {
        int step;
        const char* resolved;
    };
    const SFonts fonts[] = {{0, "11px 10px 10px 11px"},
                            {1, "13px 11px 11px 11px"},
                            {2, "16px 13px 13px 13px"},
                            {7, "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX"}};
    for (const SFonts& f : fonts) {
        w->InterfaceStyle().Current().fontSize = f.step;
        EXPECT_EQ(w->ReplaceStyleSheetCodes(
                       "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", 0)
                      .toStdString(),
                  f.resolved);
    }

    // An unknown code renders like code 6 with square corners.
    w->InterfaceStyle().Current().code = 6;
    const QString six = w->ReplaceStyleSheetCodes("STYLE_MAINCOLOR STYLE_BORDERRADIUS", 0);
    w->InterfaceStyle().Current().code = 42;
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_MAINCOLOR STYLE_BORDERRADIUS", 0), six);
}

TEST_F(MainWindowTest, ButtonSheetsAndTheApplicationSheet)
{
    auto w = Make();
    QPushButton red, green;
    w->InterfaceStyle().SetButtonStyleRed(&red);
    w->InterfaceStyle().SetButtonStyleGreen(&green);
    w->InterfaceStyle().SetButtonStyleRed(nullptr);
    EXPECT_TRUE(red.styleSheet().startsWith("QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
                                            "y2: 1, stop: 0 #8f6f6f, stop: 1 #7f5f5f);"));
    EXPECT_TRUE(green.styleSheet().contains("stop: 0 #6f8f6f, stop: 1 #5f7f5f"));
    EXPECT_FALSE(green.styleSheet().contains("#8f6f6f"));
    EXPECT_FALSE(red.styleSheet().contains("STYLE_"));

    // The application sheet keeps every family as placeholders and sets them resolved.
    QFile css(":/styles/style_flat.css");
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString raw = QString::fromUtf8(css.readAll());
    for (const char* family : {"STYLE_BACKGROUND", "STYLE_BORDERCOLOR", "STYLE_BOXCOLOR", "STYLE_BORDERRADIUS",
                               "STYLE_TEXTCOLOR", "STYLE_MAINCOLOR", "STYLE_PROBARTEXTCOL", "STYLE_FONTSIZEMENU",
                               "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"})
        EXPECT_TRUE(raw.contains(family)) << family;
    EXPECT_FALSE(w->styleSheet().isEmpty());
    EXPECT_FALSE(w->styleSheet().contains("STYLE_"));
    EXPECT_TRUE(w->styleSheet().contains("background-color: #282828;"));
    for (const char* image : {":/checkbox_checked.png", ":/checkbox_unchecked_hover.png",
                              ":/checkbox_checked_disabled.png", ":/combobox_downarrow.png",
                              ":/combobox_downarrow_on.png"})
        EXPECT_TRUE(QFile::exists(image)) << image;
}

TEST_F(MainWindowTest, ChoosingAStyleWritesTheFileAndRestyles)
{
    auto w = Make();
    const QString file = PerUser() + "stylecode.ini";
    w->styleSheet4Act->trigger();
    EXPECT_EQ(IniValue(file, "stylecode").toInt(), 3);
    EXPECT_EQ(IniValue(file, "stylecolor").toInt(), 0xBFBFBF);
    EXPECT_FALSE(IniValue(file, "styleborder").toBool());
    EXPECT_EQ(IniValue(file, "stylefontsize").toInt(), 1);
    EXPECT_EQ(w->InterfaceStyle().Current().code, 3);
    EXPECT_EQ(w->styleMenu->title(), "Styles... (StyleSheet 4)");
    EXPECT_TRUE(w->styleSheet().contains("background-color: #989898;"));
    for (QAction* a : w->styleMenu->actions())
        EXPECT_EQ(a->isChecked(), a == w->styleSheet4Act) << a->text().toStdString();

    // The same style again: the file is rewritten, the entry stays checked.
    QFile::remove(file);
    w->styleSheet4Act->trigger();
    EXPECT_EQ(IniValue(file, "stylecode").toInt(), 3);
    EXPECT_TRUE(w->styleSheet4Act->isChecked());

    // A font-size step keeps code and colour and stores rounded corners.
    w->fontSize3Act->trigger();
    EXPECT_EQ(w->InterfaceStyle().Current().fontSize, 2);
    EXPECT_EQ(w->InterfaceStyle().Current().code, 3);
    EXPECT_TRUE(IniValue(file, "styleborder").toBool());
    EXPECT_TRUE(w->styleSheet().contains("16px"));
}

TEST_F(MainWindowTest, FreeStyleOnlyWhenTheDialogChangedSomething)
{
    auto w = Make();
    HDRStyleSelectWindow* dialog = w->m_pStyleSelectWindow;
    const bool round = w->InterfaceStyle().Current().border;
    // "Verwerfen" after moving the marker and switching the corners: the style stays.
    // The dialog is answered once it is up, whatever ran before its loop.
    WhenModal([dialog] {
        if (!dialog->isVisible())
            return false;
        QTest::mouseClick(dialog->m_pColorSelectLabel, Qt::LeftButton, {}, QPoint(20, 20));
        dialog->m_pBorderCheckBox->click();
        dialog->m_pDiscardButton->click();
        return true;
    });
    w->styleSheetFreeAct->trigger();
    EXPECT_EQ(w->InterfaceStyle().Current().code, 2);
    EXPECT_EQ(w->InterfaceStyle().Current().border, round);
    EXPECT_TRUE(w->styleSheet3Act->isChecked());
    EXPECT_FALSE(w->styleSheetFreeAct->isChecked());

    // "Übernehmen" with only the corners switched: the field's colour at the marker, the
    // new corners, and the free style.
    int shown = -1;
    WhenModal([dialog, &shown] {
        if (!dialog->isVisible())
            return false;
        shown = dialog->m_iCurrentStyleColor;
        dialog->m_pBorderCheckBox->click();
        dialog->m_pConfirmButton->click();
        return true;
    });
    w->styleSheetFreeAct->trigger();
    EXPECT_EQ(w->InterfaceStyle().Current().code, 99);
    EXPECT_EQ(w->InterfaceStyle().Current().colour, shown);
    EXPECT_EQ(w->InterfaceStyle().Current().border, !round);
    EXPECT_EQ(w->styleMenu->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(w->styleSheetFreeAct->isChecked());

    // A colour picked in the field becomes the free style's colour.
    int picked = -1;
    WhenModal([dialog, &picked] {
        if (!dialog->isVisible())
            return false;
        QTest::mouseClick(dialog->m_pColorSelectLabel, Qt::LeftButton, {}, QPoint(300, 40));
        picked = dialog->m_iCurrentStyleColor;
        // With NOCTARO_SCREENSHOT set the run stores a picture of the dialog with the picked colour.
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
            dialog->grab().save(QString::fromLocal8Bit(shot));
        dialog->m_pConfirmButton->click();
        return true;
    });
    // This time through the entry of the view menu's style submenu, as a user opens it.
    w->styleMenu->popup(w->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->styleMenu));
    QTest::mouseClick(w->styleMenu, Qt::LeftButton, {}, w->styleMenu->actionGeometry(w->styleSheetFreeAct).center());
    EXPECT_EQ(w->InterfaceStyle().Current().code, 99);
    ASSERT_EQ(w->InterfaceStyle().Current().colour, picked);
    EXPECT_EQ(w->ReplaceStyleSheetCodes("STYLE_MAINCOLOR", 0),
              Style::RGBToHexString((picked >> 16) & 0xFF, (picked >> 8) & 0xFF, picked & 0xFF, 0.8f));
}

TEST_F(MainWindowTest, AStoredCodeOutsideTheTableChecksNoStyle)
{
    QDir().mkpath(PerUser());
    QSettings(PerUser() + "stylecode.ini", QSettings::IniFormat).setValue("stylecode", 42);
    auto w = Make();
    EXPECT_EQ(w->InterfaceStyle().Current().code, 42);
    EXPECT_EQ(w->styleMenu->title(), "Styles...");
    for (QAction* a : w->styleMenu->actions())
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
}

TEST_F(MainWindowTest, TheDarkThemeReachesMenuBarToolBarAndMenus)
{
    auto w = Make();
    w->show();
    QApplication::processEvents();
    // The bars' background is STYLE_BACKGROUND+2 of style code 2 (a dark grey).
    const QColor bar = QColor(QRgb(0xFF000000u | w->ReplaceStyleSheetCodes("STYLE_BACKGROUND+2", 0).toUInt(nullptr, 16)));
    // The style may shade a bar's face by a step or two.
    auto near = [&bar](const QImage& image) {
        const QColor c = image.pixelColor(image.width() - 10, image.height() / 2);
        return std::abs(c.red() - bar.red()) + std::abs(c.green() - bar.green()) + std::abs(c.blue() - bar.blue());
    };
    EXPECT_LE(near(w->menuBar()->grab().toImage()), 6);
    EXPECT_LE(near(w->toolBar->grab().toImage()), 6);

    // A menu's items are drawn in the light text colour on the dark gradient.
    w->viewMenu->ensurePolished();
    w->viewMenu->adjustSize();
    const QImage menu = w->viewMenu->grab().toImage();
    const QColor face = menu.pixelColor(menu.width() - 5, menu.height() / 2);
    EXPECT_LT(face.lightness(), 80);
    menu.save(QString::fromStdString(testsupport::outputDir()) + "/mainwindow-viewmenu.png");
    w->grab().save(QString::fromStdString(testsupport::outputDir()) + "/mainwindow-offscreen.png");
}
