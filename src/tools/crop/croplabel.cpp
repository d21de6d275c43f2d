/*
 * Connects Qt's events and shortcuts to a CCropSelection, which holds the selection itself. The
 * label keeps the image frame in widget pixels, inset by a border, and passes it to the selection
 * whenever it is set. Paint combines that frame with the relative selection to place the caption.
 * Mouse handlers only forward their event, while the shortcut path also reports its change itself.
 */
#include "tools/crop/croplabel.h"

#include "app/ShortcutHelper.h"
#include "tools/crop/cropcaption.h"
#include "widgets/GUI_Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

namespace {
SCropMouse ToMouse(const QMouseEvent* e)
{
    return SCropMouse{e->position().toPoint(), e->button(), e->buttons()};
}
} // namespace

// The selection is created here and deleted in the destructor; the host is only borrowed and must
// outlive the label's use of it.
CCropLabel::CCropLabel(QWidget* pParent, const ICropSelectionHost* pHost)
    : CToolLabel(pParent, ePICTURE_FOR_ALL), m_pHost(pHost), m_pSelection(new CCropSelection(pHost))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Delivers move events with no button pressed too.
    setAttribute(Qt::WA_MouseTracking);
    Reset();
}

CCropLabel::~CCropLabel() { delete m_pSelection; }

void CCropLabel::Reset()
{
    m_pSelection->Reset();
    m_ImageFrame.SetRange(Helper::SRange<int>(0, 0), Helper::SRange<int>(0, 0));
    m_ImageFrame.Clr();
}

void CCropLabel::SetImageFrameRel(const Helper::SRangedRectRel& rel)
{
    const int b = BorderSize();
    Helper::SRangedRect<int> area;
    // With a handle size of 5 the border is 10, so a width of 420 gives a frame from 10 to 410.
    // Paint puts the pixmap at the same offset.
    area.SetRange(Helper::SRange<int>(b, width() - b), Helper::SRange<int>(b, height() - b));
    area.Maximise();
    m_ImageFrame = Helper::CombineRects(area, rel);
    m_pSelection->SetFrame(m_ImageFrame);
}

bool CCropLabel::Press(QMouseEvent* e)
{
    m_pSelection->OnMousePressEvent(ToMouse(e));
    return true;
}

bool CCropLabel::Move(QMouseEvent* e)
{
    m_pSelection->OnMouseMoveEvent(ToMouse(e));
    return true;
}

bool CCropLabel::Release(QMouseEvent* e)
{
    m_pSelection->OnMouseReleaseEvent(ToMouse(e));
    return true;
}

bool CCropLabel::Leave(QEvent*)
{
    m_pSelection->OnLeaveEvent();
    return true;
}

bool CCropLabel::DoubleClick(QMouseEvent* e)
{
    // Inside the selection: back to the default; the refresh sets the frame again.
    if (!m_pSelection->IsHitting(e->position().toPoint()))
        return false;
    m_pSelection->Reset();
    return true;
}

void CCropLabel::Changed(EInput input) { emit SigUpdate(input == EInput::eMove ? Crop::eUPDATE_VIEW : Crop::eUPDATE_ALL); }

void CCropLabel::Paint(QPainter& painter)
{
    const int b = BorderSize();
    painter.drawPixmap(b, b, pixmap());
    // The caption is laid out in the selected part, not the whole picture, and lies beneath
    // whatever PaintSelection draws.
    DrawText(painter, Helper::CombineRects(m_ImageFrame, GetSelectionRel()), GetCropData(), true);
    CropPaint::PaintSelection(painter, *m_pSelection, GetCropData());
}

void CCropLabel::DrawText(QPainter& painter, const Helper::SRangedRect<int>& rect, const SCropData& data, bool preview)
{
    CropCaption::Draw(painter, rect, data, preview);
}

void CCropLabel::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    pHelper->SetCategory(QStringLiteral("CropWindow"));
    // A child of the label, so Qt deletes it along with the label.
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNone, CShortcutHelper::eShift,
                                                     CShortcutHelper::eControl};
    const char* names[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            QShortcut* shortcut = pHelper->CreateShortcut(this, QString::fromLatin1(names[j]), modifiers[i]);
            if (!shortcut)
                continue;
            // Holding a key down moves the selection once, not repeatedly.
            shortcut->setAutoRepeat(false);
            // Numbers run from 0 to 11, direction plus 4 per modifier: moveUp with Shift is 2 + 4
            // = 6. OnMoveSelection passes them to MoveDelta, so the order of both tables matters.
            mapper->setMapping(shortcut, j + 4 * i);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    // Shortcuts can fire without a picture; then nothing moves and no update is sent.
    if (!ShowsPicture())
        return;
    m_pSelection->OnMoveSelection(CCropSelection::MoveDelta(iIdx));
    Changed(EInput::eMove);
}
