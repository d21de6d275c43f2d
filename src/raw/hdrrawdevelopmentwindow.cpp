// The image-preparation dialog's construction: the scene-type row, the left
// column (scaling, colour space, white balance, RAW options), the right column
// (denoise, exposure optimisation, alignment, de-ghosting) and the bottom row.
// Only colour space, white balance, the RAW options and the bottom row are shown;
// the other groups are built, stored and read, but hidden.
#include "raw/hdrrawdevelopmentwindow.h"

#include "engine/MP_display.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the dialog's controls from constant tables and small factory methods, then fills them
// with defaults and after that with stored settings. The constructor calls the Build methods in
// turn, and each appends to the layout it is given, so the call order decides the order on screen.
// The controls are kept in member pointers that later steps use, which is why the builders run
// before ConnectWhiteBalance and defaultClicked. Two globals sit beside the class: this pointer to
// the current window, and the host that is set and fetched through RawDevelopment.
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

namespace RawDevelopment {
namespace {
// A borrowed pointer: SetHost replaces it without deleting the previous one, and Host() returns
// null until one has been set.
IHost* g_host = nullptr;
}
IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }
} // namespace RawDevelopment

namespace {

// Width of the group boxes in pixels. Fixed widths inside have to fit: the scaling row needs 80 +
// 195 = 275, the colour space box 300, and the Kelvin bar takes 320 - 50 = 270.
constexpr int kGroupWidth = 320;

// One scene-type button: its theme icon, the translation key of its tool tip, and whether it is
// left visible inside the group.
struct SImageType {
    // Read with fromLatin1, so the name has to stay ASCII: an umlaut stored as UTF-8 would arrive
    // as two wrong characters.
    const char* icon;
    const char* tip;
    bool shown;
};
// Entry i belongs to button number i + 1: index 3, the portrait, is Typ4Button. Table and buttons
// are paired by position alone, so reordering the entries would move icons and tool tips to other
// buttons.
const SImageType kImageTypes[9] = {
    {"ImageType_01_Landschaft", "Tooltip ImageType Landschaft", true},
    {"ImageType_02_Architektur", "Tooltip ImageType Architektur", true},
    {"ImageType_03_Nachtaufnahme", "Tooltip ImageType Nachtaufnahme", false},
    {"ImageType_04_Portrait", "Tooltip ImageType Portrait", true},
    {"ImageType_05_Gewoelbe", "Tooltip ImageType alteGewölbe", true},
    {"ImageType_06_Innenraum", "Tooltip ImageType Innenaufnahmen", true},
    {"ImageType_07_Botanik", "Tooltip ImageType Botanik", false},
    {"ImageType_08_Gewaesser", "Tooltip ImageType Gewaesser", false},
    {"ImageType_09_Makroaufnahme", "Tooltip ImageType Makroaufnahme", true},
};

// A row of the white balance list. In kelvin, -1 stands for automatic and is not a temperature.
struct SPreset {
    const char* text;
    int kelvin;
};
// The list rows follow this order, so row 0 is automatic, and the colouring in BuildWhiteBalance
// relies on that. The temperatures run from 1500 to 15000, inside the Kelvin box's range of 1000
// to 16500.
const SPreset kWhiteBalancePresets[14] = {
    {"automatisch", -1},
    {"Kerzenschein", 1500},
    {"Glühbirne 60 Watt", 2680},
    {"Glühbirne 100 Watt", 2800},
    {"Glühbirne 200 Watt", 3000},
    {"Halogenlampe", 3200},
    {"Leuchtstofflampe", 4000},
    {"Morgen-/Abendsonne", 5000},
    {"Vor-/Nachmittagssonne", 5500},
    {"Mittagssonne", 5700},
    {"bedeckter Himmel", 7000},
    {"Nebel", 8000},
    {"Blauer Himmel (Schatten)", 9000},
    {"nördliches Himmelslicht", 15000},
};

// The combo box gets these without item data, and the visible text is translated, so an entry's
// position is its only fixed identity. Inserting or reordering entries changes what an index
// stands for. The same holds for the two tables below.
const char* const kScaleMethods[6] = {"1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline",
                                      "sinc filter"};
const char* const kInterpolations[7] = {"Interpolation keine",
                                        "Interpolation linear",
                                        "Interpolation quadratisch",
                                        "Interpolation kubisch",
                                        "Interpolation S-Kurve",
                                        "Interpolation S-Kurve quadratisch",
                                        "Interpolation S-Kurve kubisch"};
const char* const kDeGhostMethods[4] = {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere",
                                        "Sportwagen/Feuer"};

// An invisible 5 x 5 gap for layouts. The leading dot in the selector limits the style to plain
// QWidget objects and leaves subclasses alone.
QWidget* Spacer(QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setStyleSheet(QStringLiteral(".QWidget { background-color: transparent; }"));
    w->setFixedSize(5, 5);
    return w;
}

} // namespace

// The order of the steps matters: the builders create the controls, the white balance is
// connected, the defaults go in, and the stored settings are read over them.
HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // The same -1 that marks the automatic entry in the preset table, so the window starts without
    // a chosen temperature.
    m_fWhiteBalanceKelvin = -1.0f;
    setWindowIcon(QIcon::fromTheme(QStringLiteral("rawdevelopment"), QIcon()));
    setWindowTitle(tr("RAW-Entwicklung noctaro"));
    // The dialog keeps to its size hint and cannot be resized by hand. Hidden groups take no space
    // in it.
    MainLayout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* main = new QVBoxLayout();
    MainLayout()->addLayout(main, 0);
    BuildImageTypeRow(main);
    auto* options = new QHBoxLayout();
    main->addLayout(options);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    options->addLayout(left);
    options->addLayout(right);
    BuildLeftColumn(left);
    BuildRightColumn(right);
    BuildBottomRow(main);
    options->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Connections made here already receive the signals raised while the defaults go in, since
    // defaultClicked follows.
    ConnectWhiteBalance();

    defaultClicked();
    adjustSize();
    // Published only after the controls exist and defaultClicked has run. A second window replaces
    // the first one here, which the destructor allows for.
    g_pRAWDevelopment = this;
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
    // Has to come after defaultClicked, which would otherwise reset what was read.
    FromSettings(QStringLiteral("rawdev"));
    // Recovering before anything was remembered restores the states read here.
    rememberGroupboxStates();
    // Follows the defaults and the settings, so a connection made here does not see the changes
    // they cause.
    ConnectLoadingRecord();
    FillLoadingOptions();
}

// With window A created first and B second, the global points to B. Destroying A must leave it
// alone, so a window clears the global only while it still points to that window.
HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

// tr() returns the key itself when it finds no translation, so a mistyped key shows up as the tool
// tip's text. The keys arrive here as a variable, and lupdate cannot extract them from this call.
QString HDRRAWDevelopmentWindow::ToolTip(const char* key) const
{
    return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>");
}

// Expects a new layout, which setLayout hands over to the group. Widgets added to that layout
// later become children of the group, although they are created with the window as parent, so
// hiding or unchecking the group also hides or disables them. A checkable group starts checked.
QGroupBox* HDRRAWDevelopmentWindow::Group(const char* title, const char* tip, bool checkable, QLayout* layout)
{
    auto* group = new QGroupBox(tr(title), this);
    group->setFixedWidth(kGroupWidth);
    group->setCheckable(checkable);
    group->setToolTip(ToolTip(tip));
    group->setLayout(layout);
    return group;
}

// The group must already have its layout, as Group() ensures. The box is appended after whatever
// was added earlier.
QCheckBox* HDRRAWDevelopmentWindow::CheckBox(QGroupBox* group, const char* text, const char* tip)
{
    auto* box = new QCheckBox(tr(text), this);
    box->setToolTip(ToolTip(tip));
    group->layout()->addWidget(box);
    return box;
}

// Makes a toggle button that is not tied to its neighbours: neither a QButtonGroup nor
// autoExclusive is set here, so `checked` merely decides whether this one starts pressed.
QPushButton* HDRRAWDevelopmentWindow::QualityButton(QGroupBox* group, const char* text, const char* tip, bool checked)
{
    auto* button = new QPushButton(tr(text), this);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFixedHeight(22);
    button->setToolTip(ToolTip(tip));
    group->layout()->addWidget(button);
    return button;
}

// Same order as kImageTypes, so an index found here also fits the table. The pointers are usable
// only after BuildImageTypeRow has run.
std::array<QPushButton*, 9> HDRRAWDevelopmentWindow::ImageTypeButtons() const
{
    return {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button,
            Typ6Button, Typ7Button, Typ8Button, Typ9Button};
}

void HDRRAWDevelopmentWindow::BuildImageTypeRow(QVBoxLayout* main)
{
    auto* row = new QHBoxLayout();
    main->addLayout(row);
    row->setAlignment(Qt::AlignLeft);
    auto* layout = new QHBoxLayout();
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pImageTypeGroupBox = Group("ImageType", "Tooltip Groupbox ImageType", false, layout);
    row->addWidget(m_pImageTypeGroupBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Addresses of the members, so that the loop can store each new button in its own member. The
    // order has to match ImageTypeButtons() and the table.
    QPushButton** buttons[9] = {&Typ1Button, &Typ2Button, &Typ3Button, &Typ4Button, &Typ5Button,
                                &Typ6Button, &Typ7Button, &Typ8Button, &Typ9Button};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(kImageTypes[i].icon), QIcon()), QString(), this);
        b->setToolTip(ToolTip(kImageTypes[i].tip));
        b->setCheckable(true);
        b->setFixedSize(50, 34);
        layout->addWidget(b);
        // Unlike toggled, clicked is not emitted by setChecked, so code can press a scene button
        // without running the slot.
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
        *buttons[i] = b;
    }
    // Nachtaufnahme, Botanik and Gewaesser are hidden individually, so they would stay away even
    // if the group below were made visible.
    for (int i = 0; i < 9; ++i)
        if (!kImageTypes[i].shown)
            (*buttons[i])->setVisible(false);
    m_pImageTypeGroupBox->setVisible(false);
}

void HDRRAWDevelopmentWindow::BuildLeftColumn(QVBoxLayout* column)
{
    m_pScaleGroupBox = Group("Skalierung", "RAW Skalierung Groupbox", false, new QHBoxLayout());
    column->addWidget(m_pScaleGroupBox);
    m_pScaleSpinBox = new QDoubleSpinBox(this);
    m_pScaleSpinBox->setFixedSize(80, 24);
    m_pScaleSpinBox->setDecimals(0);
    // The range lifts the spin box's initial 0 to 10, so it reads 10 % until something else sets
    // it.
    m_pScaleSpinBox->setRange(10.0, 400.0);
    m_pScaleSpinBox->setSingleStep(10.0);
    m_pScaleSpinBox->setAccelerated(true);
    m_pScaleSpinBox->setPrefix(QStringLiteral(" "));
    m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
    m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScaleSpinBox->setToolTip(ToolTip("RAW Skalierung Spinbox"));
    // QLayout::addWidget takes no stretch or alignment, hence the cast. It is valid because the
    // group was given a QHBoxLayout above.
    static_cast<QHBoxLayout*>(m_pScaleGroupBox->layout())->addWidget(m_pScaleSpinBox, 0, Qt::AlignLeft);
    m_pScaleComboBox = new GUI::CComboBox(this);
    m_pScaleComboBox->setFixedSize(195, 24);
    for (const char* item : kScaleMethods)
        m_pScaleComboBox->addItem(tr(item));
    m_pScaleComboBox->setMaxVisibleItems(6);
    m_pScaleComboBox->setToolTip(ToolTip("RAW Skalierung Methode"));
    static_cast<QHBoxLayout*>(m_pScaleGroupBox->layout())->addWidget(m_pScaleComboBox, 0, Qt::AlignRight);
    m_pScaleGroupBox->setVisible(false);

    auto* colourLayout = new QVBoxLayout();
    colourLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pColorspaceGroupBox = Group("Farbraum", "RAW Farbraum Groupbox", true, colourLayout);
    column->addWidget(m_pColorspaceGroupBox);
    m_pColorspaceComboBox = new GUI::CComboBox(this);
    m_pColorspaceComboBox->setFixedWidth(300);
    // Sixteen entries without item data: as with the tables above, the position identifies a
    // colour space, starting with sRGB at 0. They fit into the open list without scrolling, which
    // allows 24 rows.
    for (const char* item : {"Colorspace sRGB", "Colorspace Adobe RGB", "Colorspace ProPhoto RGB",
                             "Colorspace Apple RGB", "Colorspace Best RGB", "Colorspace Wide Gamut RGB",
                             "Colorspace Colormatch RGB", "Colorspace NTSC RGB", "Colorspace PAL/SECAM RGB",
                             "Colorspace Beta RGB", "Colorspace Bruce RGB", "Colorspace CIE RGB",
                             "Colorspace Don RGB 4", "Colorspace ECI RGB", "Colorspace Ekta Space PS5",
                             "Colorspace SMPTE-C RGB"})
        m_pColorspaceComboBox->addItem(tr(item));
    m_pColorspaceComboBox->setMaxVisibleItems(24);
    m_pColorspaceComboBox->setToolTip(ToolTip("RAW Farbraum"));
    colourLayout->addWidget(m_pColorspaceComboBox);

    BuildWhiteBalance(column);
    // Index -1 appends, so the 6 pixels end up between the white balance and the RAW options.
    column->insertSpacing(-1, 6);

    auto* rawLayout = new QVBoxLayout();
    rawLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pRAWOptionsGroupBox = Group("RAW-Optionen", "RAW Optionen Groupbox", false, rawLayout);
    column->addWidget(m_pRAWOptionsGroupBox);
    // The trailing space is part of the tool tip's key. Trimming it would make the lookup miss a
    // translation stored under this key.
    m_pRAWOptimizeCheckBox = CheckBox(m_pRAWOptionsGroupBox, "automatische Optimieren", "tooltip RAW auto-Optimize ");
    m_pOrientationCheckBox =
        CheckBox(m_pRAWOptionsGroupBox, "automatische Drehung", "RAW Exif Orientation Automatic Rotate");
}

// Stacks the preset list above a small grid: the limits, the caption and the Kelvin box in row 0,
// the bar across all four columns in row 1. The list ends up with 15 rows, the 14 presets and the
// hidden one.
void HDRRAWDevelopmentWindow::BuildWhiteBalance(QVBoxLayout* column)
{
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pWhiteBalanceGroupBox = Group("Weißabgleich", "RAW WhiteBalance Groupbox", true, layout);
    column->addWidget(m_pWhiteBalanceGroupBox);
    m_pWhiteBalanceListWidget = new QListWidget(this);
    m_pWhiteBalanceListWidget->setFixedHeight(250);
    m_pWhiteBalanceListWidget->setToolTip(ToolTip("RAW WhiteBalance Listbox"));
    for (const SPreset& p : kWhiteBalancePresets)
        m_pWhiteBalanceListWidget->addItem(createListWidgetItem(tr(p.text), p.kelvin));
    // The custom-temperature row: selected by the bar and the Kelvin box, never shown.
    m_pWhiteBalanceListWidget->addItem(createListWidgetItem(QStringLiteral("###invisible###"), 0));
    // The row is found by count() - 1, here 14, so it must still be the last one at this point.
    m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
    // Starts at 1 because row 0 holds -1, which is no temperature to compute a colour from.
    for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
        QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, item->data(Qt::UserRole).toFloat());
        // Components of 0..1 are scaled to 0..255, so 0.5 becomes 127. An alpha of 64 out of 255
        // tints the row at about a quarter of full strength.
        item->setBackground(QColor(int(255.0f * r), int(255.0f * g), int(255.0f * b), 64));
    }
    layout->addWidget(m_pWhiteBalanceListWidget);

    auto* kelvinRow = new QWidget(this);
    // A style without a selector also reaches the child widgets, so the labels and the Kelvin box
    // turn transparent too.
    kelvinRow->setStyleSheet(QStringLiteral("background-color: transparent;"));
    kelvinRow->setFixedHeight(75);
    auto* grid = new QGridLayout(kelvinRow);
    m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), this);
    m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), this);
    m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
    grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(this);
    m_pWhiteBalanceSpinBox->setFixedWidth(45);
    m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The two limit labels repeat 1000 and 16500 as literals, so a changed range has to be entered
    // there as well.
    m_pWhiteBalanceSpinBox->setRange(1000, 16500);
    m_pWhiteBalanceSpinBox->setToolTip(ToolTip("RAW WhiteBalance Temperatur Slider"));
    m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), this);
    m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(this);
    m_pWhiteBalanceLabel->setScaledContents(true);
    // Group() has fixed the width at 320, so width() is right even before the window is shown, and
    // the bar becomes 270 wide.
    m_pWhiteBalanceLabel->setFixedSize(m_pWhiteBalanceGroupBox->width() - 50, 30);
    m_pWhiteBalanceLabel->setStyleSheet(
        QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
    grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(kelvinRow);
}

void HDRRAWDevelopmentWindow::BuildRightColumn(QVBoxLayout* column)
{
    BuildDenoiseGroup(column);
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pOptimizeGroupBox = Group("Optimierung der Belichtung", "RAW Optimize Groupbox", true, layout);
    column->addWidget(m_pOptimizeGroupBox);
    m_pOptimizeExposureCheckBox =
        CheckBox(m_pOptimizeGroupBox, "Belichtung optimieren", "RAW Optimize Belichtung optimieren");
    m_pOptimizeDarkGreyCheckBox =
        CheckBox(m_pOptimizeGroupBox, "dunkle Bereiche farblich optimieren", "RAW Optimize Darkgrey");
    m_pOptimizeLightsCheckBox = CheckBox(m_pOptimizeGroupBox, "Details in Lichtern extrahieren", "RAW Optimize Lights");
    m_pOptimizeUseSensorDataCheckBox =
        CheckBox(m_pOptimizeGroupBox, "original Sensordaten verwenden (RAW)", "RAW Optimize SensorData");
    // The casts give the braced list a single element type, because a range-for cannot deduce one
    // from mixed pointer types. The other groups name std::initializer_list<QWidget*> to the same
    // end.
    for (QWidget* w : {static_cast<QWidget*>(m_pOptimizeGroupBox), static_cast<QWidget*>(m_pOptimizeExposureCheckBox),
                       static_cast<QWidget*>(m_pOptimizeLightsCheckBox),
                       static_cast<QWidget*>(m_pOptimizeUseSensorDataCheckBox)})
        w->setVisible(false);
    BuildAlignmentGroup(column);
    BuildDeGhostGroup(column);
}

void HDRRAWDevelopmentWindow::BuildDenoiseGroup(QVBoxLayout* column)
{
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pDenoiseGroupBox = Group("Entrauschen", "RAW DeNoise Groupbox", true, layout);
    column->addWidget(m_pDenoiseGroupBox);
    m_pDenoiseQualityButton1 = QualityButton(m_pDenoiseGroupBox, "Qualität normal", "Tooltip DeNoise Quality normal", true);
    m_pDenoiseQualityButton2 = QualityButton(m_pDenoiseGroupBox, "Qualität hoch", "Tooltip DeNoise Quality hoch", false);
    m_pDenoiseQualityButton3 =
        QualityButton(m_pDenoiseGroupBox, "Qualität ultra", "Tooltip DeNoise Quality ultra", false);
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    m_pDenoiseSlider = new HDRSlider(this, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"), 1, 100, 5, 1,
                                     false, QStringLiteral(" "), false);
    // The centre is given as the number 25 here, while the window's other sliders pass a fraction
    // of their range.
    m_pDenoiseSlider->SetCenterValueInt(25);
    m_pDenoiseSlider->setToolTip(ToolTip("RAW DeNoise Slider Schärfe"));
    layout->addWidget(m_pDenoiseSlider);
    m_pDenoiseDarkCheckBox =
        CheckBox(m_pDenoiseGroupBox, "dunkle Bilder stärker entrauschen", "RAW DeNoise dunklere Bilder");
    m_pDenoiseHotPixelCheckBox = CheckBox(m_pDenoiseGroupBox, "Hotpixel korrigieren", "RAW DeNoise HotPixel");
    // The controls are hidden individually as well as through their group. Showing the group alone
    // would therefore give an empty frame: its controls have to be shown too.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDenoiseGroupBox, m_pDenoiseQualityButton1,
                                                      m_pDenoiseQualityButton2, m_pDenoiseQualityButton3,
                                                      m_pDenoiseSlider, m_pDenoiseDarkCheckBox,
                                                      m_pDenoiseHotPixelCheckBox})
        w->setVisible(false);
}

void HDRRAWDevelopmentWindow::BuildAlignmentGroup(QVBoxLayout* column)
{
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pAlignmentGroupBox = Group("Ausrichtung", "RAW Alignment Groupbox", true, layout);
    column->addWidget(m_pAlignmentGroupBox);
    m_pAlignmentQualityButton1 = QualityButton(m_pAlignmentGroupBox, "Qualität schnell", "Tooltip Align Quality low", false);
    m_pAlignmentQualityButton2 =
        QualityButton(m_pAlignmentGroupBox, "Qualität normal", "Tooltip Align Quality normal", true);
    m_pAlignmentQualityButton3 = QualityButton(m_pAlignmentGroupBox, "Qualität hoch", "Tooltip Align Quality high", false);
    m_pAlignmentQualityButton4 =
        QualityButton(m_pAlignmentGroupBox, "Qualität ultra", "Tooltip Align Quality Ultra", false);
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    m_pAlignmentAutoCropCheckBox = CheckBox(m_pAlignmentGroupBox, "automatischer Beschnitt ausgerichteter Bilder",
                                            "RAW automatischer Beschnitt");
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(this);
    m_pAlignmentReduceArtifactsComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    for (const char* item : kInterpolations)
        m_pAlignmentReduceArtifactsComboBox->addItem(tr(item));
    m_pAlignmentReduceArtifactsComboBox->setToolTip(ToolTip("RAW tooltip Ausrichtungsartefakte reduzieren"));
    layout->addWidget(m_pAlignmentReduceArtifactsComboBox);
    layout->addWidget(Spacer(this));
    m_pAlignmentDisplacementCheckBox =
        CheckBox(m_pAlignmentGroupBox, "Verschiebung korrigieren", "RAW Align Verschiebung");
    m_pAlignmentRotateCheckBox = CheckBox(m_pAlignmentGroupBox, "Kamerarotation korrigieren", "RAW Align Rotate");
    m_pAlignmentZoomCheckBox = CheckBox(m_pAlignmentGroupBox, "Kamerazoom korrigieren", "RAW Align Zoom");
    m_pAlignmentDetailCheckBox =
        CheckBox(m_pAlignmentGroupBox, "Bewegung/ Scherung/ Drehung korrigieren", "RAW Align Ghosting/Details");
    m_pAlignmentMicroDetailsCheckBox =
        CheckBox(m_pAlignmentGroupBox, "Mikrodetails korrigieren", "RAW Align Mikrodetails");
    // toggled also fires when code calls setChecked, so defaults or settings that change these
    // boxes run the handler. It is connected before the sliders below exist, so changing a box
    // within this method would run it too early.
    for (QCheckBox* b : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(b, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    // Local factory for the group's two sliders: both run up to 100 with the centre at half, and
    // they are appended to the layout in call order. The unit goes through fromLatin1, which is
    // enough for "%" and "px".
    auto slider = [this, layout](const char* caption, const char* unit, int minimum, const char* tip) {
        auto* s = new HDRSlider(this, tr(caption), tr("gering"), tr("hoch"), QString::fromLatin1(unit), minimum, 100, 5,
                                1, false, QStringLiteral(" "), false);
        s->SetCenterValueF(0.5f);
        s->setToolTip(ToolTip(tip));
        layout->addWidget(s);
        return s;
    };
    m_pAlignmentAccuracySlider = slider("Genauigkeit", "%", 1, "RAW Align Genauigkeit Slider");
    // The search radius may go down to 0 px, whereas the accuracy starts at 1 %.
    m_pAlignmentSearchRadiusSlider = slider("Suchradius", "px", 0, "RAW Align Suchradius Slider");
    layout->addWidget(Spacer(this));
    m_pAlignmentAlignGeneticCheckBox =
        CheckBox(m_pAlignmentGroupBox, "genetischen Algorithmus verwenden", "RAW genetischer Algorithmus");
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pAlignmentGroupBox, m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
             m_pAlignmentQualityButton4, m_pAlignmentAutoCropCheckBox, m_pAlignmentReduceArtifactsComboBox,
             m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
             m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox, m_pAlignmentAccuracySlider,
             m_pAlignmentSearchRadiusSlider, m_pAlignmentAlignGeneticCheckBox})
        w->setVisible(false);
}

void HDRRAWDevelopmentWindow::BuildDeGhostGroup(QVBoxLayout* column)
{
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pDeGhostGroupBox = Group("Geisterbildkorrektur", "RAW DeGhost Groupbox", true, layout);
    column->addWidget(m_pDeGhostGroupBox);
    // The group's own check box and the local MTB box share one slot. Neither signal is emitted by
    // setChecked, so restoring a state from code does not run it.
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    auto* methodRow = new QHBoxLayout();
    layout->addLayout(methodRow);
    // Made without CheckBox(), which would append it to the group's vertical layout. Here it
    // shares a row with the method list.
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(ToolTip("tooltip use local MTB"));
    methodRow->addWidget(m_pDeGhostLocalCheckBox);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this);
    m_pDeGhostLocalComboBox->setFixedSize(130, 24);
    for (const char* item : kDeGhostMethods)
        m_pDeGhostLocalComboBox->addItem(tr(item));
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    // Index 2 is "Menschen/Tiere" in kDeGhostMethods, so reordering that table would change the
    // starting choice.
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setToolTip(ToolTip("LocalMTB Method"));
    methodRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0,
                                          200, 5, 1, false, QString(), false);
    // Half of the range 0..200 puts the centre at 100 %.
    m_pDeGhostBlendSlider->SetCenterValueF(0.5f);
    m_pDeGhostBlendSlider->setToolTip(ToolTip("RAW DeGhost Slider Intensität"));
    layout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = new HDRSlider(this, tr("Schärfe"), tr("weich"), tr("scharf"), QStringLiteral("%"), 1, 100, 5, 1,
                                     false, QStringLiteral(" "), false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->setToolTip(ToolTip("RAW DeGhost Slider Schärfe"));
    layout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = CheckBox(m_pDeGhostGroupBox, "panorama checkbox", "tooltip panorama checkbox");
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeGhostGroupBox, m_pDeGhostLocalCheckBox,
                                                      m_pDeGhostLocalComboBox, m_pDeGhostBlendSlider, m_pDeGhostSlider,
                                                      m_pDeGhostPanoramaCheckBox})
        w->setVisible(false);
}

void HDRRAWDevelopmentWindow::BuildBottomRow(QVBoxLayout* main)
{
    auto* row = new QHBoxLayout();
    main->addLayout(row);
    // If the theme lacks the icon, the fallback is an empty QIcon, and with no text the button
    // would be blank apart from its tool tip.
    m_pDefaultButton = new QPushButton(QIcon::fromTheme(QStringLiteral("SetDefault"), QIcon()), QString(), this);
    m_pDefaultButton->setFixedSize(34, 34);
    m_pDefaultButton->setToolTip(ToolTip("RAW auf Standardwerte zurücksetzen"));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    // The constructor calls the same slot, so a click brings back the defaults a new window holds
    // before its stored settings are read.
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAgainCheckBox->setToolTip(ToolTip("Tooltip Fenster immer anzeigen"));
    row->addWidget(m_pShowAgainCheckBox, 0, Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
    // The constructor gives this button the focus once the rows are built, so it has to be created
    // here and not later.
    m_pConfirmButton = new QPushButton(QIcon::fromTheme(QStringLiteral("Continue"), QIcon()), QString(), this);
    m_pConfirmButton->setFixedSize(34, 34);
    m_pConfirmButton->setToolTip(ToolTip("RAW Bestätigen"));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
}
