// The first road of a new user, walked the way the user walks it: a camera JPEG
// given on the command line opens in the main window; the result's commands are
// on (menu, tool bar, EXIF and histogram); the denoise operator is added with a
// double click in the post-processing dock; Ctrl+E saves, the crop window and
// the file dialog are answered as the user answers them; the written TIFF holds
// the computed result, and exiftool reads the camera's EXIF and the ICC profile.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/test_writer_fixture.h"
#include "support/showcounter.h"

#include "app/options.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/hdrcollapsible.h"
#include "mainwindow/output/outputcontroller.h"

#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace writertest;

namespace {

constexpr const char* kDenoise = "Entrauschen Luminance (HD)";

// A gradient with seeded noise, so the denoise has something to smooth.
std::vector<unsigned short> NoisyGradient(int w, int h)
{
    std::vector<unsigned short> v = Gradient(w, h);
    unsigned state = 12345u;
    for (unsigned short& s : v) {
        state = state * 1664525u + 1013904223u;
        s = (unsigned short)std::clamp(int(s) + int(state >> 20) - 2048, 0, 65535);
    }
    return v;
}

class SaveRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        testsupport::StartEngineOnce();
    }
    void TearDown() override
    {
        window_.reset();
        CPostProcessing::DeleteBuffer();
        MainWindowTest::TearDown();
    }
    // The dock list's entry of the catalogue operator, shown on screen.
    static QListWidgetItem* Entry(QListWidget* list, const QString& name)
    {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    QTemporaryDir dir_;
    std::unique_ptr<HDRMainWindow> window_;
};

TEST_F(SaveRoad, PhotoOnTheCommandLineIsDenoisedAndSavedWithCtrlE)
{
    const int W = 400, H = 300;
    const QString photo = dir_.path() + "/camera.jpg";
    WriteMaster(photo, NoisyGradient(W, H), W, H);

    // The start-up hands the command line's path to the window it builds.
    window_ = Make(photo);
    HDRMainWindow& w = *window_;
    ASSERT_NE(w.Document().Series(), nullptr);
    ASSERT_NE(w.Document().Series()->m_pMaster, nullptr);
    w.resize(1280, 900);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // The result's commands are on, in the menu and on the tool bar, and the EXIF dock shows the photo.
    for (QAction* a : {w.saveResultImageAct, w.sendResultImageToAct, w.printResultImageAct, w.showExifAct,
                       w.showHistogramAct})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(w.fileMenu->actions().contains(w.saveResultImageAct));
    auto* button = qobject_cast<QToolButton*>(w.toolBar->widgetForAction(w.saveResultImageAct));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(w.m_pExifDock->m_sShownFile, w.Document().Series()->m_pMaster->m_strFilePath);
    // The preview's tool buttons show their pictures.
    for (QPushButton* b : {w.m_pImagePreview->m_pRealTimeButton, w.m_pImagePreview->m_pFitToScreenButton})
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();

    // A double click on the denoise operator in the dock adds it to the bound preset.
    HDRPostProcessingDockWidget* dock = w.m_pPostProcessingDockWidget;
    ASSERT_TRUE(dock->isVisible());
    ASSERT_NE(dock->CurrentPostProcessing(), nullptr);
    QListWidget* list = dock->Lists()->PostProcessList();
    QListWidgetItem* item = Entry(list, QString::fromUtf8(kDenoise));
    ASSERT_NE(item, nullptr);
    // The catalogue's operators show in the expert mode, in their section opened by its header.
    QTest::mouseClick(dock->Modes()->ExpertModeButton(), Qt::LeftButton);
    if (!dock->PostProcessSection()->IsOpened())
        QTest::mouseClick(dock->PostProcessSection()->Header(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 60000)) << "the operator list is on screen";
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    const QVector<SOperator>& chain = dock->CurrentPostProcessing()->m_vecOperators;
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.last().sKernel, QStringLiteral("MP_calcPixelDeNoiseLumHD"));

    // Ctrl+E on the window: the crop window's "Speichern" is clicked, the file dialog gets a name.
    const QString out = dir_.path() + "/result.tiff";
    const ShowCounter cropShown(w.m_pCropWindow);
    WhenModal([&w] {
        if (!w.m_pCropWindow->isVisible())
            return false;
        QTest::mouseClick(w.m_pCropWindow->m_pSaveButton, Qt::LeftButton);
        return true;
    });
    AnswerFileDialog(out);
    // The computation's progress window took the activation; the user is back in the main window.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(cropShown.Count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(out); }, 60000)) << "the save wrote the file";
    EXPECT_EQ(w.OutputController().LastSaveStatus(), ResultWriter::EStatus::Ok);

    // The file holds the computed result, which the denoise changed.
    int rw = 0, rh = 0;
    const unsigned short* result = w.Document().GetActualResultBuffer(&rw, &rh);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(QSize(rw, rh), QSize(W, H));
    const SReadBack back = ReadBack(out);
    ASSERT_EQ(back.type, FIT_RGB16);
    EXPECT_EQ(back.rgb, std::vector<unsigned short>(result, result + size_t(W) * H * 3));
    const CExposure* master = w.Document().Series()->m_pMaster;
    EXPECT_FALSE(std::equal(result, result + size_t(W) * H * 3, master->m_pusBuffer)) << "the denoise ran";

    if (!HaveExiftool())
        GTEST_SKIP() << "the pixels are checked; exiftool is not installed for the metadata";
    const QJsonObject e = Exif(out);
    EXPECT_EQ(Text(e, "Make"), QLatin1String(kMake));
    EXPECT_EQ(Text(e, "Model"), QLatin1String(kModel));
    EXPECT_EQ(Text(e, "DateTimeOriginal"), QLatin1String(kDate));
    EXPECT_FALSE(Text(e, "ProfileDescription").isEmpty()) << "ICC profile";
}

} // namespace
