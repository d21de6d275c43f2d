// The three description tables of the RAW adjust controls as data: 72 sliders
// (the eight FX rows are stored but not made available, so no FX control is
// built and no FX value reaches a profile), the three white-balance colour boxes
// and the two check boxes. Texts are translated in their container's context;
// units and gradient stops are plain text. Rows 57 to 60 pair the keystone and
// stretch values with their titles as the screen shows them, not in enumeration
// order.
#include "raw/rawmoduledesc.h"

#include <QCoreApplication>

namespace {

// One slider as plain data. There is no constructor, so a row is filled by position: the order of
// the members is the order in the braces, and two swapped integers would still compile. The
// denoise quality row reads as group 1, minimum image size 10, range 1 to 10, default 3, no space
// above, available. The texts are bare pointers to literals, so the table allocates nothing and
// needs no running application; they become QStrings in the constructor of
// CRawModuleSliderDescContainer.
struct SSliderRow {
    // The key of the row. RawModuleTableDefault searches by it and not by title, because titles
    // repeat: "Schatten" names four sliders, spread over groups 3, 4 and 5. A key stands in one
    // row only; a second row with the same key would never be reached by that search.
    SRawModuleData::EValueFloat eValue;
    // iGroup is the number that the selector's buttons carry as well, from 0 for white balance to
    // 8 for the FX rows. iMinImageSize is passed on as it stands; many rows hold -1, the others a
    // number from 10 to 500. In every row iMin is below iMax and iDefault lies within the two.
    // MathPos in RawModuleTableDefault is given all three together, so look at all of them when
    // one changes. iSpaceAbove is 0 in the first row of each group.
    int iGroup, iMinImageSize, iMin, iMax, iDefault, iSpaceAbove;
    // Goes to Add as an argument of its own and not into the description. RawModuleTableDefault
    // does not look at it, so a slider that is switched off still has a default: eFX_FOG is
    // answered from its row with the range 0 to 100 and the default 0.
    bool bAvailable;
    // German source text and lookup key in one. tr() finds the translation by this exact text, so
    // an edited title loses its entry until the translation files are updated, and the text
    // written here is shown instead. Rows with the same title share one translation, as "Cyan/Rot"
    // does for eCOLORBALANCE_CR, eCOLORBALANCE_WHITE_CR and eCOLORBALANCE_BLACK_CR.
    const char* pcTitle;
    // Caption that describes the iMin end, such as "kalt" for 1000 on the temperature slider or
    // "dunkel" for -100 on the brightness slider. Captions and titles are looked up in the same
    // context, so "Magenta" as the left caption of eCOLORBALANCE_MG and as the title of
    // ePALETTE_MAGENTA is a single entry and cannot be translated in two ways.
    const char* pcLeft;
    // Caption that describes the iMax end. Blanks count in the lookup: "hoch " of the quality
    // slider and "hoch" of the noise slider are two separate entries, so trimming one of them here
    // needs the same change in the translation files.
    const char* pcRight;
    // Does not pass through tr(). The per mille sign lies outside Latin-1, which is why the
    // constructor decodes this member with fromUtf8; with fromLatin1 the sign would fall apart
    // into several characters. The unit implies no scaling of the numbers beside it: the zoom row
    // holds 1000 together with "‰", not 1.
    const char* pcUnit;
    // The inner part of a Qt style-sheet gradient without the gradient function around it.
    // Positions rise from 0 to 1, each with its colour. Two stops set close together give a hard
    // edge instead of a blend: the clarity slider goes from #7f7f7f at 0.2 to #6f6f6f at 0.201 and
    // so has five flat bands, and the microdetail slider has nine made in the same way. The text
    // is pure ASCII, which is what allows fromLatin1 in the constructor.
    const char* pcGradientStops;
    // A key rather than a sentence for the user: the real wording has to come from a translation,
    // for German too, and without one tr() returns this key unchanged. Where title and value name
    // different directions, the key goes with the value: eDISTORTION_TRAPEZV has the title "Trapez
    // L-R", but its key ends in "Trapez Vertikal".
    const char* pcToolTip;
};

// The rows of a group stand together, in ascending group order, and the constructor adds them in
// this order. Groups 0 to 8 hold 1, 7, 11, 8, 8, 8, 8, 13 and 8 rows, which gives the 72. The row
// numbers in the opening comment count from 0: group 7 starts at row 51, so 57 is
// eDISTORTION_TRAPEZV and 60 is eDISTORTION_STRETCHV, and a row inserted earlier shifts them. The
// default lookup does not depend on the position of a row, so moving one leaves its default as it
// was.
const SSliderRow kSliderRows[] = {
    {SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0, -1, 1000, 14500, 5700, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"),
     "K", "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {SRawModuleData::eDENOISE_QUALITY, 1, 10, 1, 10, 3, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "),
     "", "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {SRawModuleData::eDENOISE_NOISE, 1, 10, 0, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "‰", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {SRawModuleData::eDENOISE_COLORCLOUDS, 1, 250, 0, 100, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {SRawModuleData::eDENOISE_BANDING, 1, 500, 0, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {SRawModuleData::eDENOISE_SMOOTH, 1, 50, 0, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"),
     "‰", "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {SRawModuleData::eDENOISE_HOTPIXEL, 1, -1, 0, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"),
     "‰", "stop:0 #efefef, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {SRawModuleData::eDENOISE_SHARPEN, 1, 10, 0, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "‰", "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {SRawModuleData::eCOLORBALANCE_CR, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"),
     "%", "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {SRawModuleData::eCOLORBALANCE_MG, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"),
     "%", "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {SRawModuleData::eCOLORBALANCE_YB, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"),
     "%", "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {SRawModuleData::eCOLORBALANCE_WHITE, 2, -1, -100, 100, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #9f9f9f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {SRawModuleData::eCOLORBALANCE_WHITE_CR, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #7fdfdf, stop:1 #df7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {SRawModuleData::eCOLORBALANCE_WHITE_MG, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #df7fdf, stop:1 #7fdf7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {SRawModuleData::eCOLORBALANCE_WHITE_YB, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #dfdf7f, stop:1 #7f7fdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {SRawModuleData::eCOLORBALANCE_BLACK, 2, -1, -100, 100, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #000000, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {SRawModuleData::eCOLORBALANCE_BLACK_CR, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #1f5f5f, stop:1 #5f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {SRawModuleData::eCOLORBALANCE_BLACK_MG, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #5f1f5f, stop:1 #1f5f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {SRawModuleData::eCOLORBALANCE_BLACK_YB, 2, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "%", "stop:0 #5f5f1f, stop:1 #1f1f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {SRawModuleData::eEXPOSE_BRILLIANCE, 3, -1, 0, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"),
     "%", "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {SRawModuleData::eEXPOSE_GAMMA, 3, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {SRawModuleData::eEXPOSE_DYN_BRIGHTNESS, 3, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #2f2f2f, stop:1 #cfcfcf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {SRawModuleData::eEXPOSE_CONTRAST, 3, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #7f7f7f, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {SRawModuleData::eEXPOSE_SHADOWS, 3, -1, -100, 100, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     "%", "stop:0 #000000, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {SRawModuleData::eEXPOSE_LIGHTS, 3, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"),
     "%", "stop:0 #404040, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {SRawModuleData::eEXPOSE_BLACKPOINT, 3, -1, 0, 50, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"),
     "%", "stop:0 #000000, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {SRawModuleData::eEXPOSE_WHITEPOINT, 3, -1, 50, 100, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"),
     "%", "stop:0 #808080, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {SRawModuleData::eDETAIL_CLARITY, 4, 500, -100, 300, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"),
     "%", "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {SRawModuleData::eDETAIL_CLARITY_SHADOWS, 4, 500, 0, 200, 100, 5, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {SRawModuleData::eDETAIL_CLARITY_MIDTONES, 4, 500, 0, 200, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {SRawModuleData::eDETAIL_CLARITY_LIGHTS, 4, 500, 0, 200, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {SRawModuleData::eDETAIL_MICRODETAIL, 4, 50, -100, 300, 0, 20, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {SRawModuleData::eDETAIL_MICRODETAIL_SHADOWS, 4, 50, 0, 200, 100, 5, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #1f1f1f, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {SRawModuleData::eDETAIL_MICRODETAIL_MIDTONES, 4, 50, 0, 200, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {SRawModuleData::eDETAIL_MICRODETAIL_LIGHTS, 4, 50, 0, 200, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #bfbfbf, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {SRawModuleData::eCOLOR_CA_GREEN, 5, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "‰", "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {SRawModuleData::eCOLOR_CA_BLUE, 5, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "‰", "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {SRawModuleData::eCOLOR_CA_RED, 5, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"),
     "‰", "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {SRawModuleData::eCOLOR_ABERRATION, 5, 30, 0, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {SRawModuleData::eCOLOR_DYNAMIC, 5, -1, -100, 100, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {SRawModuleData::eCOLOR_INTENSITY, 5, -1, -100, 300, 100, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {SRawModuleData::eCOLOR_SHADOWS, 5, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     "%", "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {SRawModuleData::eCOLOR_LIGHTS, 5, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"),
     "%", "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {SRawModuleData::ePALETTE_RED, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #ff0000",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {SRawModuleData::ePALETTE_ORANGE, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #ff7f00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {SRawModuleData::ePALETTE_YELLOW, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #ffff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {SRawModuleData::ePALETTE_GREEN, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #00ff00",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {SRawModuleData::ePALETTE_CYAN, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #007fff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {SRawModuleData::ePALETTE_BLUE, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #0000ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {SRawModuleData::ePALETTE_PURPLE, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #7f00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {SRawModuleData::ePALETTE_MAGENTA, 6, -1, -100, 100, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #ff00ff",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {SRawModuleData::eDISTORTION_VIGNETTE, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "‰", "stop:0 #0f0f0f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {SRawModuleData::eDISTORTION_LENS, 7, -1, -1000, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"),
     "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {SRawModuleData::eDISTORTION_ROTATE, 7, -1, -600, 600, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "'", "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {SRawModuleData::eDISTORTION_VERTICAL, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"),
     "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {SRawModuleData::eDISTORTION_HORIZONTAL, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {SRawModuleData::eDISTORTION_ZOOM, 7, -1, 500, 1500, 1000, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"),
     "‰", "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {SRawModuleData::eDISTORTION_TRAPEZV, 7, -1, -1000, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {SRawModuleData::eDISTORTION_TRAPEZH, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "‰", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {SRawModuleData::eDISTORTION_STRETCHH, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"),
     "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {SRawModuleData::eDISTORTION_STRETCHV, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "‰", "stop:0 #2f2f2f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {SRawModuleData::eDISTORTION_ASPECT, 7, -1, -1000, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"),
     "‰", "stop:0 #7f7f7f, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {SRawModuleData::eDISTORTION_SCROLLH, 7, -1, -1000, 1000, 0, 15, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "),
     "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {SRawModuleData::eDISTORTION_SCROLLV, 7, -1, -1000, 1000, 0, 0, true,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"),
     "‰", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {SRawModuleData::eFX_FOG, 8, 250, 0, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"),
     "%", "stop:0 #8f8f8f, stop:1 #5f5f5f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {SRawModuleData::eFX_HIGHLIGHTS, 8, 20, 0, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #dfdfdf, stop:1 #7f7f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {SRawModuleData::eFX_SEPIA, 8, -1, 0, 100, 0, 15, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:1 #9f8f7f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {SRawModuleData::eFX_GRAIN, 8, 20, 0, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"),
     "%", "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {SRawModuleData::eFX_ND_TOP, 8, -1, -100, 100, 0, 15, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {SRawModuleData::eFX_ND_BOTTOM, 8, -1, -100, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {SRawModuleData::eFX_ND_LEFT, 8, -1, -100, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {SRawModuleData::eFX_ND_RIGHT, 8, -1, -100, 100, 0, 0, false,
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"),
     "%", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
     QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
};

// One number box as data, again filled by position. Compared with a slider row it has no title,
// captions, unit, gradient or spacing. It has no availability flag either, because the constructor
// passes true for each row; switching off a single box would first need such a member here.
struct SSpinBoxRow {
    // Taken from the same enumeration as the slider keys, which lets one RawModuleTableDefault
    // overload serve both tables. The keys of the two tables do not overlap, and a new one must
    // not either: the slider table is searched first, so its row would win and the box's default
    // would never be returned.
    SRawModuleData::EValueFloat eValue;
    // The numbers have the same order as in SSliderRow, without the spacing. All three rows belong
    // to group 0, which they share with the temperature slider, and run from 0 to 255, the range
    // of an 8-bit colour channel. Their default is the upper limit, so the three defaults together
    // make white.
    int iGroup, iMinImageSize, iMin, iMax, iDefault;
    // A complete Qt style sheet with its selector, unlike the bare stops of the sliders. It names
    // QSpinBox, so the border appears on that widget class and on classes derived from it, but not
    // on another kind of widget. The border colour is the only text that differs between the rows,
    // and so the one hint in them at which channel a box sets.
    const char* pcStyleSheet;
    // The three rows use the same text and therefore one translation. Its context is the spin box
    // container and not the slider container, so a text moved from one table to the other needs
    // the first argument of its macro changed too.
    const char* pcToolTip;
};

// The boxes are added in the order red, green, blue. Key and border colour are paired by hand:
// nothing checks that eWHITEBALANCE_GREEN stands beside "green", so the two have to be edited
// together.
const SSpinBoxRow kSpinBoxRows[] = {
    {SRawModuleData::eWHITEBALANCE_RED, 0, -1, 0, 255, 255,
     "QSpinBox { border-style: solid; border-width: 2px; border-color: red; }",
     QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe")},
    {SRawModuleData::eWHITEBALANCE_GREEN, 0, -1, 0, 255, 255,
     "QSpinBox { border-style: solid; border-width: 2px; border-color: green; }",
     QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe")},
    {SRawModuleData::eWHITEBALANCE_BLUE, 0, -1, 0, 255, 255,
     "QSpinBox { border-style: solid; border-width: 2px; border-color: blue; }",
     QT_TRANSLATE_NOOP("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe")},
};

// One check box as data: the layout of a slider row without limits, captions, unit, gradient and
// availability flag. The position still decides the meaning. The values 7, -1, true, 20 of
// eDISTORTION_AUTOFIT read as group 7, minimum image size -1, checked by default and 20 as the
// space above.
struct SCheckBoxRow {
    // Comes from the bool enumeration, which is a type of its own. The type selects the second
    // RawModuleTableDefault overload at compile time and keeps a check box key from being searched
    // for in the two float tables.
    SRawModuleData::EValueBool eValue;
    // Group numbers run across the tables: 7 also holds the thirteen distortion sliders, while 9
    // occurs in this table alone. Both rows have -1 as the minimum image size.
    int iGroup, iMinImageSize;
    // RawModuleTableDefault returns this as it stands; there are no limits and so no MathPos step.
    // The type catches only half of a mix-up with the spacing beside it: 20 written here is a
    // narrowing conversion that the braces reject, but true written into the spacing would quietly
    // become 1.
    bool bDefault;
    // Handed on right after the default, in the same place as for the sliders. It is above 0 in
    // both rows, even for ePANORAMA_MODE, the one control of its group, whereas a group's first
    // slider has 0.
    int iSpaceAbove;
    // Looked up in the context of the check box container. If a title were equal to one of the
    // slider texts, it would still be a separate entry and need its own translation, because the
    // context is part of the lookup.
    const char* pcTitle;
    // Resolved by tr() like the tool tips of the sliders, though these two keys end in
    // DistortionAutofit and PanoramaMode instead of German group and title words. The form of a
    // key means nothing to the code; it just has to match the translation files exactly.
    const char* pcToolTip;
};

// Autofit starts checked and panorama mode unchecked. No slider or number box has group 9, so the
// panorama row is all that the three tables hold for that group, and removing it would leave the
// group without a control from here.
const SCheckBoxRow kCheckBoxRows[] = {
    {SRawModuleData::eDISTORTION_AUTOFIT, 7, -1, true, 20,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "Automatisch einpassen"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window DistortionAutofit")},
    {SRawModuleData::ePANORAMA_MODE, 9, -1, false, 15,
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "360-Grad Panorama-Modus"),
     QT_TRANSLATE_NOOP("CRawModuleCheckBoxDescContainer", "tooltip Raw Adjust Window PanoramaMode")},
};

} // namespace

// Turns each slider row into a description and hands it to Add. The texts are translated here,
// while the constructor runs, so a translator has to be installed before the container is built,
// and a later change of language does not alter the strings made here. tr() on a variable relies
// on QT_TRANSLATE_NOOP in the table: the macro leaves the literal as it is, but lets lupdate
// collect it under the named class. A text without the macro would compile and yet not reach the
// translation files.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    // The first three members go together in braces as the head of the description, as in the
    // other two containers. The rest follows in the order of the members, except for bAvailable,
    // which is the second argument of Add. Rows marked false are not skipped: eFX_FOG gives the
    // head {eFX_FOG, 8, 250}, then 0, 100, 0, 0 and its texts, and is passed to Add with false.
    for (const SSliderRow& r : kSliderRows)
        Add(SRawModuleSliderDesc({r.eValue, r.iGroup, r.iMinImageSize}, r.iMin, r.iMax, r.iDefault, r.iSpaceAbove,
                                 tr(r.pcTitle), tr(r.pcLeft), tr(r.pcRight),
                                 QString::fromUtf8(r.pcUnit), QString::fromLatin1(r.pcGradientStops),
                                 tr(r.pcToolTip)),
            r.bAvailable);
}

// The same conversion for the number boxes, in a translation context of their own. It reads
// kSpinBoxRows and nothing from the slider container, so this code does not require the two to be
// built in a certain order.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    // Only the tool tip goes through tr(); the style sheet is syntax, which must reach Qt
    // unchanged, and its ASCII text suits fromLatin1. The fixed true stands where the sliders pass
    // bAvailable. For the red box the call gets the head {eWHITEBALANCE_RED, 0, -1}, then 0, 255
    // and 255.
    for (const SSpinBoxRow& r : kSpinBoxRows)
        Add(SRawModuleSpinBoxDesc({r.eValue, r.iGroup, r.iMinImageSize}, r.iMin, r.iMax, r.iDefault,
                                  QString::fromLatin1(r.pcStyleSheet), tr(r.pcToolTip)),
            true);
}

// The same conversion for the check boxes, whose descriptions take a bool default and no limits.
// Title and tool tip are both translated during construction, so the translator has to be in place
// by then here as well.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    // Two bools with different meanings meet in this call. For ePANORAMA_MODE the description gets
    // the head {ePANORAMA_MODE, 9, -1}, then false and 15, where false is the starting state; the
    // true after the description is the availability. The box is therefore available and unchecked
    // by default.
    for (const SCheckBoxRow& r : kCheckBoxRows)
        Add(SRawModuleCheckBoxDesc({r.eValue, r.iGroup, r.iMinImageSize}, r.bDefault, r.iSpaceAbove,
                                   tr(r.pcTitle), tr(r.pcToolTip)),
            true);
}

// Gets the default of a float value straight from the constant tables, without a container, a
// QString or a translation, so it can be called before any container exists. The result is not the
// plain iDefault but what MathPos makes of it together with the limits of the row: for
// eWHITEBALANCE_TEMPERATURE it is called with 1000, 14500 and 5700. A change of iMin or iMax
// therefore concerns the callers of this function too.
float RawModuleTableDefault(SRawModuleData::EValueFloat id)
{
    // A linear search that ends at the first match, after at most 72 comparisons.
    // eEXPOSE_WHITEPOINT is found at row 26, counted from 0, and gives MathPos 50, 100 and 100.
    // The order of the arguments is lower limit, upper limit, value; all three are integers, so a
    // swap would go unnoticed by the compiler.
    for (const SSliderRow& r : kSliderRows)
        if (r.eValue == id)
            return Helper::MathPos<int>(r.iMin, r.iMax, r.iDefault);
    // Reached when no slider has the id. The default goes through the same helper as those of the
    // sliders, so callers need not know which kind of control an id belongs to. eWHITEBALANCE_RED
    // passes all slider rows, matches the first row here and gives MathPos 0, 255 and 255.
    for (const SSpinBoxRow& r : kSpinBoxRows)
        if (r.eValue == id)
            return Helper::MathPos<int>(r.iMin, r.iMax, r.iDefault);
    // An id found in neither table is not treated as an error: it yields 0.0f without a log line
    // or an assertion. A value added to the enumeration but not to a table therefore goes
    // unnoticed at this point.
    return 0.0f;
}

// The counterpart for check boxes, chosen by the type of the argument. A plain integer converts to
// neither enumeration, so such a call does not compile; the caller needs the right enumeration
// type to get a result.
bool RawModuleTableDefault(SRawModuleData::EValueBool id)
{
    // Returns bDefault unchanged at the first match: true for eDISTORTION_AUTOFIT after one
    // comparison, false for ePANORAMA_MODE after two.
    for (const SCheckBoxRow& r : kCheckBoxRows)
        if (r.eValue == id)
            return r.bDefault;
    // An id without a row reads as unchecked. That is also the stored default of ePANORAMA_MODE,
    // so a result of false does not prove that a row was found.
    return false;
}
