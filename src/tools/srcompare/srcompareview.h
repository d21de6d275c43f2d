// The compare window's picture area: a part of the zoomed picture and the same
// part of the source picture, split at the view's centre line or side by side,
// over a checkerboard, with a radar of the whole zoomed picture when it does not
// fit. Dragging moves the picture, the radar places it, a double click centres it.
#pragma once

#include "engine/views/MP_panoramaview.h"
#include "tools/common/toollabel.h"
#include "tools/srcompare/srcomparegeometry.h"
#include "tools/srcompare/srcomparestate.h"
#include "widgets/GUI_Buffers.h"

#include <QImage>
#include <QPointF>
#include <QRect>

class CSuRe_Image : public CToolLabel {
    Q_OBJECT
public:
    static const QPointF fINITIAL_PIC_CENTER_POS;

    // A 1-pixel frame: grey on the top and left, dark grey on the right and bottom.
    static void DrawFrame(QPainter& p, const QRect& r);

    // Without a display it shows mode 0 without a radar, at the plain quality.
    CSuRe_Image(QWidget* parent, const ISRCompareDisplay* display);
    ~CSuRe_Image() override;

    // Copies the caller's record and forgets every placement.
    void Init(const MP_SRCOMPARE_DATA& data);
    void Reset();
    // SRCompare::EUpdate flags.
    void Update(quint32 uiUpdateFlags);
    // Releases the pictures and their memory.
    void Exit();

    bool ShowRadar() const;
    bool IsRadarNeeded() const { return m_bRadarNeeded; }
    bool IsHittingMainFrame(const QPoint& pos) const { return m_rectFrame.contains(pos, true); }
    bool IsHittingRadar(const QPoint& pos) const { return m_rectRadarFrame.contains(pos, true); }
    bool IsHittingRadarImage(const QPoint& pos) const { return m_rectRadarImage.contains(pos, true); }
    bool IsHittingImage(const QPoint& pos) const;

    SRCompare::SViewRange ViewRange(const QRect& r, bool inclusive) const;
    // (minimum, maximum) translation; two zero points when nothing is placed.
    QPair<QPoint, QPoint> PicTranslationLimit() const;
    QPoint ImageDrawTranslation() const;
    void InitPicTranslation(const QPointF& center);
    void SetPicCenterPos(const QPointF& center);
    void CommitPicTranslation(const QPoint& t);
    void SetDragPicTranslation(const QPoint& pos);
    void SetRadarPicTranslation(const QPoint& pos);
    bool UpdateImage();
    bool UpdateRadarImage();
    bool UpdateCheckerboard();

    QPointF PicCenterPos() const { return m_ptPicCenterPos; }
    QPoint PicTranslation() const { return m_ptPicTranslation; }
    QRect FrameRect() const { return m_rectFrame; }
    QRect ViewRect() const { return m_rectView; }
    QRect VisibleRect() const { return m_rectVisible; }
    QRect RadarImageRect() const { return m_rectRadarImage; }
    QRect RadarViewRect() const { return m_rectRadarView; }
    int MouseMode() const { return m_iMouseMode; }
    const MP_SRCOMPARE_DATA& Data() const { return m_Data; }
    const QImage& ViewImage() const { return m_imgView; }
    const QImage& RadarImage() const { return m_imgRadar; }

protected:
    bool Press(QMouseEvent* e) override;
    bool Release(QMouseEvent* e) override;
    bool DoubleClick(QMouseEvent* e) override;
    bool Move(QMouseEvent* e) override;
    void Paint(QPainter& p) override;

private:
    int DisplayMode() const;
    SRCompare::SGeometry Geometry() const;
    bool HasPictures() const;
    void ResetPicTranslation();

    const ISRCompareDisplay* m_pDisplay;
    QRect m_rectWidget;
    QRect m_rectFrame;
    QRect m_rectPicture;
    QRect m_rectPicturePlaced;
    QRect m_rectView;
    QRect m_rectVisible;
    QRect m_rectRadarFrame;
    QRect m_rectRadarImage;
    QRect m_rectRadarView;
    SRCompare::SViewRange m_ViewRange;
    QPoint m_ptLastMouse;
    QPoint m_ptPicTranslation;
    QPointF m_ptPicCenterPos;
    int m_iMouseMode = 0;
    bool m_bRadarNeeded = false;
    Helper::CARGB32Buffer m_bufCheckerboard;
    Helper::CARGB32Buffer m_bufView;
    Helper::CARGB32Buffer m_bufRadar;
    QImage m_imgCheckerboard;
    QImage m_imgView;
    QImage m_imgRadar;
    MP_SRCOMPARE_DATA m_Data{};
};
