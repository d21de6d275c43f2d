// The selective painter's layout panels on real widgets in the shown dialog:
// the texture selector in place of the image view, Escape closing only the
// selector and locking the side panels while it is open, a thumbnail pick
// returning to the image, the zoom slider and the 1:1 button following the
// view, the view's shipped zoom keys, and the close button. The dialog's
// update distribution and wiring are stood in for by the fixture; the mask
// controls by a bare panel on the same base.
#include "tools/selectivepainter/sepa_centralcontrols.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_textures.h"
#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/selectivepainter.h"
#include "tools/selectivepainter/sepa_image.h"
#include "tools/selectivepainter/sepa_maincontrols.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_pagecontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "tools/selectivepainter/sepa_selector.h"
#include "widgets/GUI_Slider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

using D = CSePa_MaskDescription;
using E = CSelectivePainter::EUpdate;

// Delivers a wheel turn straight to w, with pos in w's own coordinates and delta in eighths of a
// degree, so 120 is one notch upwards. sendEvent is synchronous: the zoom and the signals it sets
// off have happened when this returns.
void Wheel(QWidget* w, const QPoint& pos, int delta)
{
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
}

// A 1200 x 600 result in the dialog, shown without a modal loop, with the
// central, main and page panels and a stand-in mask panel laid out in it.
class SePaLayoutPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // Standard output stays captured until TearDown takes it back; Google Test allows one
        // capture at a time, so the two calls must stay paired.
        testing::internal::CaptureStdout();
        host_.SetImages(1200, 600);
        dialog_ = std::make_unique<CSelectivePainter>();
        CSePa_MaskContainer& masks = *dialog_->MaskContainer();
        // The masks get the size of the host's result and must exist before tInit, which throws
        // without them.
        masks.tCreateMasks(Helper::CSize(1200, 600));
        masks.tInit();
        dialog_->Painter()->tInit();
        masks.OnSelectMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND));

        // The panels read the image area and the view from the fixture's own central panel.
        state_ = std::make_unique<sepatest::StateOver>(*dialog_);
        // The lambdas read central_ when they are called, not here, so they can be installed
        // before the panel exists. They are usable once central_ has been assigned just below.
        state_->imageActive = [this] { return central_->IsImageActive(); };
        state_->imageView = [this] { return central_->pImage; };
        // The panels take the state object in their constructors, so it is built first. The dialog
        // is their first parent; Lay moves them under layer_.
        central_ = new CSePa_CentralControls(state_.get(), dialog_->Painter(), &masks, dialog_.get());
        main_ = new CSePa_MainControls(state_.get(), dialog_.get());
        page_ = new CSePa_PageControls(state_.get(), dialog_.get());
        maskPanel_ = new CSePa_ControlBase<QScrollArea>(state_.get(), dialog_.get());
        Lay();
        // Needs the finished panels, since it dereferences the view and the radar inside them.
        Wire();

        dialog_->resize(760, 560);
        dialog_->show();
        dialog_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        // The layer belongs to no layout of the dialog, so nothing sizes it automatically. It is
        // stretched by hand once the window is up and has its real size.
        layer_->setGeometry(dialog_->rect());
        // Layouts are applied through the event loop, so the view has no useful size straight
        // after show. Init and the fitted zoom depend on that size, hence the wait before them.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view()->width() > 300 && view()->height() > 200; }, 60000));
        central_->Init();
        main_->Init();
        // First full refresh, so slider, button and radar already match the view when a test body
        // starts.
        Distribute(E::eUPDATE_IMAGE | E::eUPDATE_RADAR);
    }
    void TearDown() override
    {
        dialog_->hide();
        // Deleting the layer takes the four panels and the connections made in Wire with it while
        // the dialog, painter and masks they point to still exist. Resetting the dialog first
        // would delete the layer as its child and leave this pointer dangling.
        delete layer_;
        dialog_.reset();
        // Ends the capture begun in SetUp even when the test passed; otherwise the next test could
        // not start its own.
        const std::string log = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << log;  // the failure messages went to the captured stream too
    }

    // The panels in two columns on a layer of their own over the dialog; the
    // display and paint panels stay where the dialog keeps them.
    void Lay()
    {
        // Created as a child before the dialog is shown, so it appears together with the dialog.
        // Adding a panel to the nested layouts reparents it to this widget.
        layer_ = new QWidget(dialog_.get());
        auto* columns = new QHBoxLayout(layer_);
        auto* left = new QVBoxLayout();
        auto* right = new QVBoxLayout();
        columns->addLayout(left);
        columns->addLayout(right);
        left->addWidget(central_);
        right->addWidget(main_);
        right->addWidget(maskPanel_);
        right->addWidget(page_);
    }

    // The dialog's update order, and the connections it makes between these panels.
    void Distribute(quint32 flags)
    {
        // The view's panel goes first because the main controls show values taken from the view.
        // The last two panels take no flags and refresh completely.
        central_->Update(flags);
        main_->Update(flags);
        dialog_->MaskDisplayControls()->Update(flags);
        maskPanel_->Update();
        page_->Update();
    }
    void Wire()
    {
        // The lambda is copied into each connection, so this local may go out of scope. With
        // layer_ as context the connections end when the layer is deleted, and no late signal
        // reaches Distribute.
        auto distribute = [this](quint32 f) { Distribute(f); };
        QObject::connect(central_, &CSePa_CentralControls::SigUpdate, layer_, distribute);
        QObject::connect(view(), &CSePa_Image::SigUpdate, layer_, distribute);
        QObject::connect(main_, &CSePa_MainControls::SigUpdate, layer_, distribute);
        QObject::connect(main_->pRadar, &CSePa_Radar::SigUpdate, layer_, distribute);
        // View and radar are coupled in both directions: the view reports the visible area, and
        // the radar sends back a new centre or a wheel turn.
        QObject::connect(view(), &CSePa_Image::SigSetZoomAera, main_->pRadar, &CSePa_Radar::OnSetZoomAera);
        QObject::connect(main_->pRadar, &CSePa_Radar::SigSetZoomCenter, view(), &CSePa_Image::OnSetZoomCenter);
        QObject::connect(main_->pRadar, &CSePa_Radar::SigWheel, view(), &CSePa_Image::OnWheel);
    }

    CSePa_Image* view() const { return central_->pImage; }
    bool SidePanelsEnabled() const { return main_->isEnabled() && page_->isEnabled() && maskPanel_->isEnabled(); }
    // Not the negation of SidePanelsEnabled: if one panel is locked and another is not, both
    // functions return false, so a partial lock fails whichever state a test expects.
    bool SidePanelsDisabled() const { return !main_->isEnabled() && !page_->isEnabled() && !maskPanel_->isEnabled(); }

    // Members are constructed before SetUp runs, so the host and the slot configuration are in
    // place when the dialog is built, and they outlast it.
    sepatest::PainterHost host_;
    sepatest::Slots slots_;
    std::unique_ptr<CSelectivePainter> dialog_;
    std::unique_ptr<sepatest::StateOver> state_;
    // Plain pointers without ownership: the layer belongs to the dialog, the panels to the layer.
    QWidget* layer_ = nullptr;
    CSePa_CentralControls* central_ = nullptr;
    CSePa_MainControls* main_ = nullptr;
    CSePa_PageControls* page_ = nullptr;
    CSePa_ControlBase<QScrollArea>* maskPanel_ = nullptr;
};

TEST_F(SePaLayoutPanels, EscapeWithTheSelectorOpenClosesOnlyTheSelectorAndLocksTheSidePanelsMeanwhile)
{
    ASSERT_TRUE(central_->IsImageActive());
    ASSERT_TRUE(SidePanelsEnabled());
    // One list for both signals, because the order between them is part of the expectation.
    QStringList order;
    QObject::connect(central_, &CSePa_CentralControls::SigStopPainting, [&] { order << "stop"; });
    QObject::connect(central_, &CSePa_CentralControls::SigUpdate, [&](quint32 f) { order << QString("update %1").arg(f); });

    central_->OnOpenSelector(805);  // as the mask panel's texture request arrives
    // Update 0 carries no flag, so opening the selector asks for a refresh of the controls but not
    // for a new image.
    EXPECT_EQ(order, QStringList({"stop", "update 0"})) << "no paint mode stays on behind the selector";
    EXPECT_FALSE(central_->IsImageActive());
    EXPECT_TRUE(central_->pSelector->isVisible());
    EXPECT_FALSE(view()->isVisible());
    EXPECT_TRUE(SidePanelsDisabled());
    EXPECT_TRUE(dialog_->MaskDisplayControls()->isEnabled()) << "the display panel does not lock";
    // Texture 805 is thumbnail 5: the indices here start at 800, as thumbnail 2 reporting 802 in
    // the next test also shows.
    EXPECT_TRUE(central_->pSelector->Thumbnail(5)->IconParam().bSelected);

    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_TRUE(central_->IsImageActive());
    EXPECT_TRUE(view()->isVisible());
    EXPECT_TRUE(dialog_->isVisible()) << "the first Escape belongs to the selector";
    EXPECT_TRUE(SidePanelsEnabled());
    // An enabled shortcut would take the next Escape as well, and the dialog could not be closed
    // with it.
    EXPECT_FALSE(central_->pShortcutCloseSelector->isEnabled());

    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible()) << "the second Escape closes the dialog";
    // With the shortcut off, the key reaches QDialog's own handling, which rejects.
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
}

TEST_F(SePaLayoutPanels, AThumbnailPickReturnsToTheImageAndInitLeavesTheSelector)
{
    // With -1 the selector opens without a current texture.
    central_->OnOpenSelector(-1);
    QSignalSpy picked(central_->pSelector, &CSePa_Selector::SigTextureSelected);
    QTest::mouseClick(central_->pSelector->Thumbnail(2), Qt::LeftButton);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().at(0).toInt(), 802);
    EXPECT_TRUE(central_->IsImageActive());
    EXPECT_TRUE(SidePanelsEnabled());

    central_->OnOpenSelector(-1);
    // Init has to leave the selector without a pick having been made, including switching off its
    // Escape shortcut.
    central_->Init();
    EXPECT_TRUE(central_->IsImageActive());
    EXPECT_FALSE(central_->pShortcutCloseSelector->isEnabled());
}

TEST_F(SePaLayoutPanels, TheSliderAndThe1To1ButtonFollowTheView)
{
    ASSERT_FALSE(view()->Is1To1Zoom());  // 1200 x 600 fitted into the view is reduced
    EXPECT_TRUE(main_->pButton1To1->isEnabled());
    // Zero on the slider stands for the fitted view, not for a zoom factor of zero.
    EXPECT_EQ(main_->pSliderZoom->GetValueFloat(), 0.0f);

    QSignalSpy area(view(), &CSePa_Image::SigSetZoomAera);
    Wheel(view(), view()->rect().center(), 120);
    // The view moves the slider after zooming. If that move were reported as a user change, the
    // view would zoom again and the count would be 2.
    EXPECT_EQ(area.count(), 1) << "the slider follows without zooming again";
    EXPECT_NEAR(main_->pSliderZoom->GetValueFloat(), view()->GetZoomStrengthRel(), 0.01f);
    // Guards the comparison above, which would also hold if both values had stayed at zero.
    EXPECT_GT(main_->pSliderZoom->GetValueFloat(), 0.0f);

    QTest::mouseClick(main_->pButton1To1, Qt::LeftButton);
    EXPECT_TRUE(view()->Is1To1Zoom());
    EXPECT_FALSE(main_->pButton1To1->isEnabled());

    // With false as second argument the slider reports the change, and that report is what zooms
    // the view.
    main_->pSliderZoom->SetValueFloat(1.0f, false);  // dragged to the end
    EXPECT_FLOAT_EQ(view()->fZoomFactor, view()->GetZoomFactorMax());
    EXPECT_TRUE(main_->pButton1To1->isEnabled());
    const QRectF shown = area.last().at(0).toRectF();
    EXPECT_LT(shown.width(), 0.2) << "the radar is told the small visible part";
    // Exact comparison is right here: the radar received this very rectangle through the signal,
    // with no arithmetic in between.
    EXPECT_EQ(main_->pRadar->ZoomAeraRel(), shown);
}

TEST_F(SePaLayoutPanels, TheShippedZoomKeysReachTheViewOnlyWhileItIsShown)
{
    central_->CreateShortcuts(nullptr);
    // A null helper is accepted and creates no shortcut.
    EXPECT_TRUE(view()->findChildren<QShortcut*>().isEmpty());
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    helper.SetCategory(QStringLiteral("SelectivePainter"));
    central_->CreateShortcuts(&helper);
    EXPECT_EQ(view()->findChildren<QShortcut*>().size(), 3);
    // The keys are read from the shipped settings instead of being written here, so the test keeps
    // working when a key is reassigned.
    const QKeySequence zoomIn = helper.GetShortcut(QStringLiteral("zoomIn"), CShortcutHelper::eNone);
    const QKeySequence zoomOut = helper.GetShortcut(QStringLiteral("zoomOut"), CShortcutHelper::eNone);
    const QKeySequence oneToOne = helper.GetShortcut(QStringLiteral("zoom1To1"), CShortcutHelper::eNone);

    QTest::keySequence(dialog_.get(), zoomIn);
    // The fitted view starts at factor 1.0; one key press gives 1.1, and the opposite key leads
    // back to 1.0.
    EXPECT_FLOAT_EQ(view()->fZoomFactor, 1.1f);
    QTest::keySequence(dialog_.get(), zoomOut);
    EXPECT_FLOAT_EQ(view()->fZoomFactor, 1.0f);
    QTest::keySequence(dialog_.get(), oneToOne);
    EXPECT_TRUE(view()->Is1To1Zoom());

    // The shortcuts are children of the view, and Qt does not fire a shortcut whose parent widget
    // is hidden.
    central_->OnOpenSelector(-1);
    const float zoom = view()->fZoomFactor;
    QTest::keySequence(dialog_.get(), zoomIn);
    EXPECT_EQ(view()->fZoomFactor, zoom) << "the hidden view does not zoom";
}

TEST_F(SePaLayoutPanels, TheCloseButtonAcceptsTheDialog)
{
    QPushButton* close = page_->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QString::fromUtf8("Schließen"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog_->isVisible());
    // Accepted sets the button apart from Escape, which ends the dialog with Rejected.
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

} // namespace
