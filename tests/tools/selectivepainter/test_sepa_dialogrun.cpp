// The selective painter dialog in an editing run, as its opener drives it:
// constructed, shortcuts made with the program's helper, Show. Covers how each
// way of closing answers, the critical box of a run without a picture, Escape
// belonging to the texture selector while it is open, and one mouse stroke on
// the real view changing the engine's result under the brush only; on an Xvfb
// display of its own, the same stroke from the X server's pointer.
#include "support/programtheme.h"
#include "support/modal_polls.h"
#include "tools/selectivepainter/selectivepainter.h"

#include "app/ShortcutHelper.h"
#include "mainwindow/xdisplay_input.h"
#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"
#include "tools/selectivepainter/sepa_image.h"
#include "tools/selectivepainter/sepa_maincontrols.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_pagecontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using P = CSePa_Painter;

// The painter's main window whose critical boxes are the program's own, recorded.
class RunHost : public sepatest::PainterHost {
public:
    void ShowCriticalError(const QString& title, const QString& text) override
    {
        // Recorded before the base call, so the entry exists even while the program's own box is
        // still open.
        criticals << title + ": " + text;
        ISePa_Host::ShowCriticalError(title, text);
    }
    QStringList criticals;
};

// A mouse move as the window system delivers it, with the buttons held.
void Move(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    // For a move, Qt expects no single button as the cause; the ones held down go in the separate
    // set. The position is given both in the widget and on the screen.
    QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Show runs a modal loop and returns only when the dialog has closed. A test therefore registers
// its actions with WhenModal first, calls Show, and checks afterwards what the actions recorded.
class SePaDialogRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        // Set only once the capture runs, because TearDown must not end a capture that was never
        // started.
        captured_ = true;
        host_.SetImages(160, 120);
        // Built here rather than as a plain member, so that the engine is started and the host has
        // its pictures beforehand.
        dialog_ = std::make_unique<CSelectivePainter>();
        dialog_->CreateShortcuts(&shortcuts_);
    }
    void TearDown() override
    {
        // The polls hold callbacks that use the dialog, so they go before it does.
        polls_.Clear();
        dialog_.reset();
        if (!captured_)
            return;  // skipped before the run began
        const std::string log = testing::internal::GetCapturedStdout();
        // The captured output is shown only for a failed test; otherwise it is dropped.
        if (HasFailure())
            std::cout << log;
    }
    // Polls inside whichever loop runs until `act` takes the current state; dies with the test.
    void WhenModal(std::function<bool()> act) { polls_.WhenModal(std::move(act)); }
    bool DialogIsModal() const
    {
        // Being the active modal widget is not enough: the picture view must be visible too, or a
        // stroke or key would come too early.
        return QApplication::activeModalWidget() == dialog_.get() && dialog_->isVisible() &&
               dialog_->CentralControls()->pImage->isVisible();
    }
    void Escape() const
    {
        // Sent to the widget with the focus, as a real key press would be, and to the dialog
        // itself when nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog_.get();
        QTest::keyClick(target, Qt::Key_Escape);
    }
    // Takes the first push button found under the page controls, so a button added ahead of it
    // there would change what the tests click.
    QPushButton* CloseButton() const { return dialog_->PageControls()->findChild<QPushButton*>(); }
    // A hard brush of the given size at full opacity in add mode; the noisy ramp must not stop it.
    void AddWithHardBrush(int size = 8)
    {
        // The button is left alone when already checked, since this is called again for a second
        // mask.
        if (!dialog_->PaintControls()->apEditButton[0]->isChecked())
            QTest::mouseClick(dialog_->PaintControls()->apEditButton[0], Qt::LeftButton);
        CSePa_PaintParam& param = dialog_->PaintControls()->paintParam;
        param.fEdgeDetectRel = 0.f;
        param.fOpacityRel = 1.f;
        // Equal bounds leave the brush no range to vary in.
        param.iBrushSizeMin = param.iBrushSizeMax = size;
    }
    // One left-button stroke on the view between two view points, moving in steps of 4 pixels.
    void Stroke(const QPoint& a, const QPoint& b)
    {
        CSePa_Image* view = dialog_->CentralControls()->pImage;
        Move(view, a);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, a);
        // The longer axis decides: 20 pixels across give 5 moves. At least one step is taken, so a
        // very short stroke does not divide by zero, and the last step lands exactly on the end
        // point.
        const int steps = std::max(1, std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())) / 4);
        for (int i = 1; i <= steps; ++i)
            Move(view, a + (b - a) * i / steps, Qt::LeftButton);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, b);
    }

    sepatest::Slots slots_;
    RunHost host_;
    CShortcutHelper shortcuts_{QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini")};
    // The panels' icons come from the program's theme, as the main window installs it.
    testsupport::ProgramTheme theme_;
    // The members above are constructed first, so the theme is in place when SetUp builds the
    // dialog and its panels ask for icons.
    std::unique_ptr<CSelectivePainter> dialog_;
    testsupport::ModalPolls polls_;
    bool captured_ = false;
};

TEST_F(SePaDialogRun, ShowAnswersTrueForTheCloseButtonAndEscapeAndFalseForAControlledClose)
{
    struct Case {
        const char* name;
        std::function<void()> close;
        bool answer;
    } const cases[] = {
        {"close button", [this] { QTest::mouseClick(CloseButton(), Qt::LeftButton); }, true},
        {"Escape", [this] { Escape(); }, true},
        {"controlled", [this] { dialog_->CloseControlled(); }, false},
    };
    // The same dialog is shown three times, so each way of closing must also leave it fit to be
    // opened again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WhenModal([this, &c] {
            // Returning false keeps the poll alive for another try; true ends it.
            if (!DialogIsModal())
                return false;
            c.close();
            return true;
        });
        EXPECT_EQ(dialog_->Show(), c.answer);
        EXPECT_FALSE(dialog_->isVisible());
        EXPECT_TRUE(host_.criticals.isEmpty());
    }
}

TEST_F(SePaDialogRun, ARunWithoutAPictureShowsTheCriticalBoxAndNeverOpens)
{
    // Cleared after the dialog was constructed, so the failure arises in Show and not in the
    // constructor.
    host_.source.clear();
    bool opened = false;
    QString boxText;
    WhenModal([&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Noted on every poll, so even a brief opening of the dialog before the box would be seen.
        if (modal == dialog_.get())
            opened = true;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        boxText = box->text();
        // The box has a modal loop of its own; unless it is answered here, Show does not return.
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    EXPECT_FALSE(dialog_->Show());
    EXPECT_FALSE(opened);
    // The description ends in a full stop of its own, and the box adds one.
    EXPECT_EQ(boxText, QString("A system error has occurred: System error: Invalid parameter detected.."));
    EXPECT_EQ(host_.criticals.size(), 1);
    EXPECT_FALSE(dialog_->MaskContainer()->bCreated);
}

TEST_F(SePaDialogRun, EscapeWithTheSelectorOpenClosesOnlyTheSelector)
{
    // Each poll handles one state and returns, which lets the dialog's loop process the change
    // before the next state looks at it.
    enum { eOPEN, eSELECTOR, eIMAGE } step = eOPEN;
    bool stayedOpen = false, sidePanelsLocked = false;
    WhenModal([&] {
        switch (step) {
        case eOPEN:
            if (!DialogIsModal())
                return false;
            dialog_->CentralControls()->OnOpenSelector(-1);
            step = eSELECTOR;
            return false;
        case eSELECTOR:
            if (dialog_->CentralControls()->IsImageActive())
                return false;
            // Read while the selector is open, because the panels are enabled again once it
            // closes, as the last check expects.
            sidePanelsLocked = !dialog_->MainControls()->isEnabled() && !dialog_->PageControls()->isEnabled() &&
                               !dialog_->MaskControls()->isEnabled();
            // The window's close button goes through the same slot.
            dialog_->reject();
            Escape();
            // Taken after both the reject and the Escape, so neither may have closed the dialog.
            stayedOpen = dialog_->isVisible();
            step = eIMAGE;
            return false;
        case eIMAGE:
            // The second Escape waits for the picture to be active again; it is the one that
            // closes the dialog and makes Show answer true.
            if (!dialog_->CentralControls()->IsImageActive())
                return false;
            Escape();
            return true;
        }
        return true;
    });
    EXPECT_TRUE(dialog_->Show());
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(sidePanelsLocked);
    EXPECT_EQ(step, eIMAGE);
    EXPECT_TRUE(dialog_->MainControls()->isEnabled());
}

TEST_F(SePaDialogRun, OneStrokeOnAnEnabledStandardMaskChangesTheResultUnderTheBrushOnly)
{
    struct SStroke {
        std::vector<unsigned short> before, after;
        Helper::CPoint from, to;
        int radius = 0;
    } stroke;
    const CSePa_PaintParam& param = dialog_->PaintControls()->GetPaintParam();
    WhenModal([&] {
        CSePa_Image* view = dialog_->CentralControls()->pImage;
        // A view under 100 pixels wide is taken as not laid out yet, and the stroke needs room for
        // 10 pixels on either side of the centre.
        if (!DialogIsModal() || view->width() < 100)
            return false;
        // The standard type's first mask, then the add button, as a user picks them.
        dialog_->MaskControls()->OnTypeSelected(0, true);
        if (!dialog_->MaskContainer()->IsMaskSelected())
            return false;
        AddWithHardBrush();
        // Both copies are read through this one description, so the result's memory has to stay in
        // place during the stroke.
        const Helper::SImageMetric d = dialog_->Painter()->GetDestImage();
        stroke.before.assign(d.data, d.data + size_t(d.width) * d.height * 3);

        const QPoint centre = view->rect().center();
        const QPoint a = centre - QPoint(10, 0), b = centre + QPoint(10, 0);
        Stroke(a, b);
        // The ends are turned from view points into picture points, since the comparison below
        // goes through the picture's pixels.
        stroke.from = view->GetImagePos(Helper::CPoint(a.x(), a.y()));
        stroke.to = view->GetImagePos(Helper::CPoint(b.x(), b.y()));
        stroke.radius = param.iBrushSizeMax;
        stroke.after.assign(d.data, d.data + size_t(d.width) * d.height * 3);
        QTest::mouseClick(CloseButton(), Qt::LeftButton);
        return true;
    });
    ASSERT_TRUE(dialog_->Show());
    // Stops here if nothing was recorded, as the loop indexes both copies without a check.
    ASSERT_FALSE(stroke.after.empty());
    const int w = 160, h = 120;
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Three samples per pixel: x 80, y 60 gives (60 * 160 + 80) * 3 = 29040. A pixel
            // counts as changed when one of its channels differs.
            const size_t i = (size_t(y) * w + x) * 3;
            const bool changed = !std::equal(&stroke.before[i], &stroke.before[i] + 3, &stroke.after[i]);
            // A box around the stroke, widened by the full brush size. The rows come from one end
            // only, because the stroke is horizontal.
            const bool inside = x >= std::min(stroke.from.x(), stroke.to.x()) - stroke.radius &&
                                x <= std::max(stroke.from.x(), stroke.to.x()) + stroke.radius &&
                                y >= stroke.from.y() - stroke.radius && y <= stroke.from.y() + stroke.radius;
            (inside ? changedInside : changedOutside) += changed ? 1 : 0;
        }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_TRUE(dialog_->MaskContainer()->GetSelectedMaskParam()->bActive);
}

// The same run with the X server's own pointer (xvfb_selectivepainter_road); skipped elsewhere.
class SePaXvfbRoad : public SePaDialogRun {
protected:
    void SetUp() override
    {
        // The skip leaves before the base set-up, so there is no engine start, dialog or capture,
        // and TearDown returns early.
        if (!xinput::OnDisplayRoad())
            GTEST_SKIP() << "runs on its own X display (xvfb_selectivepainter_road)";
        SePaDialogRun::SetUp();
    }
};

TEST_F(SePaXvfbRoad, AStrokeOfTheServersPointerPaintsTheSelectedMaskAndTheCloseButtonKeepsIt)
{
    enum { eOPEN, eADD, eSTROKE, eCLOSE, eDONE } step = eOPEN;
    const xinput::Deadline deadline;
    QPoint from, to;
    std::vector<Helper::CPoint> ends;  // the stroke's two ends in the picture
    WhenModal([&] {
        // Ends the polling when time runs out; a run stuck before the close click then fails the
        // later check of the step.
        if (deadline.Passed(dialog_.get(), "step " + std::to_string(int(step))))
            return true;
        CSePa_Image* view = dialog_->CentralControls()->pImage;
        switch (step) {
        case eOPEN:
            if (!DialogIsModal() || !xinput::OnScreen(view) || view->width() < 100)
                return false;
            dialog_->MaskControls()->OnTypeSelected(0, true);
            if (!dialog_->MaskContainer()->IsMaskSelected())
                return false;
            xinput::ClickAt(dialog_->PaintControls()->apEditButton[0]);
            step = eADD;
            return false;
        case eADD: {
            // The click travels through the X server and arrives later, so the painter's mode
            // shows when it has taken effect.
            if (dialog_->Painter()->eMode != P::eMODE_ADD)
                return false;
            CSePa_PaintParam& param = dialog_->PaintControls()->paintParam;
            param.fEdgeDetectRel = 0.f;
            param.fOpacityRel = 1.f;
            param.iBrushSizeMin = param.iBrushSizeMax = 16;
            const QPoint centre = view->rect().center();
            from = view->mapToGlobal(centre - QPoint(view->width() / 6, 0));
            to = view->mapToGlobal(centre + QPoint(view->width() / 6, 0));
            // One command line carries the press, the moves and the release, with coordinates of
            // the whole screen. The --sync option waits for the pointer to move before going on.
            QStringList args{"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()),
                             "mousedown", "1"};
            // Eight equal steps, multiplied before dividing to keep the rounding small: over 200
            // pixels they are 25 apart.
            for (int i = 1; i <= 8; ++i)
                args << "mousemove" << "--sync" << QString::number(from.x() + (to.x() - from.x()) * i / 8)
                     << QString::number(from.y());
            args << "mouseup" << "1";
            xinput::Xdotool(args);
            step = eSTROKE;
            return false;
        }
        case eSTROKE:
            // Closing waits until the mask holds paint and the painter's iBlock is back at 0.
            if (!dialog_->MaskContainer()->AccessSelectedMask()->IsOccupied() || dialog_->Painter()->iBlock != 0)
                return false;
            // Converted before the close click, while the view still has the position and size the
            // stroke was made with.
            for (const QPoint& end : {from, to}) {
                const QPoint local = view->mapFromGlobal(end);
                ends.push_back(view->GetImagePos(Helper::CPoint(local.x(), local.y())));
            }
            xinput::ClickAt(CloseButton());
            step = eCLOSE;
            return false;
        case eCLOSE:
        case eDONE:
            return !dialog_->isVisible();
        }
        return true;
    });
    EXPECT_TRUE(dialog_->Show());
    EXPECT_EQ(step, eCLOSE);
    // Read after Show has returned, so the paint must outlast the closing of the dialog.
    const TSePa_MaskBuffer& mask = *dialog_->MaskContainer()->AccessSelectedMask();
    ASSERT_EQ(ends.size(), 2u);
    // A mask has one sample per pixel, so the index has no factor of 3 as the picture's has.
    for (const Helper::CPoint& end : ends)
        EXPECT_GT(mask.data[end.y() * mask.width + end.x()], 0) << "painted at " << end.x() << "," << end.y();
    // Rules out a mask that was simply filled everywhere.
    EXPECT_EQ(mask.data[0], 0) << "untouched in the corner";
}

// With NOCTARO_SCREENSHOT set, the picture of the dialog with two painted masks is stored there.
TEST_F(SePaDialogRun, TwoPaintedMasksAsTheUserSeesThem)
{
    QImage picture;
    WhenModal([&] {
        CSePa_Image* view = dialog_->CentralControls()->pImage;
        if (!DialogIsModal() || view->width() < 100)
            return false;
        dialog_->MaskControls()->OnTypeSelected(0, true);
        if (!dialog_->MaskContainer()->IsMaskSelected())
            return false;
        AddWithHardBrush(24);
        // Strokes across the fitted picture, whatever the screen's size.
        const QPoint centre = view->rect().center();
        // Offsets from the view's size: at 900 x 800 the first stroke runs from -300 to 100
        // across, 100 above the centre, and the second from -100 to 300, 100 below it.
        const int dx = view->width() / 3, dy = view->height() / 8;
        Stroke(centre + QPoint(-dx, -dy), centre + QPoint(dx / 3, -dy));
        // The second mask of the list, chosen as the user does.
        dialog_->MaskControls()->pSubTypeSelector->setCurrentIndex(1);
        AddWithHardBrush(24);
        Stroke(centre + QPoint(-dx / 3, dy), centre + QPoint(dx, dy));
        // Lets pending updates run, so that the picture taken next shows the second stroke.
        QApplication::processEvents();
        picture = dialog_->grab().toImage();
        QTest::mouseClick(CloseButton(), Qt::LeftButton);
        return true;
    });
    ASSERT_TRUE(dialog_->Show());
    // Each stroke must have reached its own mask; paint that all went into the first would leave
    // the second unoccupied.
    for (unsigned int sub : {D::eSUB_ORIGINALBLEND, D::eSUB_BLUR})
        EXPECT_TRUE(dialog_->MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, sub))->IsOccupied()) << sub;
    ASSERT_FALSE(picture.isNull());
    // The grabbed picture is measured in device pixels: at a ratio of 2, a 500 x 400 dialog gives
    // 1000 x 800.
    EXPECT_EQ(picture.size(), dialog_->size() * picture.devicePixelRatio());
    // An unset variable reads as an empty array, so a normal run writes no file.
    if (const QByteArray target = qgetenv("NOCTARO_SCREENSHOT"); !target.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(target)));
    }
}

} // namespace
