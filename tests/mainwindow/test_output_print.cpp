// Printing the result from its action into a PDF file: a landscape result turns
// the page, and the image is fitted inside the inset and centred.
#include "mainwindow/document_window_fixture.h"

#include "mainwindow/output/outputcontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// The inset is 15 on every side. A 1030 x 630 page leaves 1000 x 600, the 3:2 image fits as 900 x
// 600, and the spare 100 is split, so x is 15 + 50 = 65. The upright page is limited by its width
// instead: 600 x 400, with y at 15 + 300. A page smaller than its insets, or an image without a
// size, yields a null rectangle.
TEST(PrintTarget, FittedInsideTheInsetAndCentred)
{
    struct {
        QSize page, image;
        QRect target;
    } cases[] = {{{1030, 630}, {3000, 2000}, {65, 15, 900, 600}},
                 {{630, 1030}, {3000, 2000}, {15, 315, 600, 400}},
                 {{530, 530}, {800, 800}, {15, 15, 500, 500}},
                 {{20, 20}, {800, 600}, {}},
                 {{500, 500}, {}, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(Output::PrintTarget(c.page, c.image), c.target) << c.page.width() << "x" << c.page.height();
}

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class PrintRoad : public DocumentWindowTest {};

} // namespace

TEST_F(PrintRoad, LandscapeResultPrintsOnALandscapePage)
{
    LoadGradientMaster("wide.jpg", 3000, 2000);
    CExposure* m = window_->Document().Series()->m_pMaster;
    // Printing takes the result from the shared post-processing buffer, so the master's pixels are
    // placed there instead of running a preset.
    ASSERT_TRUE(CPostProcessing::InitBuffer(m->m_pusBuffer, QSize(int(m->m_uiWidth), int(m->m_uiHeight)),
                                            QSize(-1, -1), false));
    const QString pdf = Path("print.pdf");
    bool landscape = false;
    // The callback stands in for the dialog. It reads the orientation before changing the printer,
    // which proves the page was turned before the user would see the dialog. Returning true
    // accepts the print.
    window_->OutputController().SetPrintDialog([&](QPrinter& printer) {
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window_->printResultImageAct->setEnabled(true);
    window_->printResultImageAct->trigger();
    EXPECT_TRUE(landscape);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The page's box: wider than high.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(data));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    // Searched in the raw bytes of the PDF, where the image object's dictionary is plain text.
    EXPECT_TRUE(data.contains("/Subtype /Image")) << "the result is on the page";

    // With poppler the rendered page shows the image centred: equal white margins left and right.
    const QString toppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The skip comes after the checks on the PDF itself, so those run even without the tool.
    if (toppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed for the rendering check";
    QProcess p;
    // 30 dpi keeps the picture small, and -singlefile leaves the page number out of the name, so
    // the output is exactly page.png.
    p.start(toppm, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    pdf, Path("page")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QImage page(Path("page.png"));
    ASSERT_FALSE(page.isNull());
    // The image is centred in height too, so the middle row is sure to cross it.
    const int y = page.height() / 2;
    int left = 0, right = 0;
    while (left < page.width() && page.pixelColor(left, y) == Qt::white)
        ++left;
    while (right < page.width() && page.pixelColor(page.width() - 1 - right, y) == Qt::white)
        ++right;
    // Three pixels at 30 dpi are a tenth of an inch, room for rounding in the scaling and
    // rendering.
    EXPECT_NEAR(left, right, 3);
}

// The callback sets up a complete PDF target and then returns false, so the missing file is due to
// the refusal and not to an unset output.
TEST_F(PrintRoad, CancelledDialogPrintsNothing)
{
    LoadGradientMaster("small.jpg", 64, 48);
    int asked = 0;
    window_->OutputController().SetPrintDialog([&](QPrinter& printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path("never.pdf"));
        return false;
    });
    window_->printResultImageAct->setEnabled(true);
    window_->printResultImageAct->trigger();
    // Without this the test would also pass if the action never reached the dialog.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFileInfo::exists(Path("never.pdf")));
}
