// The interface style's tables: the shade factors per placeholder family, the
// corner radii, the font sizes per step and the seven built-in styles; and the
// sheets of the red and green buttons and the send-to menu.
#include "mainwindow/shell/interfacestyle.h"

#include "engine/MP_calc.h"
#include "pipeline/userfile.h"
#include "widgets/GUI_HelperText.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <iostream>
#include <iterator>
#include <utility>

namespace Shell {

namespace {

// Turns style sheets written with placeholders into sheets Qt can parse, and sets them on widgets.
// ReplaceStyleSheetCodes() is the hub: it asks CurrentStyleColour() for the base colour, lets
// ReplaceStyleSheetCodefromColor() run the tables below over the text, then fills in the font
// sizes. The choice behind all this is m_Current, filled by LoadFromFolderSettings() or
// StyleCodeToFolderSettings(). A sheet is resolved when it is set, so after a change of choice the
// setters must run again.
const char* const kStyleFile = "stylecode.ini";

// One placeholder with its factor for light and for dark bases. The base grey 0x65 (101) is dark,
// so STYLE_BACKGROUND gives 101 * 0.4 = 40, written "282828". The result has no "#"; the sheets
// put it before the placeholder.
struct SShade {
    const char* code;
    float light;
    float dark;
};

// Within a family the stepped codes come before the bare name, so that the bare
// name never eats the beginning of a stepped one.
const SShade kBackground[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.0f}, {"STYLE_BACKGROUND+6", 0.86f, 0.8f}, {"STYLE_BACKGROUND+5", 0.85f, 0.65f},
    {"STYLE_BACKGROUND+4", 0.84f, 0.6f}, {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.5f},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.8f, 0.4f},
};
// For dark bases the bare code (0.25) lies well below the +1 step (0.36), so the steps are not
// evenly spaced.
const SShade kBorderColour[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f}, {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f}, {"STYLE_BORDERCOLOR", 0.7f, 0.25f},
};
const SShade kBoxColour[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f}, {"STYLE_BOXCOLOR-1", 0.89f, 0.49f}, {"STYLE_BOXCOLOR", 0.9f, 0.5f},
};
// Shades of a grey of the base colour's brightness.
const SShade kTextColour[] = {
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.6f}, {"STYLE_TEXTCOLOR-4", 0.36f, 1.8f},
    {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f}, {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.1f},
    {"STYLE_TEXTCOLOR", 0.4f, 2.0f},
};
// Light factors above 1 can pass 255 and rely on the clamping in RGBToHexString(): 250 * 1.15 =
// 287 becomes 255.
const SShade kMainColour[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f}, {"STYLE_MAINCOLOR+1", 1.01f, 0.81f},
    {"STYLE_MAINCOLOR+2", 1.02f, 0.82f}, {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.8f},
};

// A radius as complete CSS text with its unit, one for each state of the corner flag.
struct SRadius {
    const char* code;
    const char* rounded;
    const char* square;
};
// The bare code must stay last: replaced first, it would turn "STYLE_BORDERRADIUS-1" into "6px-1".
// The +1 row is 6px in both columns, so places using it stay round in square styles too.
const SRadius kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Menu, tool tip, headline and spin box sizes per font-size step.
const char* const kFontCodes[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE",
                                   "STYLE_FONTSIZESPINBOX"};
// The row is the font-size step, the column matches kFontCodes. Step 1 gives 13px for menus and
// 11px for the rest.
const char* const kFontSizes[3][4] = {
    {"11px", "10px", "10px", "11px"}, {"13px", "11px", "11px", "11px"}, {"16px", "13px", "13px", "13px"}};

// Bits of the mask that selects what gets resolved. eEngineColours stands for no placeholder; it
// makes the resolver set the engine's drawing colours.
enum EFamily {
    eBackground = 0x01,
    eBorderColour = 0x02,
    eBoxColour = 0x04,
    eBorderRadius = 0x08,
    eTextColour = 0x10,
    eMainColour = 0x20,
    eProgressText = 0x40,
    eSelection = 0x80,
    eEngineColours = 0x08000000,
};

// The built-in styles 0..6: base colour, and the colour and corner flag choosing the entry stores.
struct SStyle {
    int r, g, b;
    // Packed as 0xRRGGBB and not equal to the base colour beside it: style 2 renders from 0x656565
    // but stores 0x676767.
    int remembered;
    bool rounded;
};
const SStyle kStyles[7] = {
    {0x58, 0x55, 0x65, 0x635F67, true},  {0x64, 0x61, 0x4B, 0x67675F, false}, {0x65, 0x65, 0x65, 0x676767, true},
    {0xBF, 0xBF, 0xBF, 0xBFBFBF, false}, {0x4F, 0x4F, 0x64, 0x5F5F67, true},  {0x64, 0x45, 0x45, 0x6F5F5F, false},
    {0x64, 0x54, 0x46, 0x6F675F, true},
};

// The two colours of the normal state's background, #8f6f6f and #7f5f5f, are also the search texts
// of SetButtonStyleGreen(). Change them in both places, or the green button keeps red stops.
const char* const kRedSheet =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #8f6f6f, stop: 1 #7f5f5f); "
    "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }QPushButton:disabled { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: "
    "1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; }QPushButton:hover { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }QPushButton:checked { background-color: qlineargradient(x1: "
    "0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid "
    "#STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }QPushButton:pressed { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 "
    "#STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, "
    "stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The font size is fixed at 11px here, so this menu does not follow the font-size step.
const char* const kSendToMenuSheet =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
    "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

} // namespace

// The file name is appended to the folder without a separator, so userFolder must end with one.
// Until a load or store, m_Current holds the defaults of SStyleChoice.
CInterfaceStyle::CInterfaceStyle(QString userFolder, QObject* parent)
    : QObject(parent), m_strUserFolder(std::move(userFolder))
{
}

void CInterfaceStyle::LoadFromFolderSettings()
{
    m_Current.code = StyleCodeFromFolderSettings();
    m_Current.colour = StyleColorFromFolderSettings();
    m_Current.border = StyleBorderFromFolderSettings();
    m_Current.fontSize = StyleFontSizeFromFolderSettings();
}

// Writes all four keys together, then makes the same values current, whatever the outcome of the
// write. The braces fill SStyleChoice by position, so its field order matters.
void CInterfaceStyle::StyleCodeToFolderSettings(int code, int colour, bool rounded, int fontSize)
{
    UserFile::WriteIni(m_strUserFolder + kStyleFile, [&](QSettings& ini) {
        ini.setValue("stylecode", code);
        ini.setValue("stylecolor", colour);
        ini.setValue("styleborder", rounded);
        ini.setValue("stylefontsize", fontSize);
    });
    m_Current = {code, colour, rounded, fontSize};
}

QVariant CInterfaceStyle::Stored(const char* key, const QVariant& fallback) const
{
    const QString file = m_strUserFolder + kStyleFile;
    // The fallback covers a missing or unusable file. A key absent from a usable file comes back
    // as an invalid QVariant, which toInt() turns into 0 and toBool() into false.
    return QFileInfo::exists(file) && UserFile::IniUsable(file) ? QSettings(file, QSettings::IniFormat).value(key)
                                                                 : fallback;
}

int CInterfaceStyle::StyleCodeFromFolderSettings() const
{
    const int code = Stored("stylecode", 2).toInt();
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int CInterfaceStyle::StyleColorFromFolderSettings() const
{
    const int colour = Stored("stylecolor", 0x3F3F3F).toInt();
    // Logged in hexadecimal without leading zeros, while the file holds the number itself.
    std::cout << "StyleColorFromFolderSettings: " << QString::number(colour, 16).toStdString() << std::endl;
    return colour;
}

bool CInterfaceStyle::StyleBorderFromFolderSettings() const
{
    const bool border = Stored("styleborder", false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (border ? 1 : 0) << std::endl;
    return border;
}

// Does not touch the file, so a step chosen in a session lasts until the next
// LoadFromFolderSettings().
int CInterfaceStyle::StyleFontSizeFromFolderSettings() const
{
    // The step in effect after a start is always the middle one.
    return 1;
}

// The index is not checked: i must be 0..6, so the free colour's code 99 must not be passed.
int CInterfaceStyle::RememberedColour(int i) { return kStyles[i].remembered; }

bool CInterfaceStyle::RememberedBorder(int i) { return kStyles[i].rounded; }

QString CInterfaceStyle::RGBToHexString(int r, int g, int b, float factor)
{
    return Helper::RGBToHexString(r, g, b, factor);
}

QString CInterfaceStyle::ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded, int mask)
{
    // Integer average: 127, 127, 128 gives 127 and still counts as dark, while style 3 (191) is
    // light.
    const bool light = (r + g + b) / 3 > 127;
    const int avg = (r + g + b) / 3;
    // Walks a table in its order and replaces every occurrence of each code, using one factor
    // column throughout.
    auto shades = [&](const SShade* table, int count, int cr, int cg, int cb) {
        for (int i = 0; i < count; ++i)
            text.replace(QLatin1String(table[i].code),
                         RGBToHexString(cr, cg, cb, light ? table[i].light : table[i].dark));
    };
    // Families outside the mask keep their placeholders in the text.
    if (mask & eBackground)
        shades(kBackground, std::size(kBackground), r, g, b);
    if (mask & eBorderColour)
        shades(kBorderColour, std::size(kBorderColour), r, g, b);
    // A side effect apart from the text. The factors equal those of the bare STYLE_BACKGROUND, so
    // the engine's background matches the sheets; change both together.
    if (mask & eEngineColours) {
        // Single precision, truncated, not clamped: the engine draws the view margins in it.
        const float f = light ? 0.8f : 0.4f;
        // With channels of 0..255 and a factor below 1, no product spills into the neighbouring
        // channel.
        MP_UI_SetBackgroundColor((int(float(r) * f) << 16) | (int(float(g) * f) << 8) | int(float(b) * f));
        MP_UI_SetHighlightColor(0xFFFFFF);
        MP_UI_SetHighlightOpacity(0.09f);
        MP_UI_SetLineColor(light ? 0x5F5F5F : 0xAFAFAF);
        MP_UI_SetFillColor(light ? 0x7F7F7F : 0x9F9F9F);
        MP_UI_SetBorderColor(light ? 0x4F4F4F : 0x2F2F2F);
    }
    if (mask & eBoxColour)
        shades(kBoxColour, std::size(kBoxColour), r, g, b);
    if (mask & eProgressText)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), light ? QLatin1String("212121") : QLatin1String("f1e7df"));
    // Passing the average three times makes the text grey: style 5 averages (100 + 69 + 69) / 3 =
    // 79, and times 2.0 this is 158, "9e9e9e".
    if (mask & eTextColour)
        shades(kTextColour, std::size(kTextColour), avg, avg, avg);
    if (mask & eSelection)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), light ? QLatin1String("7fff7f") : QLatin1String("57af57"));
    if (mask & eMainColour)
        shades(kMainColour, std::size(kMainColour), r, g, b);
    if (mask & eBorderRadius)
        for (const SRadius& radius : kRadii)
            text.replace(QLatin1String(radius.code), QLatin1String(rounded ? radius.rounded : radius.square));
    return text;
}

void CInterfaceStyle::CurrentStyleColour(int& r, int& g, int& b, bool& rounded) const
{
    // The free colour is unpacked from 0xRRGGBB and is the one choice that brings its own corner
    // flag.
    if (m_Current.code == 99) {
        r = (m_Current.colour >> 16) & 0xFF;
        g = (m_Current.colour >> 8) & 0xFF;
        b = m_Current.colour & 0xFF;
        rounded = m_Current.border;
        return;
    }
    // Codes 0..5 index the table directly; 6 and any unknown or negative code take entry 6, so a
    // bad value in the file cannot read outside it.
    const SStyle& s = kStyles[m_Current.code >= 0 && m_Current.code <= 5 ? m_Current.code : 6];
    r = s.r;
    g = s.g;
    b = s.b;
    // Built-in styles render with the square radii; the flag in the table is what
    // RememberedBorder() returns.
    rounded = false;
}

QString CInterfaceStyle::ReplaceStyleSheetCodes(QString text, int) const
{
    // The mask is not applied: every family is resolved, and the engine colours are pushed again.
    int r = 0, g = 0, b = 0;
    bool rounded = false;
    CurrentStyleColour(r, g, b, rounded);
    // This mask contains every EFamily bit, eEngineColours included, so even styling a single
    // button sets the engine colours.
    text = ReplaceStyleSheetCodefromColor(text, r, g, b, rounded, 0x7FFFFFFF);
    const int step = m_Current.fontSize;
    // A step outside 0..2 would read past the table; the font placeholders then stay in the text.
    if (step >= 0 && step <= 2)
        for (int i = 0; i < 4; ++i)
            text.replace(QLatin1String(kFontCodes[i]), QLatin1String(kFontSizes[step][i]));
    return text;
}

void CInterfaceStyle::SetStyleSheetFromCSS(QWidget& window) const
{
    QFile file(":/styles/style_flat.css");
    // If the resource cannot be opened, the window keeps the sheet it has.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    window.setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF));
}

void CInterfaceStyle::SetStylesheetSendResultImageToMenu(QMenu* menu) const
{
    if (menu != nullptr)
        menu->setStyleSheet(ReplaceStyleSheetCodes(kSendToMenuSheet, 0x7FFFFFFF));
}

void CInterfaceStyle::SetButtonStyleRed(QPushButton* button) const
{
    if (button != nullptr)
        button->setStyleSheet(ReplaceStyleSheetCodes(kRedSheet, 0x7FFFFFFF));
}

void CInterfaceStyle::SetButtonStyleGreen(QPushButton* button) const
{
    if (button == nullptr)
        return;
    QString sheet = kRedSheet;
    // The swap comes before resolving, so it touches just the fixed red stops and not a shade that
    // happens to resolve to the same digits.
    sheet.replace("#8f6f6f", "#6f8f6f");
    sheet.replace("#7f5f5f", "#5f7f5f");
    button->setStyleSheet(ReplaceStyleSheetCodes(sheet, 0x7FFFFFFF));
}

} // namespace Shell
