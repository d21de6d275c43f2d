// The thumbnail of an exposure-strip entry: the adjusted picture fitted and
// centred on the theme background, the selection frame in the theme's
// selection colour, and the busy indicator of a pending calculation on top.
#include "raw/rawmoduleexposure.h"

#include "widgets/GUI_HelperMath.h"
#include "widgets/kithost.h"

#include <QPainter>
#include <algorithm>

// The inner block ends the local QPainter before the base class paints, because a widget takes
// only one active painter at a time.
void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, BackgroundColor());
        const QPixmap pm = pixmap();
        if (!pm.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // For a fit of 160 x 107 in a 160 x 120 contents rectangle, x is 0 and y is
            // qRound(6.5) = 7, which leaves nearly equal background bars above and below.
            const QSize fit = Helper::MathAdjustAspect(contents.size(), pm.size());
            const int x = std::max(qRound((contents.width() - fit.width()) / 2.0), 0);
            const int y = std::max(qRound((contents.height() - fit.height()) / 2.0), 0);
            painter.drawPixmap(QRect(x, y, fit.width(), fit.height()), pm);
        }
        if (m_pExposure->m_bSelected)
            DrawSelectedFrame(painter);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter& painter)
{
    painter.save();
    const QRect contents = contentsRect();
    bool ok = false;
    // ok stays false for an empty rectangle and for a code that does not resolve to a hexadecimal
    // number; either way no frame is drawn.
    const unsigned colour =
        contents.isEmpty() ? 0u : Kit::ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).toUInt(&ok, 16);
    if (ok) {
        for (int i = 0; i < 4; ++i) {
            // Four nested one-pixel rectangles run inward: 0 and 3 dark, 1 and 2 in the selection
            // colour. QColor ignores the alpha of a QRgb, so a six-digit colour is opaque.
            painter.setPen(QPen(QColor(QRgb((i == 1 || i == 2) ? colour : 0x2E2E2Eu)), 1));
            const QRect r = contents.adjusted(i, i, -i, -i);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topRight(), r.bottomRight());
            painter.drawLine(r.bottomRight(), r.bottomLeft());
            painter.drawLine(r.bottomLeft(), r.topLeft());
        }
    }
    painter.restore();
}
