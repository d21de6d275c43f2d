// The output controller's print part: the result on one page, as large as the
// printable area less a 15-pixel inset allows, keeping its aspect ratio and
// centred. The printer keeps its own resolution (a requested 2 dpi would leave no
// room for the inset); a landscape result turns the page.
#include "mainwindow/output/outputcontroller.h"

#include "app/document.h"
#include "engine/MP_display.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace Output {

QRect PrintTarget(const QSize& printable, const QSize& image)
{
    const QRect area = QRect(QPoint(0, 0), printable).adjusted(15, 15, -15, -15);
    if (area.isEmpty() || image.isEmpty())
        return QRect();
    const QSize s = image.scaled(area.size(), Qt::KeepAspectRatio);
    return QRect(area.x() + (area.width() - s.width()) / 2, area.y() + (area.height() - s.height()) / 2, s.width(),
                 s.height());
}

void COutputController::printResultImage()
{
    QPrinter printer(QPrinter::ScreenResolution);
    int w = 0, h = 0;
    const unsigned short* rgb = m_Parts.document.GetActualResultBuffer(&w, &h);
    if (w > h)
        printer.setPageOrientation(QPageLayout::Landscape);
    const bool accepted = m_PrintDialog ? m_PrintDialog(printer) : QPrintDialog(&printer).exec() == QDialog::Accepted;
    if (!accepted)
        return;
    QImage image;
    if (rgb && w > 0 && h > 0) {
        image = QImage(w, h, QImage::Format_ARGB32);
        if (!image.isNull())
            MP_UI_ConvertRGB48toARGB8888(w, h, rgb, image.bits());
    }
    const QRect target =
        Output::PrintTarget(printer.pageLayout().paintRectPixels(printer.resolution()).size(), image.size());
    QPainter painter;
    if (image.isNull() || target.isEmpty() || !painter.begin(&printer)) {
        HDRMessageBox box(m_Parts.window, QMessageBox::Warning, QCoreApplication::translate("OutputExport", "Warnung"),
                          QCoreApplication::translate("OutputExport", "Nicht genug Arbeitsspeicher vorhanden."),
                          QString(), QCoreApplication::translate("OutputExport", "Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.end();
}

} // namespace Output
