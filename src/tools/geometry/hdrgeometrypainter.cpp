/*
 * Runs the modal mask editor and keeps three parties in step: the canvas that holds the shapes
 * during editing, the controls acting on the selected shape, and the position picker that receives
 * the result. Show() loads the picker's shapes into the canvas. A finished edit passes through
 * OnUpdateGeometry(), which copies the canvas back to the picker and forces a recomputation, while
 * a slider still in motion changes only the canvas. Update() renders the canvas and derives the
 * enabled states from it. Between show and hide a timer feeds elapsed time to the canvas.
 */
#include "tools/geometry/hdrgeometrypainter.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_math.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "tools/common/tooldialogframe.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "widgets/GUI_Painting.h"
#include "widgets/hdrslider.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Tip(const char* key) { return ToolDialogFrame::Tip("CGeometryPainter", key); }

// The text is the untranslated key, passed through tr() only when the menu is built; the value is
// the overlay intensity it stands for.
struct SIntensityChoice {
    const char* text;
    float value;
};
// A menu action carries its index in this table, so the bounds check in GeometryContextMenu()
// depends on the length. The values lie 0.2 apart, which lets the 0.1 tolerance in
// CreateIntensityMenu() tick at most one entry.
const SIntensityChoice kIntensities[3] = {
    {"Darstellung stark", 0.7f}, {"Darstellung normal", 0.5f}, {"Darstellung schwach", 0.3f}};

} // namespace

QSize CGeometryPainter::DialogSize(const QSize& screen) { return ToolDialogFrame::SizeForScreen(screen, fWINDOW_SCALE); }

// The calls stack the rows from top to bottom. ResetsDialogControls() must stay last because it
// dereferences the sliders and the display buttons the earlier calls create.
CGeometryPainter::CGeometryPainter(QWidget* parent) : CToolDialog(parent, fWINDOW_SCALE, tr("Geometry Painter"))
{
    auto* top = CreateTopLayout<QVBoxLayout>(true);
    CreateTimer();
    CreateTitle(top);
    CreateUpperControls(top);
    CreateImage(top);
    CreateLowerControls(top);
    ResetsDialogControls();
}

void CGeometryPainter::CreateTitle(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    m_pTitleLabel = new QLabel(this);
    QFont font = m_pTitleLabel->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitleLabel->setFont(font);
    row->addWidget(m_pTitleLabel, 0, Qt::AlignHCenter);
    top->addLayout(row);
    top->addSpacing(15);
}

void CGeometryPainter::CreateUpperControls(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    // One expanding spacer at each end of the row keeps the sliders centred at any dialog width.
    auto spacer = [] {
        return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    };
    row->addItem(spacer());
    // Each row holds the address of a member pointer, so the loop can both configure a slider and
    // store it in its member.
    struct SSliderRow {
        HDRSlider** slider;
        const char* caption;
        const char* left;
        const char* right;
        const char* tip;
    };
    const SSliderRow rows[3] = {
        {&m_pExponentSlider, "Rundung", "Raute", "Rechteck", "tooltip Geometry Window Exponent"},
        {&m_pSharpnessSlider, "Schärfe", "Weich", "Scharf", "tooltip Geometry Window Sharpness"},
        {&m_pIntensitySlider, "Stärke", "Gering", "Hoch", "tooltip Geometry Window Intensity"},
    };
    // The gap grows with the dialog but never falls below 20 pixels: a width of 1536 gives 1536 *
    // 0.026 = 39.9, rounded to 40, while a width of 700 gives 18 and is raised to 20.
    const int gap = Helper::MathMax(20, Helper::MathRound(float(WindowWidth()) * fSLIDER_SPACER_SCALE));
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            row->addSpacing(gap);
        auto* s = new HDRSlider(this, tr(rows[i].caption), tr(rows[i].left), tr(rows[i].right), true);
        s->SetStyleSheet("stop:0 #3f3f3f, stop:1 #dfdfdf");
        s->setFixedWidth(200);
        s->SetValueWidth(28);
        s->SetCenterValueF(0.5f);
        s->m_bLiveUpdate = true;
        s->setToolTip(Tip(rows[i].tip));
        row->addWidget(s, 0, Qt::AlignHCenter);
        // The two signals differ in cost: an update changes the canvas only, the finish also
        // writes to the picker and recomputes the chain.
        connect(s, &HDRSlider::controlUpdated, this, &CGeometryPainter::OnSliderControlUpdated);
        connect(s, &HDRSlider::controlFinished, this, &CGeometryPainter::OnSliderControlFinished);
        *rows[i].slider = s;
    }
    row->addItem(spacer());
    top->addLayout(row);
}

void CGeometryPainter::CreateImage(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    // The dialog is passed twice, as the parent widget and as the IGeometryDisplay the canvas asks
    // for visibility, mode and intensity.
    m_pGeometryLabel = new CGeometryLabel(this, this);
    m_pGeometryLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    row->addWidget(m_pGeometryLabel, 0);
    // SigUpdate only refreshes the view, SigUpdateGeometry writes the shapes back to the picker,
    // and SigSelectionChanged loads the sliders from the selected shape.
    connect(m_pGeometryLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pGeometryLabel, &CGeometryLabel::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pGeometryLabel, &CGeometryLabel::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);
    top->addLayout(row);
}

void CGeometryPainter::CreateLowerControls(QVBoxLayout* top)
{
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    row->addSpacing(9);
    auto textButton = [this](const QString& text, const char* tip) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(106, 34);
        b->setToolTip(Tip(tip));
        return b;
    };
    m_pResetButton = textButton(tr("Reset"), "tooltip Geometry Window Reset");
    connect(m_pResetButton, &QPushButton::clicked, this, &CGeometryPainter::OnReset);
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    auto* tools = new QHBoxLayout();
    GUI::AdjustLayout(tools);
    // Takes a finished button instead of creating one, because the display buttons are of a
    // different class from the plain ones. It also appends the button to the row, so the order of
    // calls is the order on screen.
    auto iconButton = [this, tools](QPushButton* b, const char* icon, const char* tip) {
        b->setFixedSize(34, 34);
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
        b->setToolTip(Tip(tip));
        tools->addWidget(b, 0, Qt::AlignHCenter);
        return b;
    };
    auto action = [this, iconButton](const char* icon, const char* tip, void (CGeometryPainter::*slot)()) {
        QPushButton* b = iconButton(new QPushButton(this), icon, tip);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_pAddPosButton = action("GeometryAddPositive", "tooltip Geometry Window Add Positive", &CGeometryPainter::OnAddPos);
    m_pAddNegButton = action("GeometryAddNegative", "tooltip Geometry Window Add Negative", &CGeometryPainter::OnAddNeg);
    tools->addSpacing(GUI::AdjustWidth(10));
    m_pInvertSelectedButton = action("GeometryInvert", "tooltip Geometry Window Invert Selected",
                                     &CGeometryPainter::OnInvertSelected);
    m_pDuplicateSelectedButton = action("GeometryDuplicate", "tooltip Geometry Window Duplicate Selected",
                                        &CGeometryPainter::OnDuplicateSelected);
    m_pDeleteSelectedButton = action("GeometrySingleDelete", "tooltip Geometry Window Delete Selected",
                                     &CGeometryPainter::OnDeleteSelected);
    tools->addSpacing(GUI::AdjustWidth(10));
    m_pInvertAllButton = action("GeometryInvertAll", "tooltip Geometry Window Invert All", &CGeometryPainter::OnInvertAll);
    tools->addSpacing(GUI::AdjustWidth(50));

    // The button ids 0 to 2 are used directly as display modes, so the order of the icons must
    // match the eDISPLAY constants.
    m_pDisplayButtonGroup = new QButtonGroup(this);
    m_pDisplayButtonGroup->setExclusive(true);
    const char* displayIcons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    const char* displayTips[3] = {"tooltip Geometry Window Display Geometries None",
                                  "tooltip Geometry Window Display Geometries Single",
                                  "tooltip Geometry Window Display Geometries All"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new GUI::CContextMenuPushButton(this);
        iconButton(b, displayIcons[i], displayTips[i]);
        b->setCheckable(true);
        b->SetCheckedOnly(true);
        // OnContextmenu() opens the intensity menu for id 0 only, so the -1 keeps the right click
        // on the first button, which shows no shapes, without a menu.
        b->SetContextMenuId(i == 0 ? -1 : 0);
        m_pDisplayButtonGroup->addButton(b, i);
        connect(b, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGeometryPainter::OnContextmenu);
        m_apDisplayButtons[i] = b;
    }
    // idPressed follows a mouse press and also click(), which the shortcuts use, but not
    // setChecked(). Code that checks a button itself must therefore set the mode as well, as
    // ResetsDialogControls() does.
    connect(m_pDisplayButtonGroup, &QButtonGroup::idPressed, this, &CGeometryPainter::OnDisplayGeometriesChanged);
    tools->addSpacing(GUI::AdjustWidth(50));

    const char* selectIcons[2] = {"GeometrySelectNext", "GeometrySelectPrevious"};
    const char* selectTips[2] = {"tooltip Geometry Window Select Next Geometry",
                                 "tooltip Geometry Window Select Previous Geometry"};
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = iconButton(new QPushButton(this), selectIcons[i], selectTips[i]);
        // The buttons run next, previous while OnSelectOther() takes 1 for next and 0 for
        // previous, hence the swap. The shortcut array has the opposite order.
        const int mode = i == 0 ? 1 : 0;
        connect(b, &QPushButton::clicked, this, [this, mode] { OnSelectOther(mode); });
        m_apSelectButtons[i] = b;
    }
    row->addLayout(tools);

    m_pFinishButton = textButton(tr("Beenden"), "tooltip Geometry Window Beenden");
    connect(m_pFinishButton, &QPushButton::clicked, this, &CGeometryPainter::OnFinish);
    row->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    row->addSpacing(9);
    top->addLayout(row);
}

void CGeometryPainter::CreateTimer()
{
    m_dLastTickTime = 0.0;
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
}

void CGeometryPainter::StartTimer()
{
    // A fresh stamp makes the first tick measure from this show; otherwise it would count the
    // whole time the dialog was hidden.
    m_dLastTickTime = MP_UI_GetActualTime();
    m_pTimer->start(100);
}

void CGeometryPainter::StopTimer() { m_pTimer->stop(); }

// Puts the sliders at their centre value and the display at none. The mode is assigned by hand
// because setChecked() does not reach OnDisplayGeometriesChanged().
void CGeometryPainter::ResetsDialogControls()
{
    for (HDRSlider* s : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetValueF(0.5f);
    m_iDisplayGeometriesMode = eDISPLAY_NONE;
    m_apDisplayButtons[0]->setChecked(true);
}

// Blocks until the dialog closes. The shapes are loaded before it opens, so the first rendering in
// showEvent() already has them. The result does not separate keeping from discarding, since
// finished edits are in the picker by then.
bool CGeometryPainter::Show(HDRPositionPicker* picker, const QString& caption)
{
    bool result = false;
    if (picker) {
        m_pPositionPicker = picker;
        m_pTitleLabel->setText(caption);
        m_pGeometryLabel->SetGeometries(picker);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    ToolLog::Write(QString("CGeometryPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CGeometryPainter::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

// The working size has to be set before Update() renders the canvas with it. Width and height
// start at 0, so a result source that leaves them untouched yields an empty size.
void CGeometryPainter::showEvent(QShowEvent* e)
{
    int w = 0;
    int h = 0;
    CGeometryLabel::ResultBuffer(&w, &h);
    m_pGeometryLabel->SetWorkingSize(QSize(w, h));
    StartTimer();
    Update();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(e);
}

// Undoes showEvent(): the canvas loses its working size and the ticks stop until the next show.
void CGeometryPainter::hideEvent(QHideEvent* e)
{
    m_pGeometryLabel->SetWorkingSize(QSize(0, 0));
    StopTimer();
    QDialog::hideEvent(e);
}

// Shapes are visible and shortcuts answer only while the pointer is over the dialog.
void CGeometryPainter::enterEvent(QEnterEvent* e)
{
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    QDialog::enterEvent(e);
}

// For a top-level window geometry() is in screen coordinates like QCursor::pos(), so the two
// compare directly. It excludes the window frame, so moving onto the title bar counts as leaving.
void CGeometryPainter::leaveEvent(QEvent* e)
{
    // A leave towards a child widget keeps the pointer over the dialog.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        Update();
    }
    QDialog::leaveEvent(e);
}

QList<QShortcut*> CGeometryPainter::Shortcuts() const
{
    QList<QShortcut*> all{m_pDeleteShortcut, m_apSelectShortcuts[0], m_apSelectShortcuts[1]};
    for (QShortcut* s : m_apDisplayShortcuts)
        all << s;
    for (QShortcut* s : m_apMoveShortcuts)
        all << s;
    // Entries are null before CreateShortcuts() has run, and a single one may stay null after it.
    // EnableShortcuts() relies on their removal, as it dereferences each entry unchecked.
    all.removeAll(nullptr);
    return all;
}

void CGeometryPainter::EnableShortcuts(bool enable)
{
    if (!m_bShortcutsCreated)
        return;
    // Blocking signals leaves the shortcut objects enabled and registered; only their reactions
    // are held back.
    for (QShortcut* s : Shortcuts())
        s->blockSignals(!enable);
}

void CGeometryPainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory("GeometryPainter");
    auto make = [this, helper](const char* name, CShortcutHelper::EModifier modifier, auto reaction) {
        return CreateBlockedShortcut(helper, name, modifier, reaction);
    };
    // Going through the button's click() makes the key obey the button's state: a disabled button
    // ignores click(), so nothing happens without a selection.
    m_pDeleteShortcut = make("deleteSelected", CShortcutHelper::eNone, [this] { m_pDeleteSelectedButton->click(); });
    m_apSelectShortcuts[0] = make("selectPrevious", CShortcutHelper::eNone, [this] { OnSelectOther(0); });
    m_apSelectShortcuts[1] = make("selectNext", CShortcutHelper::eNone, [this] { OnSelectOther(1); });
    const char* displayNames[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int i = 0; i < 3; ++i)
        m_apDisplayShortcuts[i] =
            make(displayNames[i], CShortcutHelper::eNone, [this, i] { m_apDisplayButtons[i]->click(); });
    const char* moveNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNone, CShortcutHelper::eShift,
                                                     CShortcutHelper::eControl};
    // The id packs direction and modifier: id 6 is 6 % 4 = 2, moveUp, with 6 / 4 = 1, Shift. With
    // three modifiers and four names the loop must not exceed 12 ids.
    for (int id = 0; id < kMOVE_SHORTCUTS; ++id) {
        m_apMoveShortcuts[id] = make(moveNames[id % 4], modifiers[id / 4], [this, id] { OnMoveGeometry(id); });
        // Each move forces a recomputation, so a held key moves the shape once instead of starting
        // a stream of them.
        if (m_apMoveShortcuts[id])
            m_apMoveShortcuts[id]->setAutoRepeat(false);
    }
    // Set last, because EnableShortcuts() does nothing until this flag is true.
    m_bShortcutsCreated = true;
}

// Renders first, then reads the canvas state for the controls. Any handler that changes shapes or
// selection has to end here, or the buttons go stale.
void CGeometryPainter::Update()
{
    m_pGeometryLabel->Update();
    const bool selected = m_pGeometryLabel->IsGeometrySelected();
    const unsigned int used = m_pGeometryLabel->GetNumGeometries();
    // True while at least one of the 32 slots is free. With all slots used and one shape selected,
    // both add buttons and duplicate are disabled, but delete and invert stay available.
    const bool freeSlot = m_pGeometryLabel->IsGeometryUnused();
    for (HDRSlider* s : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetEnabled(selected);
    m_pResetButton->setEnabled(used > 0);
    m_pAddPosButton->setEnabled(freeSlot);
    m_pAddNegButton->setEnabled(freeSlot);
    m_pInvertSelectedButton->setEnabled(selected);
    m_pDeleteSelectedButton->setEnabled(selected);
    m_pDuplicateSelectedButton->setEnabled(selected && freeSlot);
    m_pInvertAllButton->setEnabled(used > 0);
    for (QPushButton* b : m_apSelectButtons)
        b->setEnabled(used > 1);
    repaint();
}

// Copies the three tuning values one way or the other. Without a selection it must return early,
// since GetSelectedData() would deliver zeros and pull the sliders down to 0.
void CGeometryPainter::SyncSliderControls(bool toSliders)
{
    if (!m_pGeometryLabel->IsGeometrySelected())
        return;
    // Works on a copy of the whole record, so writing back the three slider values leaves the
    // shape's other fields as they were.
    SGeometryData data = m_pGeometryLabel->GetSelectedData();
    if (toSliders) {
        m_pExponentSlider->SetValueF(data.m_Exponent);
        m_pSharpnessSlider->SetValueF(data.m_Sharpness);
        m_pIntensitySlider->SetValueF(data.m_Intensity);
    } else {
        data.m_Exponent = m_pExponentSlider->GetValueF();
        data.m_Sharpness = m_pSharpnessSlider->GetValueF();
        data.m_Intensity = m_pIntensitySlider->GetValueF();
        m_pGeometryLabel->SetSelectedData(data);
    }
}

void CGeometryPainter::OnUpdate() { Update(); }

void CGeometryPainter::OnSliderControlUpdated()
{
    SyncSliderControls(false);
    Update();
}

void CGeometryPainter::OnSliderControlFinished()
{
    SyncSliderControls(false);
    OnUpdateGeometry();
}

void CGeometryPainter::OnReset()
{
    if (!m_pPositionPicker)
        return;
    PPChain::IHost& host = PPChain::Host();
    if (host.ConfirmationsEnabled()) {
        if (!host.Ask(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?")))
            return;
    } else {
        ToolLog::Write(QStringLiteral("CGeometryPainter::OnReset() -> Security query suppressed."));
    }
    // The picker is cleared first and the canvas reloaded from it. In the reverse order the canvas
    // would take up the old shapes again and OnUpdateGeometry() would write them back.
    m_pPositionPicker->ResetToDefaultValues(true);
    m_pGeometryLabel->SetGeometries(m_pPositionPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::AddGeometry(bool positive)
{
    EditAndWriteBack([this, positive] { m_pGeometryLabel->AddGeometry(positive); });
}

void CGeometryPainter::OnAddPos() { AddGeometry(true); }
void CGeometryPainter::OnAddNeg() { AddGeometry(false); }

// Changing the selection alters no shape, so nothing is written to the picker and no recomputation
// is forced.
void CGeometryPainter::OnSelectOther(int iMode)
{
    m_pGeometryLabel->SelectOther(iMode != 0);
    Update();
}

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    // The index is the one given in CreateShortcuts(), so MoveStep() must read direction and
    // modifier from it in the same way.
    m_pGeometryLabel->MoveSelectedGeometry(MoveStep(iIdx));
    OnUpdateGeometry();
}

// The picker is checked before the edit, so the canvas never gets a change here that could not be
// written back.
void CGeometryPainter::EditAndWriteBack(const std::function<void()>& edit)
{
    if (!m_pPositionPicker)
        return;
    edit();
    OnUpdateGeometry();
}

void CGeometryPainter::OnInvertSelected() { EditAndWriteBack([this] { m_pGeometryLabel->InvertSelectedGeometry(); }); }
void CGeometryPainter::OnDuplicateSelected()
{
    EditAndWriteBack([this] { m_pGeometryLabel->DuplicateSelectedGeometry(); });
}
void CGeometryPainter::OnDeleteSelected() { EditAndWriteBack([this] { m_pGeometryLabel->DeleteSelectedGeometry(); }); }
void CGeometryPainter::OnInvertAll() { EditAndWriteBack([this] { m_pGeometryLabel->InvertAll(); }); }

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnDisplayGeometriesChanged(int iButtonId)
{
    // An id other than single or all falls back to none, so the mode holds one of the three known
    // values; -1, for example, becomes none.
    m_iDisplayGeometriesMode = iButtonId == eDISPLAY_SINGLE || iButtonId == eDISPLAY_ALL ? iButtonId : eDISPLAY_NONE;
    Update();
}

void CGeometryPainter::OnContextmenu(int iId, const QPoint& rPos)
{
    if (iId == 0)
        GeometryContextMenu(rPos);
}

// The dialog is only the menu's parent; a caller that wants it gone earlier must delete it, as
// GeometryContextMenu() does.
QMenu* CGeometryPainter::CreateIntensityMenu()
{
    auto* menu = new QMenu(this);
    for (int i = 0; i < 3; ++i) {
        QAction* a = menu->addAction(tr(kIntensities[i].text));
        a->setCheckable(true);
        a->setData(i);
        // The tolerance avoids comparing floats for equality: at 0.5 the distances are 0.2, 0 and
        // 0.2, so only the middle entry is ticked.
        a->setChecked(std::fabs(m_fDisplayGeometriesIntensity - kIntensities[i].value) < 0.1f);
    }
    // Gives the menu its real height before it is shown, which GeometryContextMenu() needs to
    // place it.
    menu->adjustSize();
    return menu;
}

void CGeometryPainter::GeometryContextMenu(const QPoint& globalPos)
{
    QMenu* menu = CreateIntensityMenu();
    // Opens the menu upwards with its lower edge at the pointer: a click at y 900 with a menu 80
    // high puts its top at 820.
    const QAction* chosen = menu->exec(QPoint(globalPos.x(), globalPos.y() - menu->height()));
    // A menu closed without a choice returns null, which becomes -1 and leaves the intensity
    // unchanged.
    const int index = chosen ? chosen->data().toInt() : -1;
    menu->deleteLater();
    if (index < 0 || index > 2)
        return;
    m_fDisplayGeometriesIntensity = kIntensities[index].value;
    Update();
}

// Passes on the measured time rather than the nominal 100 ms, so late ticks do not slow the canvas
// down. The picker pointer turns null when the picker is deleted, and the ticks then do nothing.
void CGeometryPainter::OnTimer()
{
    if (!m_pPositionPicker || !isVisible())
        return;
    const double now = MP_UI_GetActualTime();
    const double elapsed = MP_UI_CalcTimeDifference(m_dLastTickTime);
    m_dLastTickTime = now;
    m_pGeometryLabel->OnTimer(float(elapsed));
    repaint();
}

void CGeometryPainter::OnUpdateGeometry()
{
    if (!m_pPositionPicker)
        return;
    // The shapes must reach the picker before the forced update, or the chain would compute with
    // the previous ones.
    m_pGeometryLabel->GetGeometries(m_pPositionPicker);
    m_pPositionPicker->ForceValueUpdate();
    // The recomputation refreshes the editor only when the chain runs (an image,
    // the operator on); the buttons must follow the new shapes either way.
    Update();
}

// Loads the sliders from the newly selected shape; when the selection was cleared they keep their
// last values.
void CGeometryPainter::OnSelectionChanged() { SyncSliderControls(true); }
