// The preview's docks together, as scripts/screenshot-docks.sh photographs them:
// a document of two exposures, with the exposure, compare, histogram and EXIF
// docks opened through their actions. With NOCTARO_SCREENSHOT set the window's
// picture is stored there.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/merge_series_fixture.h"
#include "mainwindow/test_writer_fixture.h"

#include "app/options.h"
#include "model/exposureseries.h"
#include "views/hdrexifdockwidget.h"
#include "views/hdrhistogramdockwidget.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DocksScreenshotTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        COptions::getInstance()->m_bPreviewBuffer = true;
        MainWindowTest::TearDown();
    }
};

TEST_F(DocksScreenshotTest, TwoExposuresWithThePreviewDocksOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::StartEngineOnce();
    COptions::getInstance()->m_bPreviewBuffer = false;
    auto w = Make();
    w->setGeometry(0, 0, 1280, 1000);
    w->show();
    const QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(dir.path());
    w->DocumentController().LoadExposureLatitude({files[0].path, files[1].path});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const CExposureSeries* series = w->Document().Series();
            return bool(series && series->m_vecExposures.size() == 2);
        },
        120000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(w->m_pImagePreview->isVisible()); }, 120000));
    // The exposure-editing layout shows the exposure dock.
    w->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);

    for (QAction* a : {w->showExifAct, w->showHistogramAct, w->compareWindowAct}) {
        a->setEnabled(true);
        if (!a->isChecked())
            a->trigger();
    }
    for (QWidget* d : std::initializer_list<QWidget*>{w->m_pExposureSeriesDock, w->m_pCompareDock,
                                                       w->m_pHistogramDock, w->m_pExifDock})
        EXPECT_TRUE(d->isVisible()) << d->objectName().toStdString();
    EXPECT_EQ(w->m_pExifDock->m_sShownFile, w->Document().Series()->m_pMaster->m_strFilePath);

    // The whole screen, so that the floating docks are in the picture too.
    QApplication::processEvents();
    const QImage grabbed = w->screen()->grabWindow(0).toImage();
    ASSERT_FALSE(grabbed.isNull());
    if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        EXPECT_TRUE(grabbed.save(QString::fromLocal8Bit(target)));
    }
    w.reset();
}

} // namespace
