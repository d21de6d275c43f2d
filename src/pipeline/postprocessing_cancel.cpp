// The cancel notice: a stop sign and a line of text blended into a working
// buffer so that a cancelled computation's picture cannot be mistaken for a
// result. The sign is mixed half and half; the text strip's own brightness is
// its blend weight, so antialiased edges fade into the picture.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "pipeline/drawfont.h"
#include "pipeline/postprocessing.h"

// The sign is compiled into the core library, which is linked statically.
static void InitStopSign() { Q_INIT_RESOURCE(stopsign); }

void CPostProcessing::AddCancelRequestToBuffer(unsigned short* buffer, int width, int height)
{
    InitStopSign();
    if (!buffer || width <= 0 || height <= 0)
        return;
    const auto at = [buffer, width](int x, int y) { return buffer + (size_t(y) * size_t(width) + size_t(x)) * 3; };
    const QImage sign(QStringLiteral(":/images/Stop-256.png"));
    if (!sign.isNull()) {
        const int x0 = width / 2 - sign.width() / 2, y0 = height / 2 - 64 - sign.height() / 2;
        for (int j = 0; j < sign.height(); ++j) {
            const int y = y0 + j;
            if (y < 0 || y >= height)
                continue;
            for (int i = 0; i < sign.width(); ++i) {
                const int x = x0 + i;
                const QRgb c = sign.pixel(i, j);
                if (x < 0 || x >= width || (qRed(c) | qGreen(c) | qBlue(c)) == 0)
                    continue;
                unsigned short* p = at(x, y);
                p[0] = (unsigned short)((256 * qRed(c) + p[0]) / 2);
                p[1] = (unsigned short)((256 * qGreen(c) + p[1]) / 2);
                p[2] = (unsigned short)((256 * qBlue(c) + p[2]) / 2);
            }
        }
    }
    QImage strip(width, 100, QImage::Format_RGB32);
    if (strip.isNull())
        return;
    strip.fill(QColor(0, 0, 0, 255));
    {
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setFont(DrawFont::Font(28));
        painter.setPen(QColor(255, 255, 255, 255));
        painter.drawText(strip.rect(), Qt::AlignCenter,
                         QCoreApplication::translate("postprocessing", "Berechnung abgebrochen"));
    }
    const int top = height / 2 + 14;
    for (int j = 0; j < strip.height(); ++j) {
        const int y = top + j;
        if (y < 0 || y >= height)
            continue;
        const QRgb* row = reinterpret_cast<const QRgb*>(strip.constScanLine(j));
        for (int x = 0; x < width; ++x) {
            const int c[3] = {qRed(row[x]), qGreen(row[x]), qBlue(row[x])};
            if ((c[0] | c[1] | c[2]) == 0)
                continue;
            unsigned short* p = at(x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = (unsigned short)(((256 - c[k]) * int(p[k]) + c[k] * 256 * c[k]) / 256);
        }
    }
}
