// The geometry-mask editor reached as a user reaches it: the chain editor's
// "Edit" button of an operator's geometry parameter opens it over the loaded
// photo, and a shape added there recomputes the operator while it is open.
// With NOCTARO_SCREENSHOT set the run also stores a picture of the editor with
// three shapes, every mask shown at the strong intensity.
#include "mainwindow/dock_toolareas_fixture.h"
#include "tools/geometry/geometry_testsupport.h"

#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/ppparameterpages.h"
#include "tools/geometry/hdrgeometrypainter.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Opacity.h"
#include "mainwindow/shell/processingcontroller.h"

#include <QEnterEvent>
#include <functional>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Plays the user of the geometry-mask editor inside a real main window. Clicking an operator's
// edit button opens the editor modally, and that click returns only once the editor has closed.
// Each test therefore starts a 20 ms timer first. Its callback runs inside the editor's own event
// loop, waits until the painter is the active modal widget, acts once and closes it. After the
// click has returned, the tests read what the editor left behind in the picker, the log and the
// preview.
class GeometryPainterRoadTest : public docktest::DockToolAreasTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // queried here before the window and the preset are used.
        DockToolAreasTest::SetUp();
        if (HasFatalFailure())
            return;
        // The preset is flagged before the controller is called, so the update it runs finds the
        // flag already set.
        preset_.m_bUpdateNeeded = true;
        window_->ProcessingController().UpdateCurrentPostProcessing();
    }
    float PickerType(HDRPositionPicker* picker, unsigned int slot) const
    {
        // GetGeometry writes eight values through pointers, so all eight need room although only
        // the first is returned. The tests expect 0 for slot 0 before a shape is added and 1
        // afterwards.
        float r[8];
        picker->GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], slot);
        return r[0];
    }
};

} // namespace

TEST_F(GeometryPainterRoadTest, EditOpensTheEditorOnThePhotoAndAFinishedShapeRecomputesTheOperator)
{
    CGeometryPainter* painter = window_->m_pGeometryPainter;
    ASSERT_NE(painter, nullptr);
    dock()->ChosenFilterList()->setCurrentRow(0);
    // A list row is not used as a page number directly: the chain editor translates it, and a
    // negative result means that no page was found.
    const int page = dock()->Chain()->FindOperatorListItemIdxByRow(0);
    ASSERT_GE(page, 0);
    const HDRPostProcessingDockWidget::SParameterSet& set = dock()->Pages()->Set(page);
    ASSERT_FALSE(set.apGeometryEditButtons.isEmpty());
    QPushButton* edit = set.apGeometryEditButtons[0];
    HDRPositionPicker* picker = set.apGeometryPickers[0];
    // The baseline: slot 0 is empty here, so the 1 checked at the end must come from the shape
    // added in the editor.
    ASSERT_FLOAT_EQ(PickerType(picker, 0), 0.0f);

    // The callback captures these by reference. They are declared before the timer, so the timer
    // is destroyed first and cannot reach dead variables.
    bool shown = false;
    bool rendered = false;
    bool recomputed = false;
    QString caption;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The timer keeps firing during the waits below and after the editor has closed.
        // Visibility alone is not enough, because the painter must also be the modal widget that
        // takes the clicks.
        if (shown || !painter->isVisible() || QApplication::activeModalWidget() != painter)
            return;
        // Set before the first wait: qWaitFor processes events, so the next tick would otherwise
        // enter this callback again and add another shape.
        shown = true;
        caption = painter->m_pTitleLabel->text();
        // The mark comes before the click, so a recomputation that follows at once still counts as
        // newer.
        MarkResult();
        QTest::mouseClick(painter->m_pAddPosButton, Qt::LeftButton);
        // A timeout gives false after 20 seconds and does not end the callback, so the editor is
        // still closed and the checks after the click report the failure.
        recomputed = QTest::qWaitFor([] { return Recomputed(); }, 20000);
        // Each recomputation refreshes the open editor, which then shows the result.
        rendered = QTest::qWaitFor([&] { return !painter->m_pGeometryLabel->pixmap().isNull(); }, 20000);
        // The variable's value is the path of the picture. Only this branch adds a second and a
        // third shape; an ordinary run leaves the single one from above.
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty()) {
            QTest::mouseClick(painter->m_pAddNegButton, Qt::LeftButton);
            QTest::mouseClick(painter->m_pAddPosButton, Qt::LeftButton);
            CGeometryLabel* canvas = painter->m_pGeometryLabel;
            // Positions are fractions of the image frame, not of the label, so the shapes lie on
            // the photo at any window size. For a frame at 0,0 of 600 x 400 they are 150,133 and
            // 450,200 and 300,300.
            const Helper::SRangedRect<int>& f = canvas->GetImageFrame();
            const QPoint places[3] = {{f.Left() + f.Width() / 4, f.Top() + f.Height() / 3},
                                      {f.Left() + f.Width() * 3 / 4, f.Top() + f.Height() / 2},
                                      {f.Left() + f.Width() / 2, f.Top() + f.Height() * 3 / 4}};
            for (unsigned int i = 0; i < 3; ++i) {
                canvas->Geometry(i)->SetPos(places[i]);
                canvas->Geometry(i)->SetRadius(QPoint(f.Width() / 6, f.Height() / 6));
            }
            // The shapes were moved directly and not with the mouse, so the painter is told about
            // the change by hand.
            painter->OnUpdateGeometry();
            // No real pointer enters the editor in a test, so the enter event is made up and sent
            // before the display button is clicked.
            QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), painter->mapToGlobal(QPointF(20, 20)));
            QCoreApplication::sendEvent(painter, &enter);
            QTest::mouseClick(painter->m_apDisplayButtons[2], Qt::LeftButton);
            // "Darstellung stark" from the menu a right click opens.
            geometrytest::ChooseInNextMenu(0, [&] { painter->OnContextmenu(0, painter->mapToGlobal(QPoint(200, 200))); });
            // Gives pending events and repaints time to run before the picture is taken.
            QTest::qWait(200);
            painter->Refresh();
            painter->grab().save(QString::fromLocal8Bit(shot));
        }
        // Runs with or without a screenshot and also after a timeout. Without it the modal loop
        // would go on and the click on the edit button would never return.
        QTest::mouseClick(painter->m_pFinishButton, Qt::LeftButton);
    });
    // The timer and the log capture must both exist before the click, which blocks until the
    // editor is closed and its return value is logged.
    driver.start(20);
    ToolLog::CCapture log;
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_TRUE(recomputed) << "the write-back asks the chain to recompute";
    EXPECT_TRUE(rendered) << "the canvas shows the result";
    EXPECT_FLOAT_EQ(PickerType(picker, 0), 1.0f) << "the picker holds the shape after closing";
    EXPECT_TRUE(log.Lines().contains("CGeometryPainter::Show() -> Return value: 1")) << log.Lines().join('\n').toStdString();
    EXPECT_FALSE(painter->isVisible());
}

// Closed by Escape the editor answers its caller like a finished edit; closed by a
// new project (the program, not the user) its Show answers false.
TEST_F(GeometryPainterRoadTest, ANewProjectClosesTheEditorUnderProgramControl)
{
    CGeometryPainter* painter = window_->m_pGeometryPainter;
    ASSERT_NE(painter, nullptr);
    const struct {
        const char* what;
        const char* line;
        std::function<void()> close;
    } cases[] = {
        {"Escape", "CGeometryPainter::Show() -> Return value: 1",
         [painter] { QTest::keyClick(painter, Qt::Key_Escape); }},
        {"a new project", "CGeometryPainter::Show() -> Return value: 0",
         [this] {
             // With the save action disabled the document counts as saved, so newProject can go
             // ahead without a question while the editor is still open.
             window_->saveProjectAct->setEnabled(false);
             window_->newProject();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Row, page and parameter set are looked up anew for each case, so nothing is carried over
        // from the pass before.
        dock()->ChosenFilterList()->setCurrentRow(0);
        const int page = dock()->Chain()->FindOperatorListItemIdxByRow(0);
        ASSERT_GE(page, 0);
        const HDRPostProcessingDockWidget::SParameterSet& set = dock()->Pages()->Set(page);
        ASSERT_FALSE(set.apGeometryEditButtons.isEmpty());
        bool shown = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (shown || !painter->isVisible() || QApplication::activeModalWidget() != painter)
                return;
            shown = true;
            c.close();
        });
        driver.start(20);
        // Each case has its own capture, so a line logged by the earlier case cannot satisfy this
        // one.
        ToolLog::CCapture log;
        QTest::mouseClick(set.apGeometryEditButtons[0], Qt::LeftButton);
        driver.stop();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(painter->isVisible());
        EXPECT_TRUE(log.Lines().contains(c.line)) << log.Lines().join('\n').toStdString();
    }
}

// The editor runs in preview mode; closing it switches the mode back and the
// picture keeps the zoom the user had (a percentage or fit to screen).
TEST_F(GeometryPainterRoadTest, ClosingTheEditorKeepsThePreviewsZoom)
{
    CGeometryPainter* painter = window_->m_pGeometryPainter;
    HDRImagePreview* preview = window_->m_pImagePreview;
    ASSERT_TRUE(painter && preview);
    // The cases share one preview, so each starts from what the last one left: 25 percent, for
    // example, has to replace fit to screen.
    const struct {
        bool previewMode;
        int zoom; // 0: fit to screen
    } cases[] = {{false, 50}, {false, 0}, {true, 25}, {false, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "preview mode " << c.previewMode << ", zoom " << c.zoom);
        // toggle() flips the button, so it is called only when the state differs from the wanted
        // one.
        if (preview->m_pPreviewModeButton->isChecked() != c.previewMode)
            preview->m_pPreviewModeButton->toggle();
        if (c.zoom == 0)
            QTest::mouseClick(preview->m_pFitToScreenButton, Qt::LeftButton);
        else
            preview->ShowAtZoom(c.zoom);
        // Read after the zoom was set. For fit to screen this is whatever percentage the preview
        // worked out, which is why only the cases above 0 are compared with the table as well.
        const int before = preview->Zoom();
        dock()->ChosenFilterList()->setCurrentRow(0);
        const int page = dock()->Chain()->FindOperatorListItemIdxByRow(0);
        ASSERT_GE(page, 0);
        const HDRPostProcessingDockWidget::SParameterSet& set = dock()->Pages()->Set(page);
        ASSERT_FALSE(set.apGeometryEditButtons.isEmpty());
        bool shown = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (shown || !painter->isVisible() || QApplication::activeModalWidget() != painter)
                return;
            shown = true;
            QTest::mouseClick(painter->m_pFinishButton, Qt::LeftButton);
        });
        driver.start(20);
        QTest::mouseClick(set.apGeometryEditButtons[0], Qt::LeftButton);
        driver.stop();
        ASSERT_TRUE(shown);
        // The case that starts in preview mode must also end in it, so closing has to bring back
        // the earlier state and not simply switch the mode off.
        EXPECT_EQ(preview->m_pPreviewModeButton->isChecked(), c.previewMode);
        EXPECT_EQ(preview->m_pFitToScreenButton->isChecked(), c.zoom == 0);
        EXPECT_EQ(preview->Zoom(), before);
        if (c.zoom > 0) {
            EXPECT_EQ(before, c.zoom);
        }
    }
}
