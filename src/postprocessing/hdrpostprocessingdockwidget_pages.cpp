// The parameter page of one operator: a group box with one control per parameter
// element, grouped by kind (blend-mode row, geometry block, sliders, lines,
// positions, curves, colours) whatever the order of the elements. The controls
// carry the operator's defaults; each is connected only after its defaults are
// set, so building a page reports no parameter change. An element that is not
// effectively visible still gets its control, hidden, so the chain entry keeps
// the parameter.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_math.h"
#include "engine/MP_textures.h"
#include "postprocessing/hdrpositionpicker.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Reads the element's own translated tool tip; dockTip in BuildParameterPage serves the texts that
// belong to the dock instead of the catalogue.
QString ElementTip(const CatalogueElement& e)
{
    return OperatorCatalogue::ToolTip(e.Translated("tooltip"));
}

// Gathers the elements of one tag name, which lets BuildParameterPage go through the kinds one
// after the other. The pointers are not owned and are used just while the page is being built.
QVector<const CatalogueElement*> ElementsOf(const CatalogueElement& op, const char* name)
{
    QVector<const CatalogueElement*> out;
    op.Collect(QString::fromLatin1(name), out);
    return out;
}

// Leaves size, placement and connection to the caller, as these differ between the browser,
// geometry and texture buttons.
QPushButton* IconButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(tip);
    return b;
}

// A picker with the settings common to lines, positions, curves and colours.
HDRPositionPicker* NewPicker(HDRPositionPicker::EMode mode, const CatalogueElement& e, QGroupBox* page,
                             QVBoxLayout* layout, HDRPositionPicker::ESplineMode splineMode)
{
    // The picker belongs to the page and is deleted with it. Defaults and the signal connection
    // are left to the caller, which has to set the former before making the latter.
    auto* picker = new HDRPositionPicker(mode, e.Translated("name"), page, splineMode);
    picker->setFixedWidth(253);
    layout->addWidget(picker);
    picker->setToolTip(ElementTip(e));
    // Hidden and disabled, but still returned and listed by the caller, so the pickers after it
    // keep their index within the kind.
    if (!e.EffectivelyVisible()) {
        picker->hide();
        picker->setEnabled(false);
    }
    return picker;
}
} // namespace

// Each call adds one page to the stack and one SParameterSet to m_aParameterSets. CurrentPage uses
// an operator's index in the operator list as index into m_aParameterSets, so the pages have to be
// built once per operator and in that same order. The report collects counts and times over the
// calls.
void HDRPostProcessingDockWidget::BuildParameterPage(const CatalogueElement& op, const QString& title,
                                                     OperatorCatalogue::Report& report)
{
    using OperatorCatalogue::Report;
    const auto dockTip = [](const char* key) { return OperatorCatalogue::ToolTip(tr(key)); };

    auto* page = new QGroupBox(this);
    m_pParameterStack->addWidget(page);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Ties the page to its size hint. Hidden controls take no part in that hint, so a page with
    // invisible elements leaves no gap for them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    page->setTitle(title);

    // Collects the page's widgets by kind, in the order of their elements. That order is a
    // contract with TakeWidgetValue: the j-th widget of a kind stands for the j-th parameter of
    // that kind in a chain entry. A skipped or reordered append would send values to the wrong
    // parameter.
    SParameterSet set;
    int elements = 0;

    // The timer is restarted before each kind, and the elapsed milliseconds are added to that
    // kind's total in the report, so the totals grow over the pages built with the same report.
    double t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "combo")) {
        const bool visible = e->EffectivelyVisible();
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        QPushButton* browser = IconButton(page, "HDRBrowser", dockTip("Tooltip LayerMode Browser Button"));
        browser->setFixedSize(32, 26);
        browser->setFlat(true);
        browser->setCheckable(false);
        browser->hide();
        row->addWidget(browser);
        connect(browser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);

        auto* combo = new GUI::CComboBox(page);
        // Filled before the connection below is made. TakeWidgetValue later reads the blend mode
        // from the item's user data and not from its index, so the items have to carry the mode
        // number there.
        FillLayerEffectComboBox(combo);
        combo->setToolTip(ElementTip(*e));
        combo->setMaxVisibleItems(combo->count());
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        // Sized by a short text rather than the longest blend mode, so the row fits the page width.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
        combo->setStyleSheet("font: 10px;");
        if (!visible)
            combo->hide();
        row->addWidget(combo);
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);

        // The caption is a decoration without a place in the parameter set, so an invisible
        // element goes without it, whereas the two boxes are created in either case and merely
        // hidden.
        if (visible) {
            auto* label = new QLabel(tr("Deckkraft"), page);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setStyleSheet("font: 9px;");
            row->addWidget(label);
        }
        auto* opacity = new GUI::CDoubleSpinBox(page);
        opacity->setToolTip(dockTip("Tooltip LayerEffekt SpinBox"));
        opacity->setFixedSize(55, 22);
        // Set ahead of range and value because QDoubleSpinBox rounds both to the current number of
        // decimals. The box holds whole percent from 0 to 100, and that number, not a fraction, is
        // what ends up in the chain entry.
        opacity->setDecimals(0);
        opacity->setRange(0.0, 100.0);
        opacity->setSingleStep(10.0);
        opacity->setAccelerated(true);
        opacity->setValue(100.0);
        opacity->setSuffix("%");
        if (!visible)
            opacity->hide();
        row->addWidget(opacity);
        // The box has a slot of its own, unlike the other controls, because its value is ignored
        // while a calculation is running.
        connect(opacity, &QDoubleSpinBox::valueChanged, this,
                &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);

        // The two lists grow in step, so blend mode and opacity of one row share an index.
        // TakeWidgetValue relies on this when either box fires and it reads both.
        set.apComboBoxes.append(combo);
        set.apOpacitySpinBoxes.append(opacity);
        ++report.counts[Report::eCombo];
        ++elements;
    }
    report.ms[Report::eCombo] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "geometry")) {
        const bool visible = e->EffectivelyVisible();
        auto* picker = new HDRPositionPicker(HDRPositionPicker::eModeGeometry, e->Translated("name"), page,
                                             HDRPositionPicker::eSplGradation);
        picker->setFixedWidth(253);
        layout->addWidget(picker);
        picker->setToolTip(ElementTip(*e));
        // The edit button shows the shapes; the picker itself never does.
        picker->hide();
        picker->setEnabled(visible);
        // Puts the picker into its default state before the connection is made. The same call
        // empties the shapes when the user presses the delete button.
        picker->ResetToDefaultValues(true);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apGeometryPickers.append(picker);

        // The negative spacing takes back part of the layout's own distance, so the four buttons
        // move closer to their neighbours above and below.
        layout->addSpacing(-10);
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        // One entry per button with the list it goes into. The pointers lead into the local set,
        // so the table is rebuilt for each element and must not outlive this function.
        const struct {
            const char* icon;
            const char* tip;
            int w, h;
            Qt::Alignment align;
            SParameterSet::Array<QPushButton>* array;
        } buttons[] = {
            {"GeometryEdit", "Tooltip GeometryButton Select", 52, 32, Qt::AlignLeft | Qt::AlignVCenter,
             &set.apGeometryEditButtons},
            {"GeometryCopy", "Tooltip GeometryButtonCopy Select", 32, 32, Qt::AlignRight | Qt::AlignVCenter,
             &set.apGeometryCopyButtons},
            {"GeometryPaste", "Tooltip GeometryButtonPaste Select", 32, 32, Qt::AlignLeft | Qt::AlignVCenter,
             &set.apGeometryPasteButtons},
            {"GeometryDelete", "Tooltip GeometryButtonClear Select", 40, 32, Qt::AlignRight | Qt::AlignVCenter,
             &set.apGeometryDeleteButtons},
        };
        for (const auto& b : buttons) {
            QPushButton* button = IconButton(page, b.icon, dockTip(b.tip));
            button->setFixedSize(b.w, b.h);
            row->addWidget(button, 0, b.align);
            if (!visible)
                button->hide();
            // The four buttons share one slot. geometryButtonPressed tells them apart by the list
            // a button is in, and finds the picker by its index there, so each list needs exactly
            // one button per geometry element.
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
            b.array->append(button);
        }
        // There is nothing to paste yet. The button just appended stays disabled until a copy
        // enables the paste buttons of every page.
        set.apGeometryPasteButtons.last()->setEnabled(false);
        layout->addSpacing(-10);
        ++report.counts[Report::eGeo];
        ++elements;
    }
    report.ms[Report::eGeo] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "slider")) {
        const bool visible = e->EffectivelyVisible();
        const bool texture = e->Flag("hastexture");
        const int minimum = e->Integer("min");
        const int maximum = e->Integer("max");
        auto* row = new QHBoxLayout();
        layout->addLayout(row);
        if (texture) {
            // The range starts out empty, so the loop below does nothing if TextureSlotRange
            // leaves the two values as they are.
            int first = 0, last = -1;
            OperatorCatalogue::TextureSlotRange(minimum, maximum, first, last);
            // The textures this slider can select are requested while the page is built, even when
            // the element is invisible, since its parameter still exists in the chain entry.
            for (int slot = first; slot <= last; ++slot)
                MP_UI_SetTextureNeeded(slot, 1);
            QPushButton* button = IconButton(page, "TextureSelect", dockTip("Tooltip SliderButton Texture Select"));
            button->setFixedHeight(51);
            if (!visible)
                button->hide();
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
            set.apTextureButtons.append(button);
            // This has to be read before the slider is appended. With two sliders already on the
            // page it stores 2, which is the index the new one gets. The index is needed because
            // texture buttons and sliders are counted separately: the first texture button may
            // well belong to the third slider.
            set.aiTextureSliders.append(set.apSliders.size()); // the slider appended below
            layout->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
        }
        // Zero and negative numbers are passed on as 0; converting a negative number straight to
        // unsigned would turn it into a huge one.
        const int grating = e->Integer("grating");
        auto* slider = new HDRSlider(page, e->Translated("name"), e->Translated("low"), e->Translated("high"),
                                     e->Text("unit"), minimum, maximum, 5, grating > 0 ? unsigned(grating) : 0u,
                                     false, e->Translated("style"), false);
        slider->setFixedWidth(253);
        row->addWidget(slider);
        slider->setToolTip(ElementTip(*e));
        if (!visible)
            slider->hide();
        slider->SetEnabled(visible);
        // The default is a fraction of the range and not a value in the slider's unit: with min 0,
        // max 200 and a default of 0.5 the slider stands at 100. The centre gets the same
        // fraction, so it marks the default.
        const float fraction = e->Real("default");
        slider->SetValueF(fraction);
        slider->SetCenterValueF(fraction);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apSliders.append(slider);
        // A texture slider stays hidden even for a visible element, because its button takes its
        // place. It remains the holder of the value: textureButtonPressed writes the chosen
        // texture into it and lets it report the change.
        if (texture)
            slider->hide();
        slider->m_bRadiusSlider = e->Flag("isradius");
        ++report.counts[Report::eSlider];
        ++elements;
    }
    report.ms[Report::eSlider] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "line")) {
        HDRPositionPicker* picker =
            NewPicker(HDRPositionPicker::eModeLine, *e, page, layout, HDRPositionPicker::eSplGradation);
        // The last argument numbers the end point, so the two calls set start and end. The
        // defaults have to be in place before ResetToDefaultValues adopts them.
        picker->SetDefaultValue(e->Real("x1"), e->Real("y1"), 0u);
        picker->SetDefaultValue(e->Real("x2"), e->Real("y2"), 1u);
        picker->ResetToDefaultValues(true);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apLinePickers.append(picker);
        ++report.counts[Report::eLine];
        ++elements;
    }
    report.ms[Report::eLine] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "position")) {
        HDRPositionPicker* picker =
            NewPicker(HDRPositionPicker::eModePosition, *e, page, layout, HDRPositionPicker::eSplGradation);
        picker->SetPositionType(e->Unsigned("type"));
        // A position has a single point, number 0, so two floats describe it; TakeWidgetValue
        // compares exactly these two.
        picker->SetDefaultValue(e->Real("x"), e->Real("y"), 0u);
        picker->ResetToDefaultValues(true);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apPositionPickers.append(picker);
        ++report.counts[Report::ePos];
        ++elements;
    }
    report.ms[Report::ePos] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "spline")) {
        // The catalogue's number is used directly as ESplineMode, so renumbering that enum would
        // change the curves of existing catalogue entries.
        const unsigned category = e->Unsigned("category");
        const auto kind = static_cast<HDRPositionPicker::ESplineMode>(category);
        HDRPositionPicker* picker = NewPicker(HDRPositionPicker::eModeSpline, *e, page, layout, kind);
        // A curve's default is a number chosen together with its kind and not a set of
        // coordinates. For this reason the SetDefaultValue and ResetToDefaultValues pair of the
        // other pickers does not appear here.
        picker->SetSplineMode(kind, e->Unsigned("default"));
        picker->SetDisplayColorMode(e->Unsigned("color"));
        picker->UpdateDisplay();
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apSplinePickers.append(picker);
        ++report.counts[Report::eSpline];
        ++elements;
    }
    report.ms[Report::eSpline] += MP_UI_CalcTimeDifference(t);

    t = MP_UI_GetActualTime();
    for (const CatalogueElement* e : ElementsOf(op, "color")) {
        HDRPositionPicker* picker =
            NewPicker(HDRPositionPicker::eModeColor, *e, page, layout, HDRPositionPicker::eSplGradation);
        // The three-float form takes the colour components at once and has no point number.
        picker->SetDefaultValue(e->Real("r"), e->Real("g"), e->Real("b"));
        picker->ResetToDefaultValues(true);
        connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        set.apColorPickers.append(picker);
        ++report.counts[Report::eColor];
        ++elements;
    }
    report.ms[Report::eColor] += MP_UI_CalcTimeDifference(t);

    // Invisible elements were counted as well, so a page that has nothing but hidden controls does
    // not show this note.
    if (elements == 0) {
        auto* note = new QLabel(tr("keine Parameter verfügbar"), page);
        note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note->setStyleSheet("font: italic");
        note->setFixedSize(253, 15);
        layout->addWidget(note);
    }
    layout->addSpacing(15);
    // Appended at the very end, because the list receives a copy: a widget added to the local set
    // after this line would be unknown to the slots.
    m_aParameterSets.append(set);
}
