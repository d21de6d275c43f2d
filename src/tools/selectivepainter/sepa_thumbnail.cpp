// The selective painter's thumbnail button: icon kinds, when they are rebuilt,
// and how images and texture slots become icons.
#include "tools/selectivepainter/sepa_thumbnail.h"

#include "engine/MP_display.h"
#include "engine/MP_preview.h"
#include "engine/views/MP_panoramaview.h"
#include "pipeline/services.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_HelperMath.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

// Pictures are scaled by the engine in 48-bit RGB, converted to 32-bit ARGB and then made into a
// pixmap. The button keeps the icon kind it wants apart from the kind it shows, and SetIcon draws
// only when the two differ. As that test sees kinds and not contents, a new picture or a new size
// has to set the shown kind back to eICON_NONE first.
QPixmap SePa_FitPixmap(const Helper::SImageMetric& metric, const QSize& box)
{
    if (!metric.IsValid() || box.width() < 1 || box.height() < 1)
        return QPixmap();
    // A 600 x 400 image in a 48 x 48 box becomes 48 x 32. One of 1000 x 10 would be 0.48 pixels
    // high, which leaves no height and ends in the null pixmap.
    const QSize target = Helper::MathAdjustAspect(box, QSize(metric.width, metric.height));
    if (target.width() < 1 || target.height() < 1)
        return QPixmap();
    const Helper::CSize size(target.width(), target.height());
    Helper::CRGB48Buffer rgb;
    rgb.Create(size);
    const float sw = float(metric.width);
    const float sh = float(metric.height);
    MP_MT_zoomPreviewPicture(metric.data, rgb.data, float(size.width), float(size.height), float(size.width), sw, sh,
                             0.0f, 0.0f, sw, sh);
    Helper::CARGB32Buffer argb;
    argb.Create(size);
    MP_UI_ConvertRGB48toARGB8888(size.width, size.height, rgb.data, reinterpret_cast<uint8_t*>(argb.data));
    // The QImage only wraps the buffer's memory, with rows of 4 bytes per pixel, so the pixmap
    // must be made before the buffers are destroyed.
    const QImage image(reinterpret_cast<const uchar*>(argb.data), size.width, size.height, 4 * size.width,
                       QImage::Format_ARGB32);
    QPixmap pixmap = Services::MakePixmap(image);
    argb.Destroy();
    rgb.Destroy();
    return pixmap;
}

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerboard, QWidget* parent)
    : QPushButton(parent), bCheckerboard(checkerboard)
{
    iconParam.Clear();
    // Wanted and shown kind are both still eICON_NONE, so this sets the sizes but draws nothing;
    // even a checkerboard button stays without icon until Set or Clear is called.
    SetFixedSize(Helper::CSize(iMIN_SIDE, iMIN_SIDE));
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize& size)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    // A requested 57 gives an icon of 47. A requested 15 is raised to 20, whose icon of 10 just
    // meets iMIN_ICON.
    const int w = Helper::MathMax(size.width, iMIN_SIDE);
    const int h = Helper::MathMax(size.height, iMIN_SIDE);
    setFixedSize(w, h);
    setIconSize(QSize(w - iICON_INSET, h - iICON_INSET));
    // Forgets the shown icon, because the same kind has to be drawn again at the new size.
    eIconTypeShown = eICON_NONE;
    SetIcon();
}

void CSePa_Thumbnail::Set(int iIdx, bool bSelected)
{
    if (iIdx < 0) {
        Clear();
        return;
    }
    const SIconParam wanted(iIdx, bSelected);
    // The same slot with the same frame keeps its icon. Clear resets iconParam, so the same slot
    // is drawn again after it.
    if (wanted == iconParam)
        return;
    iconParam = wanted;
    eIconType = eICON_TEXTURE;
    eIconTypeShown = eICON_NONE;
    SetIcon();
}

void CSePa_Thumbnail::Set(const Helper::SImageMetric& metric)
{
    if (!metric.IsValid()) {
        Clear();
        return;
    }
    const SIconParam wanted(metric);
    if (wanted == iconParam)
        return;
    iconParam = wanted;
    eIconType = eICON_IMAGE;
    eIconTypeShown = eICON_NONE;
    SetIcon();
}

void CSePa_Thumbnail::Clear()
{
    // The shown kind is left alone here, so clearing an already cleared button draws nothing.
    iconParam.Clear();
    eIconType = bCheckerboard ? eICON_CHECKERBOARD : eICON_EMPTY;
    SetIcon();
}

void CSePa_Thumbnail::SetIcon()
{
    // Callers that change the content within one kind, as both Set methods can, must reset
    // eIconTypeShown before calling.
    if (eIconType == eIconTypeShown)
        return;
    switch (eIconType) {
    case eICON_EMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eICON_CHECKERBOARD: SetCheckerboard(); break;
    case eICON_IMAGE: SetImage(); break;
    case eICON_TEXTURE: SetTexture(); break;
    case eICON_NONE: break;
    }
    // Counted as shown even when nothing could be drawn, so the same request does not retry.
    eIconTypeShown = eIconType;
}

bool CSePa_Thumbnail::IconSizeUsable() const
{
    return iconSize().width() >= iMIN_ICON && iconSize().height() >= iMIN_ICON;
}

void CSePa_Thumbnail::SetPixmapIcon(const QPixmap& pixmap) { setIcon(QIcon(pixmap)); }

void CSePa_Thumbnail::SetCheckerboard()
{
    if (!IconSizeUsable())
        return;
    QImage image(iconSize(), QImage::Format_ARGB32);
    Helper::DrawCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8));
    SetPixmapIcon(Services::MakePixmap(image));
}

void CSePa_Thumbnail::SetImage()
{
    if (!IconSizeUsable())
        return;
    const QPixmap pixmap = SePa_FitPixmap(iconParam.metric, iconSize());
    if (!pixmap.isNull()) {
        SetPixmapIcon(pixmap);
        return;
    }
    // Too narrow or flat to be shown at this size: the sign for "no picture".
    if (bCheckerboard)
        SetCheckerboard();
    else
        setIcon(QIcon());
}

void CSePa_Thumbnail::SetTexture()
{
    if (!IconSizeUsable() || iconParam.iTextureIdx < 0)
        return;
    const int w = iconSize().width();
    const int h = iconSize().height();
    Helper::CARGB32Buffer buffer;
    buffer.Create(Helper::CSize(w, h));
    // The engine draws straight into the buffer; a result other than 1 leaves the button's icon as
    // it was.
    if (MP_UI_previewTextureView(w, h, buffer.data, iconParam.iTextureIdx) != 1)
        return;
    QImage image(reinterpret_cast<uchar*>(buffer.data), w, h, 4 * w, QImage::Format_ARGB32);
    if (iconParam.bSelected) {
        // Paints into the wrapped buffer, and the block ends the painter before the pixmap is
        // made.
        QPainter p(&image);
        p.setPen(QPen(QColor(255, 0, 0), 1));
        // A 1 px pen reaches one pixel past the rectangle's last corner, so w - 2 puts the line on
        // the last column, w - 1. Two red rings and a dark one inside them follow.
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        p.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)));
        p.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 1));
        p.drawRect(QRect(QPoint(2, 2), QPoint(w - 4, h - 4)));
    }
    SetPixmapIcon(Services::MakePixmap(image));
    buffer.Destroy();
}
