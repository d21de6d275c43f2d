// The parameter page of one operator: a group box with one control per parameter
// element, grouped by kind (blend-mode row, geometry block, sliders, lines,
// positions, curves, colours) whatever the order of the elements. The controls
// carry the operator's defaults; each is connected only after its defaults are
// set, so building a page reports no parameter change. An element that is not
// effectively visible still gets its control, hidden, so the chain entry keeps
// the parameter.
#include "postprocessing/ppparameterpages.h"


#include "engine/MP_math.h"
#include "engine/MP_textures.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/pplayerbox.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

namespace {
// The page texts keep the translation context of the dock they were written for.
QString DockTr(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

QString ElementTip(const CatalogueElement& e)
{
    return OperatorCatalogue::ToolTip(e.Translated("tooltip"));
}

// The elements are not copied: the caller gets plain pointers it does not own, so op has to stay
// alive while they are used. BuildControls keeps its element in a local variable for that.
QVector<const CatalogueElement*> ElementsOf(const CatalogueElement& op, const char* name)
{
    QVector<const CatalogueElement*> out;
    op.Collect(QString::fromLatin1(name), out);
    return out;
}

QPushButton* IconButton(QWidget* parent, const char* icon, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(tip);
    return b;
}

// Builds the controls of one parameter page into its group box and records them,
// kind by kind, in the page's parameter set. Each control is connected to the
// dock only after its defaults are set.
class PageBuilder {
public:
    using Set = HDRPPParameterPages::SParameterSet;

    PageBuilder(HDRPPParameterPages* dock, QGroupBox* page)
        : m_dock(dock), m_page(page), m_layout(new QVBoxLayout(page))
    {
        m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // The page is held at the size its layout asks for, so it follows the controls that are
        // shown and cannot be stretched by the stack.
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
        m_layout->setContentsMargins(9, 0, 10, 11);
        m_layout->addSpacing(5);
    }

    void AddBlendModeRow(const CatalogueElement& e);
    void AddGeometryBlock(const CatalogueElement& e);
    void AddSlider(const CatalogueElement& e);
    void AddLine(const CatalogueElement& e);
    void AddPosition(const CatalogueElement& e);
    void AddSpline(const CatalogueElement& e);
    void AddColor(const CatalogueElement& e);
    // Closes the page; a page without elements says so.
    void Finish(bool empty);

    // The set holds pointers only. The widgets belong to the page, so they outlive the builder,
    // which BuildControls drops once it has copied the set.
    const Set& Built() const { return m_set; }

private:
    // lupdate finds a key only where it is a literal in a translation call or mark, not behind
    // this helper. Keys marked with QT_TRANSLATE_NOOP at the call are visible to it.
    static QString DockTip(const char* key)
    {
        return OperatorCatalogue::ToolTip(DockTr(key));
    }
    // A picker with the settings common to lines, positions, curves and colours.
    HDRPositionPicker* NewPicker(HDRPositionPicker::EMode mode, const CatalogueElement& e,
                                 HDRPositionPicker::ESplineMode splineMode);
    // Connects a finished picker to the dock and records it.
    void Keep(HDRPositionPicker* picker, Set::Array<HDRPositionPicker>& into);
    // The texture button in front of a texture slider; it serves the slider appended next.
    void AddTextureButton(QHBoxLayout* row, bool visible);

    HDRPPParameterPages* m_dock;
    QGroupBox* m_page;
    QVBoxLayout* m_layout;
    // The position of a widget in its array is its index within the kind, which TakeWidgetValue
    // hands to ParameterOfKind to find the entry's parameter. Append exactly once per element and
    // in element order, or edits land in the wrong parameter.
    Set m_set;
};

// The picker comes back unconnected and unrecorded. The caller sets its defaults first and then
// passes it to Keep; a picker that never gets there is displayed, but its edits are not taken
// over.
HDRPositionPicker* PageBuilder::NewPicker(HDRPositionPicker::EMode mode, const CatalogueElement& e,
                                          HDRPositionPicker::ESplineMode splineMode)
{
    auto* picker = new HDRPositionPicker(mode, e.Translated("name"), m_page, splineMode);
    picker->setFixedWidth(253);
    m_layout->addWidget(picker);
    picker->setToolTip(ElementTip(e));
    if (!e.EffectivelyVisible()) {
        picker->hide();
        picker->setEnabled(false);
    }
    return picker;
}

// Has to be the last step for a picker: from here on each valueUpdated counts as an edit of the
// selected chain entry.
void PageBuilder::Keep(HDRPositionPicker* picker, Set::Array<HDRPositionPicker>& into)
{
    QObject::connect(picker, &HDRPositionPicker::valueUpdated, m_dock,
                     &HDRPPParameterPages::parameterValueChanged);
    into.append(picker);
}

// Box and opacity form one parameter. They are appended as a pair at the same index, because
// TakeWidgetValue reads both at that index whichever of them fired, and stores the mode as value 0
// and the opacity as value 1.
void PageBuilder::AddBlendModeRow(const CatalogueElement& e)
{
    const bool visible = e.EffectivelyVisible();
    auto* row = new QHBoxLayout();
    m_layout->addLayout(row);
    QPushButton* browser = IconButton(m_page, "HDRBrowser", DockTip("Tooltip LayerMode Browser Button"));
    browser->setFixedSize(32, 26);
    browser->setFlat(true);
    browser->setCheckable(false);
    // Hidden even when the element is visible; nothing in the builder shows it again.
    browser->hide();
    row->addWidget(browser);
    QObject::connect(browser, &QPushButton::clicked, m_dock,
                     &HDRPPParameterPages::blendModeBrowserRequested);

    auto* combo = new GUI::CComboBox(m_page);
    HDRPPLayerBox::FillLayerEffectComboBox(combo);
    combo->setToolTip(ElementTip(e));
    // The count includes the separators, 32 modes and 6 separators making 38 rows, so the popup is
    // allowed to show the whole list without scrolling.
    combo->setMaxVisibleItems(combo->count());
    combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Sized by a short text rather than the longest blend mode, so the row fits the page width.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    combo->setStyleSheet("font: 10px;");
    if (!visible)
        combo->hide();
    row->addWidget(combo);
    // Connected after the filling, since adding the first entry to an empty box makes it current
    // and emits currentIndexChanged.
    QObject::connect(combo, &QComboBox::currentIndexChanged, m_dock,
                     &HDRPPParameterPages::parameterValueChanged);

    if (visible) {
        auto* label = new QLabel(DockTr(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Deckkraft")), m_page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet("font: 9px;");
        row->addWidget(label);
    }
    auto* opacity = new GUI::CDoubleSpinBox(m_page);
    opacity->setToolTip(DockTip("Tooltip LayerEffekt SpinBox"));
    opacity->setFixedSize(55, 22);
    opacity->setDecimals(0);
    // The opacity goes into the chain entry as a percentage from 0 to 100, not as a fraction. It
    // starts at 100, and since setValue emits valueChanged, the connection follows below.
    opacity->setRange(0.0, 100.0);
    opacity->setSingleStep(10.0);
    opacity->setAccelerated(true);
    opacity->setValue(100.0);
    opacity->setSuffix("%");
    if (!visible)
        opacity->hide();
    row->addWidget(opacity);
    QObject::connect(opacity, &QDoubleSpinBox::valueChanged, m_dock,
                     &HDRPPParameterPages::opactiySpinBoxValueChanged);

    m_set.apComboBoxes.append(combo);
    m_set.apOpacitySpinBoxes.append(opacity);
}

// Does not use NewPicker, because this picker stays hidden even for a visible element. It still
// holds the shapes: the four buttons below work on it, and its valueUpdated carries them into the
// chain entry.
void PageBuilder::AddGeometryBlock(const CatalogueElement& e)
{
    const bool visible = e.EffectivelyVisible();
    auto* picker = new HDRPositionPicker(HDRPositionPicker::eModeGeometry, e.Translated("name"), m_page,
                                         HDRPositionPicker::eSplGradation);
    picker->setFixedWidth(253);
    m_layout->addWidget(picker);
    picker->setToolTip(ElementTip(e));
    // The edit button shows the shapes; the picker itself never does.
    picker->hide();
    picker->setEnabled(visible);
    picker->ResetToDefaultValues(true);
    Keep(picker, m_set.apGeometryPickers);

    m_layout->addSpacing(-10);
    auto* row = new QHBoxLayout();
    m_layout->addLayout(row);
    const struct {
        const char* icon;
        const char* tip;
        int w, h;
        Qt::Alignment align;
        Set::Array<QPushButton>* array;
    } buttons[] = {
        {"GeometryEdit", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButton Select"), 52, 32, Qt::AlignLeft | Qt::AlignVCenter,
         &m_set.apGeometryEditButtons},
        {"GeometryCopy", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonCopy Select"), 32, 32, Qt::AlignRight | Qt::AlignVCenter,
         &m_set.apGeometryCopyButtons},
        {"GeometryPaste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPaste Select"), 32, 32, Qt::AlignLeft | Qt::AlignVCenter,
         &m_set.apGeometryPasteButtons},
        {"GeometryDelete", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonClear Select"), 40, 32, Qt::AlignRight | Qt::AlignVCenter,
         &m_set.apGeometryDeleteButtons},
    };
    for (const auto& b : buttons) {
        QPushButton* button = IconButton(m_page, b.icon, DockTip(b.tip));
        button->setFixedSize(b.w, b.h);
        row->addWidget(button, 0, b.align);
        if (!visible)
            button->hide();
        QObject::connect(button, &QPushButton::clicked, m_dock, &HDRPPParameterPages::geometryButtonPressed);
        // The four arrays grow together with apGeometryPickers, so button j of each array serves
        // picker j. geometryButtonPressed relies on this to get from the clicked button to its
        // picker.
        b.array->append(button);
    }
    m_set.apGeometryPasteButtons.last()->setEnabled(false);
    m_layout->addSpacing(-10);
}

void PageBuilder::AddTextureButton(QHBoxLayout* row, bool visible)
{
    QPushButton* button = IconButton(m_page, "TextureSelect", DockTip("Tooltip SliderButton Texture Select"));
    button->setFixedHeight(51);
    if (!visible)
        button->hide();
    row->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, m_dock, &HDRPPParameterPages::textureButtonPressed);
    m_set.apTextureButtons.append(button);
    // The current array size is the index the next slider will get, so AddSlider must call this
    // before it appends. If the third slider of a page is its first with a texture,
    // apTextureButtons[0] is paired with slider index 2.
    m_set.aiTextureSliders.append(m_set.apSliders.size()); // the slider appended next
    m_layout->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
}

void PageBuilder::AddSlider(const CatalogueElement& e)
{
    const bool visible = e.EffectivelyVisible();
    const bool texture = e.Flag("hastexture");
    auto* row = new QHBoxLayout();
    m_layout->addLayout(row);
    if (texture)
        AddTextureButton(row, visible);
    // A negative grating is passed on as 0, since the cast to unsigned would otherwise turn it
    // into a huge number.
    const int grating = e.Integer("grating");
    auto* slider = new HDRSlider(m_page, e.Translated("name"), e.Translated("low"), e.Translated("high"),
                                 e.Text("unit"), e.Integer("min"), e.Integer("max"), 5,
                                 grating > 0 ? unsigned(grating) : 0u, false, e.Translated("style"), false);
    slider->setFixedWidth(253);
    row->addWidget(slider);
    slider->setToolTip(ElementTip(e));
    if (!visible)
        slider->hide();
    slider->SetEnabled(visible);
    const float fraction = e.Real("default");
    slider->SetValueF(fraction);
    slider->SetCenterValueF(fraction);
    // Follows SetValueF, so the default is not reported as an edit. textureButtonPressed uses this
    // connection too: it sets the slider and emits valueUpdated itself.
    QObject::connect(slider, &HDRSlider::valueUpdated, m_dock, &HDRPPParameterPages::parameterValueChanged);
    m_set.apSliders.append(slider);
    // A texture slider stays hidden even when its element is visible. The button in front of it
    // takes the user's choice, and the slider only keeps the value for the parameter.
    if (texture)
        slider->hide();
    slider->m_bRadiusSlider = e.Flag("isradius");
}

// The two end points are the picker's default points 0 and 1. Both are set before the reset, so
// the reset already works with the element's values.
void PageBuilder::AddLine(const CatalogueElement& e)
{
    HDRPositionPicker* picker = NewPicker(HDRPositionPicker::eModeLine, e, HDRPositionPicker::eSplGradation);
    picker->SetDefaultValue(e.Real("x1"), e.Real("y1"), 0u);
    picker->SetDefaultValue(e.Real("x2"), e.Real("y2"), 1u);
    picker->ResetToDefaultValues(true);
    Keep(picker, m_set.apLinePickers);
}

void PageBuilder::AddPosition(const CatalogueElement& e)
{
    HDRPositionPicker* picker = NewPicker(HDRPositionPicker::eModePosition, e, HDRPositionPicker::eSplGradation);
    picker->SetPositionType(e.Unsigned("type"));
    picker->SetDefaultValue(e.Real("x"), e.Real("y"), 0u);
    picker->ResetToDefaultValues(true);
    Keep(picker, m_set.apPositionPickers);
}

// A curve gets its start from SetSplineMode, which takes the element's default as a number
// together with the curve kind; there is no SetDefaultValue and reset as with the other pickers.
void PageBuilder::AddSpline(const CatalogueElement& e)
{
    const auto kind = static_cast<HDRPositionPicker::ESplineMode>(e.Unsigned("category"));
    HDRPositionPicker* picker = NewPicker(HDRPositionPicker::eModeSpline, e, kind);
    picker->SetSplineMode(kind, e.Unsigned("default"));
    picker->SetDisplayColorMode(e.Unsigned("color"));
    picker->UpdateDisplay();
    Keep(picker, m_set.apSplinePickers);
}

void PageBuilder::AddColor(const CatalogueElement& e)
{
    HDRPositionPicker* picker = NewPicker(HDRPositionPicker::eModeColor, e, HDRPositionPicker::eSplGradation);
    picker->SetDefaultValue(e.Real("r"), e.Real("g"), e.Real("b"));
    picker->ResetToDefaultValues(true);
    Keep(picker, m_set.apColorPickers);
}

// What counts is whether the operator has elements, not whether they can be seen: a page whose
// elements are all hidden gets no note.
void PageBuilder::Finish(bool empty)
{
    if (empty) {
        auto* note = new QLabel(DockTr(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "keine Parameter verfügbar")), m_page);
        note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        note->setStyleSheet("font: italic");
        note->setFixedSize(253, 15);
        m_layout->addWidget(note);
    }
    m_layout->addSpacing(15);
}
// The page stack; its size covers every page, so the pages not built yet are built
// before it answers.
class PageStack : public QStackedWidget {
public:
    // Both size queries run buildAll first, so the first query after new pages were added pays for
    // building them. Later ones only walk over pages already built.
    PageStack(QWidget* parent, std::function<void()> buildAll)
        : QStackedWidget(parent), m_buildAll(std::move(buildAll))
    {
    }
    QSize sizeHint() const override
    {
        m_buildAll();
        return QStackedWidget::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        m_buildAll();
        return QStackedWidget::minimumSizeHint();
    }

private:
    std::function<void()> m_buildAll;
};

// The elements of each kind in the page's order, with the report row it books them in.
struct SKind {
    const char* element;
    OperatorCatalogue::Report::Row row;
    void (PageBuilder::*add)(const CatalogueElement&);
};
// The order of this table is the order of the kinds on the page. It can change without disturbing
// the chain entries, because a parameter is found by its index within its kind.
constexpr SKind kKinds[] = {
    {"combo", OperatorCatalogue::Report::eCombo, &PageBuilder::AddBlendModeRow},
    {"geometry", OperatorCatalogue::Report::eGeo, &PageBuilder::AddGeometryBlock},
    {"slider", OperatorCatalogue::Report::eSlider, &PageBuilder::AddSlider},
    {"line", OperatorCatalogue::Report::eLine, &PageBuilder::AddLine},
    {"position", OperatorCatalogue::Report::ePos, &PageBuilder::AddPosition},
    {"spline", OperatorCatalogue::Report::eSpline, &PageBuilder::AddSpline},
    {"color", OperatorCatalogue::Report::eColor, &PageBuilder::AddColor},
};
} // namespace

HDRPPParameterPages::HDRPPParameterPages(QWidget* parent, Host host)
    : QObject(parent), m_host(std::move(host)), m_pStack(new PageStack(parent, [this] { BuildAll(); }))
{
    // Whatever makes a page current finds it complete.
    connect(m_pStack, &QStackedWidget::currentChanged, this, [this](int index) {
        // The bounds matter: the first addWidget in BuildPage makes page 0 current and emits this
        // signal before the page's array entries exist, and an emptied stack reports -1.
        if (index >= 0 && index < Count())
            Set(index);
    });
}

// Registers a page without creating its controls as long as it has elements. The stack gets an
// empty group box and the report its counts, while the element is kept in m_aPending until Set
// asks for the page.
void HDRPPParameterPages::BuildPage(const CatalogueElement& op, const QString& title,
                                    OperatorCatalogue::Report& report)
{
    auto* page = new QGroupBox(m_pStack->parentWidget());
    page->setTitle(title);
    m_pStack->addWidget(page);
    int elements = 0;
    for (const SKind& kind : kKinds) {
        for (const CatalogueElement* e : ElementsOf(op, kind.element)) {
            ++report.counts[kind.row];
            ++elements;
            // The textures a slider offers are loaded with the others at start, built or not.
            if (kind.row == OperatorCatalogue::Report::eSlider && e->Flag("hastexture")) {
                // Starts as an empty range, so the loop marks nothing if the call leaves both
                // values as they are.
                int first = 0, last = -1;
                OperatorCatalogue::TextureSlotRange(e->Integer("min"), e->Integer("max"), first, last);
                for (int slot = first; slot <= last; ++slot)
                    MP_UI_SetTextureNeeded(slot, 1);
            }
        }
    }
    // Stack, m_aSets, m_aPending and m_abBuilt share one index per page. Append to all of them
    // together and in the same order as the addWidget above.
    m_aSets.append(SParameterSet());
    m_aPending.append(op);
    m_abBuilt.append(false);
    // A page without controls costs nothing to build.
    if (elements == 0)
        BuildControls(m_aSets.size() - 1, &report);
}

// Builds the page on first use; index must be a registered page. Do not keep the returned
// reference across a BuildPage call, which appends to m_aSets and may move the sets.
const HDRPPParameterPages::SParameterSet& HDRPPParameterPages::Set(int index)
{
    if (!m_abBuilt.at(index)) {
        BuildControls(index, nullptr);
        // Runs once for a page built here, after its set has been stored, so the callback sees the
        // finished widgets. A page without elements was already built in BuildPage and does not
        // trigger it.
        if (m_host.pageBuilt)
            m_host.pageBuilt(m_aSets[index]);
    }
    return m_aSets.at(index);
}

void HDRPPParameterPages::BuildAll()
{
    for (int i = 0; i < Count(); ++i)
        Set(i);
}

// Does not build anything: pages still pending are skipped, so a setting applied this way has to
// reach them later, for instance through the pageBuilt callback.
void HDRPPParameterPages::ForEachBuilt(const std::function<void(const SParameterSet&)>& f) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_abBuilt[i])
            f(m_aSets[i]);
    }
}

void HDRPPParameterPages::BuildControls(int index, OperatorCatalogue::Report* report)
{
    // Set before the controls are made, so a nested request, such as a size query of the stack
    // that runs BuildAll, does not start the same page again. Until the last line below, such a
    // request sees an empty set.
    m_abBuilt[index] = true;
    // Takes the element out of m_aPending and leaves an empty one there, since it is not needed
    // after this build. The local copy lives until the end of the method.
    const CatalogueElement op = std::exchange(m_aPending[index], CatalogueElement());
    auto* page = static_cast<QGroupBox*>(m_pStack->widget(index));
    PageBuilder build(this, page);
    int elements = 0;
    for (const SKind& kind : kKinds) {
        const double t = MP_UI_GetActualTime();
        for (const CatalogueElement* e : ElementsOf(op, kind.element)) {
            (build.*kind.add)(*e);
            ++elements;
        }
        // Time is booked only for builds started with a report; Set passes null, so controls built
        // on demand do not appear in it.
        if (report)
            report->ms[kind.row] += MP_UI_CalcTimeDifference(t);
    }
    build.Finish(elements == 0);
    m_aSets[index] = build.Built();
}
