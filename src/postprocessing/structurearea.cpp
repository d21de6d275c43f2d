// The structure assistant's scene types, their classes and the area's behaviour.
#include "postprocessing/structurearea.h"

#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Offers scene types as buttons and relabels four shared strength sliders from a table whenever
// the type changes. A click on a type stores the sliders under the previous type, loads the
// strengths remembered for the new one, lets SetType adjust buttons, captions and colours, and
// then emits structureChanged once with a snapshot of the area. Slider moves and the to-zero and
// to-full buttons store under the current type before they emit. SetType and SetSliderValues emit
// no structureChanged themselves, so code can fill the area without reporting a user change.
struct SClass {
    const char* caption;
    const char* groove; // end colour of the groove gradient
    int colour;         // display colour 0xRRGGBB
};

// Types 1..10; type 0 has four empty classes.
const SClass kTypes[10][4] = {
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Nebel"), "dfdfdf", 0xDFDFDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Holz/Steine"), "dfaf7f", 0xDFAF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Beton/Wolken"), "dfdfdf", 0xDFDFDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand"), "dfbf7f", 0xDFBF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wasser/Himmel"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Wolken/Gischt"), "dfdfdf", 0xDFDFDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blüten"), "df7f7f", 0xDF1F1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "grünes Laub"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Herbstlaub"), "df9f7f", 0xDF5F1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Sand/Steine"), "dfaf7f", 0xDF8F1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Himmel/Wolken"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schnee/Wolken"), "dfdfdf", 0xDFDFDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "blauer Himmel"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "organisch"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "andere"), "df7fdf", 0xDF1FDF}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hohe Schärfe"), "df7f7f", 0xDF1F1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "mittlere Schärfe"), "7fdf7f", 0x1FDF1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "geringe Schärfe"), "7f7fdf", 0x1F1FDF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lichter"), "dfdf7f", 0xDFDF7F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Mitteltöne"), "bfbfbf", 0xBFBFBF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Schatten"), "7f7fdf", 0x1F1F7F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}},
    {{QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "kräftige Farbe"), "df7f7f", 0xDF1F1F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normale Farbe"), "afaf5f", 0xDFDF7F},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gringe Farbe"), "afafaf", 0xAFAFAF},
     {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "leer"), "dfdfdf", 0x0F0F0F}},
};

// Indexed by the type itself, unlike kTypes, which starts at type 1. Type 0 has no icon; its
// button shows the text "-" instead.
const char* const kTypeIcons[11] = {
    nullptr,
    "StrukturTyp_01_Wiese",
    "StrukturTyp_02_Altstadt",
    "StrukturTyp_03_Strand",
    "StrukturTyp_04_Blume",
    "StrukturTyp_05_Wald",
    "StrukturTyp_06_Wuste",
    "StrukturTyp_07_Schneeberg",
    "StrukturTyp_08_Sharpness",
    "StrukturTyp_09_Luminanz",
    "StrukturTyp_10_Saturation",
};

// Indexed by type 0..10. The entries are translation keys: the macro only marks them, and Tip
// receives them when the buttons are built.
const char* const kTypeTips[11] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ keiner"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Landschaft"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Altstadt"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Strand"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Blumen"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wald"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Wüste"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schneeberge"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Schärfe"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Helligkeit"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Struktur Typ Farbe"),
};

// Appends an empty row to the layout, which takes ownership of it; the caller only fills it.
QHBoxLayout* ButtonRow(QVBoxLayout* layout, Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(alignment);
    row->setSpacing(21);
    layout->addLayout(row);
    return row;
}

} // namespace

// The order of creation is the order on screen: two button rows, a separator, the four strength
// sliders, a second separator, the smoothing slider.
HDRStructureArea::HDRStructureArea(QWidget* parent)
    : HDRToolArea(Tr("Struktur-Assistent"), Tr("tooltip Struktur-Assistent"), parent)
{
    // The array has no initialiser in the class, so it is filled before anything can read it.
    // Every type starts with full strength.
    for (auto& type : m_fStructureValues)
        std::fill(std::begin(type), std::end(type), 1.0f);
    QVBoxLayout* layout = Layout();
    QHBoxLayout* rows[2] = {ButtonRow(layout, Qt::AlignLeft | Qt::AlignVCenter),
                            ButtonRow(layout, Qt::AlignLeft | Qt::AlignBottom)};
    // Created before the type buttons so that it stands at the left end of the second row; the
    // to-full button follows them and closes that row.
    m_pStructureToZeroButton = AddIconButton(rows[1], Tip("tooltip Struktur Typ Zero"), "StrukturSetValue", 20, 18);
    for (int type = 0; type <= 10; ++type) {
        // Types 0..5 go into the first row, 6..10 into the second.
        QPushButton* button =
            AddIconButton(rows[type <= 5 ? 0 : 1], Tip(kTypeTips[type]), kTypeIcons[type], type == 0 ? 20 : 32, 22);
        if (type == 0)
            button->setText(Tr("-"));
        // The buttons are checkable but not grouped, so Qt does not uncheck the others on a click;
        // SetType does that.
        button->setCheckable(true);
        button->setChecked(type == 0);
        connect(button, &QPushButton::clicked, this, &HDRStructureArea::structureTypButtonClicked);
        m_pStructureTypButtons[type] = button;
    }
    m_pStructureShowButton = AddIconButton(rows[0], Tip("tooltip Struktur anzeigen"), "StructureShowDetection", 20, 22);
    m_pStructureShowButton->setCheckable(true);
    m_pStructureToFullButton = AddIconButton(rows[1], Tip("tooltip Struktur Typ Full"), "StrukturSetValue", 20, 18);
    // The constructor leaves type 0 checked, which has no classes to show or set. SetType enables
    // these three with any other type.
    for (QPushButton* button : {m_pStructureShowButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        button->setEnabled(false);
    connect(m_pStructureShowButton, &QPushButton::clicked, this, &HDRStructureArea::structureTypButtonClicked);
    connect(m_pStructureToZeroButton, &QPushButton::clicked, this, &HDRStructureArea::structureTypToZeroButtonClicked);
    connect(m_pStructureToFullButton, &QPushButton::clicked, this, &HDRStructureArea::structureTypToFullButtonClicked);

    // Each call appends a hidden line at the current end of the layout, so the calls have to stand
    // before and after the strength sliders.
    const auto separator = [this, layout] {
        auto* line = new QWidget(this);
        line->setFixedHeight(2);
        line->setStyleSheet(Kit::ReplaceStyleSheetCodes("border: 1px solid #STYLE_BORDERCOLOR+1;"));
        line->hide();
        layout->addWidget(line);
        return line;
    };
    m_pStructureSeparator[0] = separator();
    // The loop variable is a reference to the member pointer, so the assignment fills
    // StructureDetectionSlider itself.
    for (HDRSlider*& slider : StructureDetectionSlider) {
        slider = AddPercentSlider(this, QStringLiteral(" "), Tr("0%"), Tr("100%"),
                                  QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), Tr("tooltip Struktur Slider"),
                                  0.5f);
        // Matches the remembered strengths of 1.0 set above. The signals are connected further
        // down, so this start value is not reported as a change.
        slider->SetValueF(1.0f);
    }
    m_pStructureSeparator[1] = separator();
    // The groove's stripes widen along the slider, from 5 percent of its length for the first gap
    // between stops to 18 percent for the last.
    StructureDetectionSmoothSlider = AddPercentSlider(
        this, Tr("Glättung"), Tr("0%"), Tr("100%"),
        QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                       "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                       "stop:1 #3f3f3f"),
        Tr("tooltip Struktur Glättung Slider"), 0.25f);
    for (HDRSlider* slider : {StructureDetectionSlider[0], StructureDetectionSlider[1], StructureDetectionSlider[2],
                              StructureDetectionSlider[3], StructureDetectionSmoothSlider}) {
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, &HDRStructureArea::structureSliderChanged);
    }
    hide();
}

SStructureValues HDRStructureArea::Values() const
{
    SStructureValues v;
    v.type = Type();
    v.smooth = StructureDetectionSmoothSlider->GetValueF();
    for (int i = 0; i < 4; ++i) {
        v.strengths[i] = StructureDetectionSlider[i]->GetValueF();
        v.colours[i] = m_iStructureColors[i];
    }
    v.show = m_pStructureShowButton->isChecked();
    return v;
}

int HDRStructureArea::Type() const
{
    int type = 0;
    // There is no break, so the highest checked button wins. That matters during a click, when the
    // old and the new type can both be checked.
    for (int i = 0; i <= 10; ++i)
        if (m_pStructureTypButtons[i] && m_pStructureTypButtons[i]->isChecked())
            type = i;
    return type;
}

// Changes the buttons, captions, colours and visibility but not the slider positions; the caller
// loads those. setChecked does not emit clicked, so structureTypButtonClicked is not entered again
// from here.
void HDRStructureArea::SetType(int type)
{
    for (QPushButton* button : m_pStructureTypButtons)
        button->setChecked(false);
    // Keeps an invalid type away from the button array and from kTypes. The buttons are unchecked
    // by then, so Type() reports 0, while the sliders and separators keep their last state.
    if (type < 0 || type > 10)
        return;
    const bool any = type != 0;
    // Type 0 has no detection to display, and the disabled button could not be switched off by the
    // user.
    if (!any)
        m_pStructureShowButton->setChecked(false);
    for (QPushButton* button : {m_pStructureShowButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        button->setEnabled(any);
    m_pStructureTypButtons[type]->setChecked(true);
    for (QWidget* line : m_pStructureSeparator)
        line->setVisible(any);
    StructureDetectionSmoothSlider->setVisible(any);
    for (int i = 0; i < 4; ++i) {
        // Types 8..10 have three classes.
        StructureDetectionSlider[i]->setVisible(any && (i < 3 || type <= 7));
        // Type 0 has no row in kTypes; without the continue the lookup below would use index -1.
        if (!any) {
            StructureDetectionSlider[i]->SetName(Tr("leer"));
            m_iStructureColors[i] = 0xFFFFFF;
            continue;
        }
        // Type 7 reads row 6, for example, whose first class is "Schnee/Wolken".
        const SClass& c = kTypes[type - 1][i];
        StructureDetectionSlider[i]->SetName(Tr(c.caption));
        // The groove holds only the hex digits. Class 0 of type 1 gives "stop:0 #3f3f3f, stop:1
        // #7fdf7f".
        StructureDetectionSlider[i]->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #") + c.groove);
        // Also set for the hidden fourth class of types 8..10, which gets 0x0F0F0F, so Values()
        // has four colours for every type.
        m_iStructureColors[i] = c.colour;
    }
}

// Leaves the remembered strengths alone: they take over these positions at the next StoreRecover
// for the type.
void HDRStructureArea::SetSliderValues(float smooth, float v1, float v2, float v3, float v4)
{
    const float values[5] = {smooth, v1, v2, v3, v4};
    HDRSlider* const sliders[5] = {StructureDetectionSmoothSlider, StructureDetectionSlider[0],
                                   StructureDetectionSlider[1], StructureDetectionSlider[2],
                                   StructureDetectionSlider[3]};
    for (int i = 0; i < 5; ++i) {
        // valueUpdated leads to structureSliderChanged, which would store and report a half-filled
        // set of values. The block ends with each pass of the loop.
        const QSignalBlocker block(sliders[i]);
        sliders[i]->SetValueF(values[i]);
    }
}

// The type is used as an index unchecked and must be 0..10. The smoothing is not stored, since all
// types share it.
void HDRStructureArea::StoreRecover(int type)
{
    for (int i = 0; i < 4; ++i)
        m_fStructureValues[type][i] = StructureDetectionSlider[i]->GetValueF();
}

// Serves the eleven type buttons and the show button and tells them apart by sender(), so it works
// only as a slot called by their signals.
void HDRStructureArea::structureTypButtonClicked()
{
    const QObject* from = sender();
    // The clicked type button has toggled itself already: the previous type is the
    // highest other checked one.
    int previous = Type();
    // Stays -1 when the show button was clicked; the type and the sliders are then left as they
    // are and only the report follows.
    int clicked = -1;
    for (int i = 0; i <= 10; ++i) {
        if (m_pStructureTypButtons[i] == from)
            clicked = i;
        else if (m_pStructureTypButtons[i]->isChecked())
            previous = i;
    }
    int type = Type();
    if (clicked >= 0) {
        // Must come before the sliders are overwritten, or the previous type's strengths would be
        // lost. Going from type 2 to type 5, both are checked here, previous is 2 and clicked is
        // 5. A click on the already checked type 5 has unchecked it: previous is 0, and type 5
        // gets its remembered strengths back.
        StoreRecover(previous);
        type = clicked;
        for (int i = 0; i < 4; ++i)
            StructureDetectionSlider[i]->SetValueF(m_fStructureValues[type][i]);
        // Checks the clicked button and unchecks the rest, so it has to run before Values() below
        // reads the type. It also checks a button again that the user's click has just switched
        // off.
        SetType(type);
    }
    emit structureChanged(Values(), !m_pStructureShowButton->isChecked());
}

// Connected to the smoothing slider as well; storing the strengths then just writes the same
// positions again.
void HDRStructureArea::structureSliderChanged()
{
    StoreRecover(Type());
    emit structureChanged(Values(), true);
}

// Sets the four strengths and keeps them as the type's remembered ones, so that a
// later click on the checked type brings these values back.
void HDRStructureArea::SetStrengths(float value)
{
    for (HDRSlider* slider : StructureDetectionSlider)
        slider->SetValueF(value);
    // Reads the strengths back from the sliders, so it must follow the loop that sets them.
    StoreRecover(Type());
    emit structureChanged(Values(), true);
}

void HDRStructureArea::structureTypToFullButtonClicked()
{
    // The first slider below 1.0 sets all four and ends the search, so there is one report; with
    // all at full strength nothing is emitted. The hidden fourth slider of types 8..10 counts too.
    for (HDRSlider* slider : StructureDetectionSlider)
        if (slider->GetValueF() < 1.0f) {
            SetStrengths(1.0f);
            return;
        }
}

void HDRStructureArea::structureTypToZeroButtonClicked()
{
    // The counterpart for zero: strengths of 0, 0, 0.3 and 0 lead to one report, four zeros to
    // none.
    for (HDRSlider* slider : StructureDetectionSlider)
        if (slider->GetValueF() != 0.0f) {
            SetStrengths(0.0f);
            return;
        }
}
