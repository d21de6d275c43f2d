// The interface style: every style sheet of the program names its colours,
// corner radii and font sizes by STYLE_* placeholders, and this part resolves
// them for the current choice (a base colour, a corner flag and a font-size
// step). Shades are the base colour times fixed factors, one column of factors
// for light bases (brightness above 127) and one for dark ones. The choice is
// kept in the per-user stylecode.ini; every read opens the file anew and a
// missing file or key gives a default. Resolving also hands the engine the
// colours it draws the view margins in. Changed() tells the window's parts to
// take the new style.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QMenu;
class QPushButton;
class QWidget;

namespace Shell {

// The choice in effect: 0..6 a built-in style, 99 the free colour.
struct SStyleChoice {
    int code = 2;
    int colour = 0x3F3F3F;
    bool border = false;
    int fontSize = 1;
};

class CInterfaceStyle : public QObject {
    Q_OBJECT
public:
    CInterfaceStyle(QString userFolder, QObject* parent);

    SStyleChoice& Current() { return m_Current; }
    const SStyleChoice& Current() const { return m_Current; }
    // Reads the choice stored at start (the font-size step always starts in the middle).
    void LoadFromFolderSettings();

    // ---- stylecode.ini (each read logs its value)
    // Stores the choice and makes it current.
    void StyleCodeToFolderSettings(int code, int colour, bool rounded, int fontSize);
    int StyleCodeFromFolderSettings() const;
    int StyleColorFromFolderSettings() const;
    bool StyleBorderFromFolderSettings() const;
    int StyleFontSizeFromFolderSettings() const;

    // The built-in style i's colour and corner flag as choosing its entry stores them.
    static int RememberedColour(int i);
    static bool RememberedBorder(int i);

    // ---- Resolving
    // The colour times factor per channel (truncated, clamped) as six lower-case hex digits.
    static QString RGBToHexString(int r, int g, int b, float factor);
    // The families of `mask` resolved for the base colour (0x08000000 also sets the engine colours).
    static QString ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool rounded, int mask);
    // Every family and the font sizes for the current choice; the mask is not applied.
    QString ReplaceStyleSheetCodes(QString text, int mask) const;
    // The base colour and corner flag the current choice renders with.
    void CurrentStyleColour(int& r, int& g, int& b, bool& rounded) const;

    // ---- Sheets set on widgets (a null widget is left alone)
    // The application sheet (":/styles/style_flat.css"); nothing when it cannot be read.
    void SetStyleSheetFromCSS(QWidget& window) const;
    void SetStylesheetSendResultImageToMenu(QMenu* menu) const;
    void SetButtonStyleRed(QPushButton* button) const;
    void SetButtonStyleGreen(QPushButton* button) const;

signals:
    void Changed();

private:
    // The key of stylecode.ini; `fallback` when the file is missing or unusable.
    QVariant Stored(const char* key, const QVariant& fallback) const;

    QString m_strUserFolder;
    SStyleChoice m_Current;
};

} // namespace Shell
