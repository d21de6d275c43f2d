// Painting the crop selection: outline, guides (help lines, centre mark, golden
// spiral) and handles. The geometry comes from cropguides; these are thin loops.
#include "tools/crop/cropguides.h"
#include "tools/crop/cropselection.h"

#include "engine/MP_calc.h"
#include "widgets/GUI_Painting.h"

#include <QPainter>

namespace CropPaint {

namespace {

// Unpacks red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; higher bits are
// dropped. 0x336699 becomes 51, 102, 153.
QColor LineColor()
{
    const unsigned int c = unsigned(MP_UI_GetLineColor(1));
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Each x or y carries at most one dotted segment line per paint.
void DrawSegmentFrame(QPainter& p, const QRect& r, CCropSelection& s)
{
    // The first rectangle to reach a coordinate draws its line, at its own length; later ones skip
    // it. Dotted lines laid over each other could fill each other's gaps.
    auto once = [](QVector<int>& drawn, int pos) {
        if (drawn.contains(pos))
            return false;
        drawn.push_back(pos);
        return true;
    };
    p.save();
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    if (once(s.m_vecDrawnRows, y1)) p.drawLine(x1, y1, x2, y1);
    if (once(s.m_vecDrawnColumns, x2)) p.drawLine(x2, y1, x2, y2);
    if (once(s.m_vecDrawnRows, y2)) p.drawLine(x2, y2, x1, y2);
    if (once(s.m_vecDrawnColumns, x1)) p.drawLine(x1, y2, x1, y1);
    p.restore();
}

// Draws the centre mark and then the guides of the current mode: 1 for help lines, 2 for the
// spiral; any other mode has none. The selection is not const because the spiral's orientation and
// the lists of drawn lines are kept in it.
void DrawGuides(QPainter& p, CCropSelection& s, const SCropData& data)
{
    const auto& sel = s.Selection();
    const int l = sel.Left(), t = sel.Top(), r = sel.Right(), b = sel.Bottom();
    if (data.bShowCenter && CropGuides::CenterMarkShown(data.iHelpLineMode, l, t, r, b)) {
        p.save();
        p.setPen(QPen(Qt::lightGray, 1, Qt::SolidLine));
        GUI::DrawShadowedEllipse(p, CropGuides::Center(l, t, r, b), CropGuides::iCENTER_RADIUS, 2);
        p.restore();
    }
    if (data.iHelpLineMode == 1) {
        const CropGuides::SHelpLines h = CropGuides::HelpLines(l, t, r, b, data.fHelpLineRatio);
        if (!h.bValid)
            return;
        p.save();
        p.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
        for (const QLine& line : {QLine(h.x1, t, h.x1, b), QLine(h.x2, t, h.x2, b), QLine(l, h.y1, r, h.y1),
                                  QLine(l, h.y2, r, h.y2)})
            GUI::DrawShadowedLine(p, line, -1);
        p.restore();
    } else if (data.iHelpLineMode == 2) {
        // The height is a divisor below, so an empty selection has to stop here.
        if (sel.Width() <= 0 || sel.Height() <= 0)
            return;
        // The previous orientation goes into the choice of the next one and is therefore kept
        // between paints; CCropSelection::Reset() puts it back to -1.
        s.m_iSpiralOrientation =
            CropGuides::NextSpiralOrientation(s.m_iSpiralOrientation, float(sel.Width()) / float(sel.Height()));
        // The lists are valid for one paint. If they kept their entries, the next paint would find
        // its coordinates taken and leave the frame lines out.
        s.m_vecDrawnColumns.clear();
        s.m_vecDrawnRows.clear();
        const QRect area(QPoint(l, t), QPoint(r, b));
        for (const CropGuides::SSpiralSegment& seg :
             CropGuides::Spiral(area, data.fHelpLineRatio, data.bSpiralFlipX, data.bSpiralFlipY, s.m_iSpiralOrientation)) {
            if (data.bSpiralFrames) {
                DrawSegmentFrame(p, seg.Rest, s);
                DrawSegmentFrame(p, seg.Arc, s);
            }
            const CropGuides::SArc arc = CropGuides::SpiralArc(seg.Arc, seg.iArcType);
            p.save();
            p.setPen(QPen(Qt::lightGray, 1, Qt::DashLine));
            GUI::DrawShadowedArc(p, arc.Box, arc.iStartAngle, 90, -1);
            p.restore();
        }
    }
}

} // namespace

// For h = 3 the values are s = 3, l = 9, d = 1 and c = 7: arms 3 pixels to either side of the
// line, reaching 9 pixels out, with corners cut by 2 pixels.
QVector<QPoint> HandleOutline(const CCropHandle& handle, int h)
{
    const int s = h, l = 3 * h, d = h - 2, c = 3 * h - 2;
    const QPoint pos = handle.GetPos();
    QVector<QPoint> points;
    const unsigned int a = handle.GetAlignment();
    if (handle.IsCorner()) {
        // The tables describe the top left bracket, whose long arms point right and down. A sign
        // of -1 mirrors an axis, so the arms of each corner point into the selection.
        const int sx = (a & CCropHandle::eLEFT) ? 1 : -1;
        const int sy = (a & CCropHandle::eTOP) ? 1 : -1;
        const int xs[11] = {-d, c, l, l, c, s, s, d, -d, -s, -s};
        const int ys[11] = {-s, -s, -d, d, s, s, c, l, l, c, -d};
        for (int i = 0; i < 11; ++i)
            points << pos + QPoint(sx * xs[i], sy * ys[i]);
    } else {
        // Bars lie along their edge: for h = 3, 18 x 6 pixels on the top and bottom and 6 x 18 on
        // the left and right.
        const bool horizontal = a & (CCropHandle::eTOP | CCropHandle::eBOTTOM);
        const int hx[8] = {-l, -c, c, l, l, c, -c, -l}, hy[8] = {-d, -s, -s, -d, d, s, s, d};
        const int vx[8] = {-s, -d, d, s, s, d, -d, -s}, vy[8] = {-c, -l, -l, -c, c, l, l, c};
        for (int i = 0; i < 8; ++i)
            points << pos + (horizontal ? QPoint(hx[i], hy[i]) : QPoint(vx[i], vy[i]));
    }
    return points;
}

// Does nothing until a frame is set. The guides go on before the handles, so the handles stay on
// top of them.
void PaintSelection(QPainter& p, CCropSelection& s, const SCropData& data)
{
    if (s.Frame().IsEmpty())
        return;
    p.save();
    const auto& sel = s.Selection();
    const int l = sel.Left(), t = sel.Top(), r = sel.Right(), b = sel.Bottom();
    p.setPen(QPen(LineColor(), 1, Qt::DashDotLine));
    p.drawLine(l, t, r, t);
    p.drawLine(l, t, l, b);
    p.drawLine(r, b, r, t);
    p.drawLine(r, b, l, b);
    DrawGuides(p, s, data);
    // The handles vanish during a drag, which leaves the view of the edge being placed free.
    if (!s.IsHandleActive())
        for (unsigned int i = 0; i < CCropSelection::uiHANDLE_COUNT; ++i) {
            const CCropHandle& handle = s.Handle(i);
            // The centre handle stands for the whole selection area and has no outline of its own.
            if (!handle.IsEnabled() || (handle.GetAlignment() & CCropHandle::eCENTER))
                continue;
            const bool hover = handle.IsHover();
            p.setPen(QPen(hover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
            p.setBrush(hover ? QColor(255, 255, 255) : QColor(160, 160, 160));
            const QVector<QPoint> outline = HandleOutline(handle, s.HandleSize());
            GUI::DrawPolygon(p, outline.constData(), unsigned(outline.size()));
        }
    p.restore();
}

} // namespace CropPaint
