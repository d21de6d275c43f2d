// The HDR operator panel in the real main window: a series of two photos
// written at test time and dropped on the window, the panel's kernel and
// parameter block in the document, the HDR preset a user picks, the project
// round trip and the new-project reset, the editor export area of both docks
// after a hand-over, and screenshots for a person to look at.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/merge_series_fixture.h"

#include "engine/MP_calc.h"
#include "hdroperators/deghostarea.h"
#include "hdroperators/depthmaparea.h"
#include "hdroperators/dynamicarea.h"
#include "hdroperators/fusionarea.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorlist.h"
#include "hdroperators/presetarea.h"
#include "hdroperators/smoothingarea.h"
#include "mainwindow/documents/mainwindowdocumenthost.h"
#include "model/exposureseries.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "support/testpaths.h"
#include "widgets/hdrslider.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/shell/processingcontroller.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

namespace {

// Tests the operator panel through the document it feeds. DropSeries loads two photos with
// synthetic drag events; from then on the panel's choices appear in the series as a kernel name
// and the first float of each of eleven parameter slots, and the tests read them there. The
// hand-over tests wrap the window's views in a document host and set the importing application,
// which shows or hides the export buttons of both docks. The engine's load and save modes outlive
// a window, so the fixture saves and restores them.
class HDROperatorRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Both modes are read before the window is made, so a change made while it is built is
        // undone as well.
        savedAsk_ = MP_UI_GetAskForSaveProjectMode();
        savedRaw_ = MP_UI_GetRawDevOnLoadMode();
        window_ = Make();
        // Set after Make(), so that the loads of every test start with raw development on load
        // switched off, whatever the window's construction did.
        MP_UI_SetRawDevOnLoadMode(0);
    }
    // The engine's modes go back to what the process had, so that the next test
    // starts as it would alone.
    void TearDown() override
    {
        // The window goes first: anything its destructor does to the modes is then overwritten by
        // the saved values.
        window_.reset();
        MP_UI_SetRawDevOnLoadMode(savedRaw_);
        MP_UI_SetAskForSaveProjectMode(savedAsk_);
        MainWindowTest::TearDown();
    }
    int savedAsk_ = 0;
    int savedRaw_ = 0;
    // Drops the two photos on the window, as a user drags them from the file manager.
    void DropSeries()
    {
        const QVector<CExposureSeries::SExposure> files = mergetest::TwoPhotos(Home());
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(files[0].path), QUrl::fromLocalFile(files[1].path)});
        // A drop is preceded by an enter event, as in a real drag. sendEvent delivers both before
        // it returns, so the series can be checked right away.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &drop);
        ASSERT_NE(window_->Document().Series(), nullptr);
        ASSERT_EQ(window_->Document().Series()->m_vecExposures.size(), 2);
    }
    HDROperatorDockWidget& panel() { return *window_->m_pHDROperatorDock; }
    // Fetches the document's current series on every call, so it stays right after a project was
    // opened. A series must be loaded, because the pointer is dereferenced unchecked.
    CExposureSeries& series() { return *window_->Document().Series(); }
    // The series' block: slot i's first float, and whether every other float is 0.
    bool OnlyFirstFloats() const
    {
        // The inner loop starts at 1 and so leaves out the value the tests compare themselves.
        // That makes 11 slots with 255 floats each, and one that is not 0 is enough for false.
        const CExposureSeries& s = *window_->Document().Series();
        for (int slot = 0; slot < 11; ++slot)
            for (int i = 1; i < 256; ++i)
                if (s.m_fParameters[slot][i] != 0.0f)
                    return false;
        return true;
    }
    static QString Shot(const char* name)
    {
        return QString::fromStdString(testsupport::outputDir()) + "/" + QLatin1String(name);
    }
    std::unique_ptr<HDRMainWindow> window_;
};

} // namespace

TEST_F(HDROperatorRoad, TheDocumentTakesThePanelsKernelAndThePresetTheUserPicks)
{
    DropSeries();
    // Nobody has touched the panel yet, so this is the kernel that its default setting gives a
    // freshly loaded series.
    EXPECT_EQ(series().m_strKernelName, "MP_calcPixelFastHDRentropy");
    const float entropy[11] = {0, 0, 0, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(series().m_fParameters[slot][0], entropy[slot]) << slot;
    EXPECT_TRUE(OnlyFirstFloats());

    // The preset group is what the user reaches: pick "Farbmix sehr weich".
    window_->show();
    // The window is shown and switched to exposure editing first, because isVisible() is true only
    // when every parent is shown too.
    window_->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
    ASSERT_TRUE(panel().Presets()->isVisible());
    GUI::CComboBox* presets = panel().Presets()->m_pPresetComboBox;
    // The entry's text is checked before its index is used, so a reordered list stops the test
    // here and not with puzzling parameter values.
    ASSERT_EQ(presets->itemText(11), "HDR Preset Farbmix sehr weich");
    presets->setCurrentIndex(11);
    EXPECT_EQ(series().m_strKernelName, "MP_calcPixelFastHDRrgrbgb");
    // Slots 1 to 4 take 0.2, 0.1, 0.5 and 1.0. The first two have no exact binary form, hence the
    // tolerant comparison; the 0.5 of the entropy table is exact.
    const float colourMix[11] = {0, 0.2f, 0.1f, 0.5f, 1.0f, 0, 0, 0, 0, 0, 0};
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_FLOAT_EQ(series().m_fParameters[slot][0], colourMix[slot]) << slot;
    EXPECT_TRUE(OnlyFirstFloats());
}

TEST_F(HDROperatorRoad, AProjectKeepsThePresetAndANewProjectResetsThePanel)
{
    DropSeries();
    panel().Presets()->m_pPresetComboBox->setCurrentIndex(16);   // "LumRGB weich"
    // The depth-map controls are changed after the preset was picked, so picking it cannot undo
    // them before the project is saved.
    panel().DepthMap()->m_pDepthmapSmoothSlider->SetValueF(0.2f);
    panel().DepthMap()->m_pDepthmapInvertButton->setChecked(true);
    const QString project = Home() + "/operator.noctaro";
    ASSERT_TRUE(window_->SaveProjectFromFilePath(project));

    // A different preset is chosen after saving, so index 16 below can only have come from the
    // project file.
    panel().Presets()->m_pPresetComboBox->setCurrentIndex(1);
    MP_UI_SetAskForSaveProjectMode(0); // the change is dropped without the save question
    window_->DocumentController().OpenProject(project);
    ASSERT_NE(window_->Document().Series(), nullptr);
    EXPECT_EQ(panel().Presets()->m_pPresetComboBox->currentIndex(), 16);
    // Preset 16 implies operator entry 5, its kernel and 0.5 in slot 4, so the list, the combo box
    // and the series are checked against each other.
    EXPECT_EQ(panel().Operators()->GetCurrentHDRAlgorithmIndex(), 5);
    EXPECT_EQ(series().m_strKernelName, "MP_calcPixelHDRlumrgb");
    EXPECT_FLOAT_EQ(series().m_fParameters[4][0], 0.5f);
    EXPECT_TRUE(panel().DepthMap()->IsDepthmapInverted());

    EXPECT_TRUE(window_->newProject());
    // The reset goes to the panel's own defaults, preset 3 and smoothing 0.5, and not to the
    // preset 16 and the 0.2 used before.
    EXPECT_EQ(panel().Presets()->m_pPresetComboBox->currentIndex(), 3);
    EXPECT_EQ(panel().DepthMap()->GetDepthmapSmoothValue(), 0.5f);
    EXPECT_FALSE(panel().DepthMap()->IsDepthmapInverted());
}

TEST_F(HDROperatorRoad, TheExportAreaOfBothDocksFollowsTheHandOver)
{
    struct Case {
        const char* application;
        const char* type;
        bool lightroom, photoshop, elements, cancel;
    };
    // The type alone decides on the cancel button: it appears for FILTER, even with an application
    // that has no export button. The name must match exactly: "Photoshop Elements" does not show
    // the Photoshop button as well, and "lightroom" in small letters shows none.
    const Case cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"Photoshop Elements", "AUTOMATE", false, false, true, false},
        {"lightroom", "FILTER", false, false, false, true},
        {"Lightroom", "", true, false, false, false},
        {"none", "", false, false, false, false},
    };
    Documents::CMainWindowDocumentHost host(Documents::DocumentViewsOf(*window_));
    // The entries hold pointers to the buttons, so one copy taken before the loop sees every later
    // change.
    const EditorExport::SButtons docks[] = {panel().m_ExportButtons,
                                            window_->m_pPostProcessingDockWidget->ExportArea()->ExportButtons()};
    for (const Case& c : cases) {
        host.SetImportApplication(c.application, c.type);
        for (const EditorExport::SButtons& b : docks) {
            // The window is never shown in this test, so isVisible() would be false for every
            // button. isHidden() tells whether the button itself was hidden.
            EXPECT_EQ(!b.lightroom->isHidden(), c.lightroom) << c.application;
            EXPECT_EQ(!b.photoshop->isHidden(), c.photoshop) << c.application;
            EXPECT_EQ(!b.elements->isHidden(), c.elements) << c.application;
            EXPECT_EQ(!b.cancel->isHidden(), c.cancel) << c.application;
        }
    }
    EXPECT_EQ(docks[0].photoshop->text(), "  Export -> Photoshop");
    EXPECT_TRUE(docks[1].cancel->isFlat());
    EXPECT_EQ(docks[1].cancel->height(), 36);
    // A style change gives both areas the theme's green and red.
    window_->m_pHDROperatorDock->SetDynamicStylesheets();
    window_->m_pPostProcessingDockWidget->SetDynamicStyleSheets();
    for (const EditorExport::SButtons& b : docks) {
        EXPECT_FALSE(b.photoshop->styleSheet().isEmpty());
        EXPECT_FALSE(b.cancel->styleSheet().isEmpty());
        EXPECT_NE(b.photoshop->styleSheet(), b.cancel->styleSheet());
    }
}

TEST_F(HDROperatorRoad, CancelEndsWithoutTheSaveQuestion)
{
    DropSeries();
    window_->show();
    window_->saveProjectAct->setEnabled(true);   // an unsaved document
    Documents::CMainWindowDocumentHost host(Documents::DocumentViewsOf(*window_));
    host.SetImportApplication("Photoshop", "FILTER");
    // Switches to the post-processing dock, whose cancel button must really be on screen before it
    // can be clicked.
    window_->ProcessingController().PostProcessing(false);
    QPushButton* cancel = window_->m_pPostProcessingDockWidget->ExportArea()->ExportButtons().cancel;
    ASSERT_TRUE(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancel leaves the save question switched off, which is how the unsaved document gets past
    // it. TearDown puts the mode back.
    EXPECT_EQ(MP_UI_GetAskForSaveProjectMode(), 0);
    // The window need not be gone when the click returns, so events are processed for up to 60
    // seconds until it is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!window_->isVisible()); }, 60000));
}

TEST_F(HDROperatorRoad, Screenshots)
{
    DropSeries();
    window_->resize(1400, 900);
    window_->show();
    window_->DockController().updateDockWidgets(Shell::CDockController::eExposureEditing);
    // Lets the pending layout and paint events finish, so the picture shows the panel in its final
    // size.
    QApplication::processEvents();
    const QImage shown = panel().grab().toImage();
    EXPECT_EQ(shown.height(), 90);
    EXPECT_TRUE(shown.save(Shot("hdroperator-panel.png")));

    // Every hidden group forced visible, for a look at their contents.
    HDROperatorDockWidget debug("HDR Algorithmen", nullptr, Qt::WindowFlags());
    // A widget that was hidden itself stays hidden when its parent is shown, so single controls
    // are listed here beside their groups. This is a second, separate panel, and the window's own
    // one is left as it is.
    for (QWidget* w : std::initializer_list<QWidget*>{
             debug.Operators()->m_pOperatorList, debug.Smoothing(), debug.Operators(), debug.Fusion(),
             debug.Fusion()->m_pFusionComboBox, debug.Fusion()->m_pScenarioLabel, debug.Fusion()->m_pMetricComboBox,
             debug.DeGhost(), debug.DeGhost()->m_pDeGhostLocalCheckBox, debug.DeGhost()->m_pDeGhostLocalComboBox,
             debug.DeGhost()->m_pDeGhostBlendSlider, debug.DeGhost()->m_pDeGhostSlider,
             debug.DeGhost()->m_pDeGhostPanoramaCheckBox, debug.DepthMap(), debug.Dynamic(),
             debug.Dynamic()->m_pContrastLabel})
        w->show();
    // Sample text with matching numbers: 2 to the power of 9.97 is about 1000.
    debug.Dynamic()->m_pContrastLabel->setText("Dynamik: 1000:1 ( 9.97 EV)");
    // The height limits are lifted before the resize, since a widget cannot be made larger than
    // its maximum height.
    debug.setMinimumHeight(0);
    debug.setMaximumHeight(QWIDGETSIZE_MAX);
    // The content takes its natural size first, and the dock is then made 40 pixels higher than
    // that, so no part of the content is cut off.
    debug.ContentWidget()->adjustSize();
    debug.resize(312, debug.ContentWidget()->height() + 40);
    debug.show();
    QApplication::processEvents();
    const QImage all = debug.ContentWidget()->grab().toImage();
    EXPECT_GT(all.height(), 600);
    EXPECT_TRUE(all.save(Shot("hdroperator-panel-debug.png")));

    Documents::CMainWindowDocumentHost host(Documents::DocumentViewsOf(*window_));
    host.SetImportApplication("Photoshop", "FILTER");
    window_->ProcessingController().PostProcessing(false);
    QApplication::processEvents();
    // The dock has a title bar widget of its own, which is grabbed alone. Its height must exceed
    // 46 pixels in the filter hand-over.
    QWidget* title = window_->m_pPostProcessingDockWidget->titleBarWidget();
    ASSERT_NE(title, nullptr);
    const QImage bar = title->grab().toImage();
    EXPECT_GT(bar.height(), 46);
    EXPECT_TRUE(bar.save(Shot("postprocessing-titlebar-photoshop-filter.png")));
}
