// The exposure group box as the exposure dock and the main window use it: an
// empty box after construction, real exposures of a series shown with their
// flags, thumbnails and slider values, refreshes, and every control reached the
// way the user reaches it (space on the check mark, clicks on the thumbnails and
// the delete button, keys on the sliders) turning into the box's signals, with
// the main window's and the dock's side through a recording host.
#include "views/hdrexposuregroupbox.h"
#include "views/hdrexposurelabel.h"

#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "widgets/hdrslider.h"

#include "exposure_theme_host.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window and the exposure dock as the box sees them.
class RecordingHost : public IExposureGroupBoxHost {
public:
    // Requests to the host and signals of the box share this one log, so a test can compare their
    // order, as in "clear" before "delete a.jpg".
    void ClearAllSelectedExposureDockStates() override { log << "clear"; }
    int GetGroupboxIndexByPointer(HDRExposureGroupBox*) override { return index; }
    // The flag is kept in the text, so a move that recomputes without updating the display would
    // log "hdr" and fail against the expected "hdr shown".
    void UpdateHDRForced(bool updateDisplay) override { log << (updateDisplay ? "hdr shown" : "hdr"); }
    QStringList log;
    // The answer to the box's question for its place, whichever box asks. It starts at -1, the
    // value the move cases use for a box that is not in the dock.
    int index = -1;
};

class ExposureGroupBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host pointer is static, so it has to be set before the box can make a request and
        // taken back in TearDown, or it would outlive host_ and reach into the next test.
        HDRExposureGroupBox::s_pHost = &host_;
        series_ = std::make_unique<CExposureSeries>();
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 400);
        // The window is the parent and deletes the box, so box_ is only a borrowed pointer and is
        // invalid once window_ is reset.
        box_ = new HDRExposureGroupBox(window_.get());
        Record();
        window_->show();
        // Handles the events queued by the first show, so that the tests start from a settled box.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The box goes first, while the exposure it may still point to, the series and the host
        // exist. The recording lambdas write to host_ and end with their sender here.
        window_.reset();
        series_.reset();
        HDRExposureGroupBox::s_pHost = nullptr;
    }
    // Every request of the box enters the host's log, after the host's own calls.
    void Record()
    {
        // A request without an exposure carries a null pointer and is logged as "-", which gives
        // entries such as "synthetic -".
        auto name = [](CExposure* e) { return e ? e->m_strFileName : QString("-"); };
        // Builds "what name" with an optional value behind it, for example "activate a.jpg 1". The
        // handlers below copy this lambda, because Record has returned by the time a signal
        // arrives.
        auto line = [this, name](const char* what, CExposure* e, const QString& value = QString()) {
            host_.log << (QString("%1 %2").arg(what, name(e)) + (value.isEmpty() ? "" : " " + value));
        };
        using B = HDRExposureGroupBox;
        QObject::connect(box_, &B::activateExposure,
                         [=](CExposure* e, bool on) { line("activate", e, on ? "1" : "0"); });
        QObject::connect(box_, &B::syntheticExposure, [=](CExposure* e) { line("synthetic", e); });
        QObject::connect(box_, &B::deleteExposure, [=](CExposure* e) { line("delete", e); });
        QObject::connect(box_, &B::displayExposureColour, [=](CExposure* e) { line("colour", e); });
        QObject::connect(box_, &B::displayExposureWeightmap, [=](CExposure* e) { line("weightmap", e); });
        // Returns a handler with its log word bound in, so both float signals share one format. A
        // weight of 0.5 from a.jpg becomes "weight a.jpg 0.5".
        auto number = [=](const char* what) {
            return [=](CExposure* e, f32 v) { line(what, e, QString::number(v)); };
        };
        QObject::connect(box_, &B::globalWeightChanged, number("weight"));
        QObject::connect(box_, &B::synExposureValueChanged, number("ev"));
    }
    // A photo of flat grey `grey` (8-bit) with a weight map of `weight`, listed in the series.
    CExposure* Add(const QString& name, int grey, unsigned short weight = 40000)
    {
        // The sizes are set before CreateBuffer, and the fills below count on the same numbers:
        // three values per pixel in the pictures, one per pixel in the weight maps.
        auto* e = new CExposure();
        e->m_uiWidth = 320;
        e->m_uiHeight = 240;
        e->m_uiPreviewWidth = 160;
        e->m_uiPreviewHeight = 120;
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(e->CreateBuffer());
        // Moves the grey into the high byte of the 16-bit sample: 200 becomes 51200, and the
        // thumbnail is expected to show 200 again. `grey` must stay within 0..255, since 256 would
        // wrap to 0.
        std::fill_n(e->m_pusBuffer, 320 * 240 * 3, (unsigned short)(grey * 256));
        std::fill_n(e->m_pusPreviewBuffer, 160 * 120 * 3, (unsigned short)(grey * 256));
        std::fill_n(e->m_pusAWeightmap, 320 * 240, weight);
        std::fill_n(e->m_pusAWeightmapPreview, 160 * 120, weight);
        e->m_strFileName = name;
        series_->m_vecExposures.append(e);
        return e;
    }
    static QRgb Centre(const QLabel* label)
    {
        // The middle pixel keeps clear of anything drawn at the edges. The label must hold a
        // pixmap, because a null image has no valid pixel to read.
        const QImage image = label->pixmap().toImage();
        return image.pixel(image.width() / 2, image.height() / 2);
    }
    // Space on the box's own check mark, as the keyboard user toggles it.
    void ToggleCheckMark()
    {
        // A group box reacts to space only while it is checkable, so an exposure has to be set
        // first. The key goes straight to the box, so no child needs or takes the focus.
        QTest::keyClick(box_, Qt::Key_Space);
        QApplication::processEvents();
    }

    // Declared first, so the theme is in place before the other members are built and is destroyed
    // after them.
    ExposureThemeHost theme_;
    RecordingHost host_;
    std::unique_ptr<CExposureSeries> series_;
    std::unique_ptr<QWidget> window_;
    HDRExposureGroupBox* box_ = nullptr;
};

// The text key itself is expected as the heading, followed by an empty second paragraph.
QString Tip(const char* key) { return QString("<H3><p>%1</p></H3><p></p>").arg(key); }

TEST_F(ExposureGroupBoxTest, StartsAsAnEmptyDisabledBox)
{
    EXPECT_EQ(box_->m_pExposure, nullptr);
    EXPECT_FALSE(box_->isCheckable());
    EXPECT_FALSE(box_->isEnabled());
    EXPECT_EQ(box_->maximumWidth(), 260);
    // isHidden() tells whether the widget itself was hidden, whatever its parents do. isVisible()
    // would also be false merely because the window is not shown.
    EXPECT_TRUE(box_->m_pSyntheticCheckBox->isHidden());
    EXPECT_TRUE(box_->m_pMasterLabel->isHidden());
    EXPECT_EQ(box_->m_pMasterLabel->text(), "Master");
    EXPECT_EQ(box_->m_pSyntheticCheckBox->text(), "Synthetisch");
    EXPECT_EQ(box_->m_pSpacer->height(), 80);
    EXPECT_EQ(box_->m_pDeleteButton->maximumSize(), QSize(18, 18));
    EXPECT_EQ(box_->GetWeightColor(), -1);

    EXPECT_EQ(box_->m_pColourLabel->toolTip(), Tip("tooltip Belichtungsreihenbild"));
    EXPECT_EQ(box_->m_pWeightmapLabel->toolTip(), Tip("tooltip Gewichtungsbild"));
    EXPECT_EQ(box_->m_pSyntheticCheckBox->toolTip(), Tip("tooltip Synthetisch checkbox"));
    EXPECT_EQ(box_->m_pDeleteButton->toolTip(), Tip("Bild entfernen"));
    EXPECT_EQ(box_->m_pGlobalWeightSlider->toolTip(), Tip("tooltip Global weight slider"));
    EXPECT_EQ(box_->m_pExposureValueSlider->toolTip(), Tip("tooltip EV slider"));

    const HDRSlider* weight = box_->m_pGlobalWeightSlider;
    EXPECT_EQ(weight->GetName(), "Globales Gewicht");
    EXPECT_EQ(weight->minimum(), 0);
    EXPECT_EQ(weight->maximum(), 100);
    EXPECT_EQ(weight->GetCenterValueInt(), 50);
    EXPECT_FALSE(weight->m_bLiveUpdate);
    const HDRSlider* ev = box_->m_pExposureValueSlider;
    EXPECT_EQ(ev->GetName(), "Belichtungswert");
    EXPECT_EQ(ev->minimum(), -100);
    EXPECT_EQ(ev->maximum(), 100);
    EXPECT_EQ(ev->GetCenterValueInt(), 0);
    EXPECT_FALSE(ev->m_bLiveUpdate);
}

TEST_F(ExposureGroupBoxTest, FirstShowStylesOnce)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    QApplication::processEvents();
    EXPECT_TRUE(box_->m_bStyled);
    EXPECT_EQ(box_->m_pMasterLabel->styleSheet(), "font-weight: bold; color: #f0f0f0;");
    EXPECT_EQ(box_->m_pSpacer->styleSheet(), "QWidget { background: transparent; }");
    // The count is taken after the first styling. Hiding and showing brings another show event,
    // and an unchanged count proves that the theme codes are not replaced again.
    const int calls = theme_.replaceCalls;
    box_->hide();
    box_->show();
    EXPECT_EQ(theme_.replaceCalls, calls);
}

// The cases fill this by position, so the order of the three flags matters.
struct ShowCase {
    const char* name;
    bool master, active, synthetic;
};

// One box goes through the cases in turn, so each has to overwrite what the one before left
// behind. The last one, for example, must clear the synthetic mark set by the third.
TEST_F(ExposureGroupBoxTest, ShowsAnExposureWithItsFlags)
{
    const ShowCase cases[] = {
        {"master, active", true, true, false},
        {"other, active", false, true, false},
        {"other, inactive, synthetic", false, false, true},
        {"master, inactive", true, false, false},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        CExposure* e = Add(QString("%1.tif").arg(c.name), 200);
        e->m_bMaster = c.master;
        e->m_bActive = c.active;
        e->m_bSynthetic = c.synthetic;
        e->m_fGlobalWeight = 0.25f;
        e->m_fExposureValue = 0.75f;
        box_->SetExposure(e, false);

        EXPECT_EQ(box_->m_pExposure, e);
        EXPECT_FALSE(box_->isHidden());
        EXPECT_TRUE(box_->isCheckable());
        EXPECT_EQ(box_->isChecked(), c.active);
        // The box stays enabled for an inactive exposure, because its check mark is the way to
        // activate the exposure again. Only the controls inside follow the active flag.
        EXPECT_TRUE(box_->isEnabled());
        EXPECT_EQ(box_->title(), e->m_strFileName);
        EXPECT_EQ(box_->m_pMasterLabel->isHidden(), !c.master);
        // The check box takes over the synthetic flag but stays hidden as long as an exposure is
        // shown, even a synthetic one.
        EXPECT_TRUE(box_->m_pSyntheticCheckBox->isHidden());
        EXPECT_EQ(box_->m_pSyntheticCheckBox->isChecked(), c.synthetic);
        // A master offers no delete button. Its enabled state is separate and follows the active
        // flag even while the button is hidden.
        EXPECT_EQ(box_->m_pDeleteButton->isHidden(), c.master);
        EXPECT_EQ(box_->m_pDeleteButton->isEnabled(), c.active);
        EXPECT_EQ(box_->m_pColourLabel->isEnabled(), c.active);
        EXPECT_EQ(box_->m_pWeightmapLabel->isEnabled(), c.active);
        EXPECT_EQ(box_->m_pGlobalWeightSlider->isEnabled(), c.active);
        EXPECT_EQ(box_->m_pExposureValueSlider->isEnabled(), c.active);
        EXPECT_TRUE(box_->m_pSpacer->isHidden());
        // Fractions of the ranges 0..100 and -100..100.
        EXPECT_EQ(box_->m_pGlobalWeightSlider->GetValueInt(), 25);
        // 0.75 of the way from -100 to 100 is -100 + 0.75 * 200 = 50, while the weight of 0.25 on
        // 0..100 gives 25.
        EXPECT_EQ(box_->m_pExposureValueSlider->GetValueInt(), 50);
        EXPECT_EQ(qGray(Centre(box_->m_pColourLabel)), 200);
        // The default weight of 40000 comes back as its high byte, 40000 / 256 = 156 after integer
        // division.
        EXPECT_EQ(qGray(Centre(box_->m_pWeightmapLabel)), 40000 / 256);
    }
}

TEST_F(ExposureGroupBoxTest, NoExposureEmptiesAndHidesTheBox)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    box_->SetExposure(nullptr, false);
    EXPECT_EQ(box_->m_pExposure, nullptr);
    EXPECT_TRUE(box_->isHidden());
    EXPECT_FALSE(box_->isCheckable());
    EXPECT_FALSE(box_->isChecked());
    EXPECT_FALSE(box_->isEnabled());
    EXPECT_TRUE(box_->title().isEmpty());
    EXPECT_TRUE(box_->m_pMasterLabel->isHidden());
    // Without an exposure the synthetic check box is offered, unlike in the freshly built box,
    // where it is still hidden.
    EXPECT_FALSE(box_->m_pSyntheticCheckBox->isHidden());
    EXPECT_FALSE(box_->m_pSyntheticCheckBox->isChecked());
    EXPECT_FALSE(box_->m_pDeleteButton->isHidden());
    // Asks for the button's state relative to the box. Plain isEnabled() would be false here,
    // because the box itself is disabled.
    EXPECT_TRUE(box_->m_pDeleteButton->isEnabledTo(box_));
    EXPECT_TRUE(box_->m_pColourLabel->pixmap().isNull());
    EXPECT_TRUE(box_->m_pWeightmapLabel->pixmap().isNull());
    EXPECT_TRUE(box_->m_pSpacer->isHidden());
}

TEST_F(ExposureGroupBoxTest, RefreshRedrawsThumbnailsOnly)
{
    CExposure* shown = Add("a.jpg", 100);
    box_->SetExposure(shown, false);
    // The second argument asks for a refresh. Null then means the exposure already held, whereas
    // without the flag it would empty and hide the box.
    box_->SetExposure(nullptr, true);
    EXPECT_EQ(box_->m_pExposure, shown);
    EXPECT_FALSE(box_->isHidden());
    EXPECT_EQ(qGray(Centre(box_->m_pColourLabel)), 100);

    CExposure* other = Add("b.jpg", 30, 10000);
    // A refresh with another exposure draws that one's pictures, yet the held exposure and the
    // title stay those of a.jpg. Requests made afterwards therefore still concern a.jpg.
    box_->SetExposure(other, true);
    EXPECT_EQ(box_->m_pExposure, shown);
    EXPECT_EQ(box_->title(), "a.jpg");
    EXPECT_EQ(qGray(Centre(box_->m_pColourLabel)), 30);
    EXPECT_EQ(qGray(Centre(box_->m_pWeightmapLabel)), 10000 / 256);
}

TEST_F(ExposureGroupBoxTest, CheckMarkActivatesAndDeactivates)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    // A second active exposure is needed here, since the box refuses to deactivate the last active
    // one.
    Add("b.jpg", 150);

    ToggleCheckMark();
    EXPECT_EQ(host_.log, QStringList({"activate a.jpg 0"}));
    // The delete button and sliders follow the check mark at once. The recording receiver changes
    // nothing, so this is the box's own doing.
    EXPECT_FALSE(box_->m_pDeleteButton->isEnabled());
    EXPECT_FALSE(box_->m_pGlobalWeightSlider->isEnabled());
    EXPECT_FALSE(box_->m_pExposureValueSlider->isEnabled());

    ToggleCheckMark();
    EXPECT_EQ(host_.log, QStringList({"activate a.jpg 0", "activate a.jpg 1"}));
    EXPECT_TRUE(box_->m_pDeleteButton->isEnabled());
    EXPECT_TRUE(box_->m_pGlobalWeightSlider->isEnabled());
    EXPECT_TRUE(box_->m_pExposureValueSlider->isEnabled());
}

TEST_F(ExposureGroupBoxTest, LastActiveExposureStaysActive)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    // Leaves a.jpg as the only active exposure of the series, which makes the box take back the
    // toggle below.
    Add("b.jpg", 150)->m_bActive = false;

    ToggleCheckMark();
    EXPECT_TRUE(box_->isChecked());
    // The refused toggle must stay silent, otherwise the receivers would deactivate an exposure
    // that the box still shows as checked.
    EXPECT_TRUE(host_.log.isEmpty());
    EXPECT_TRUE(box_->m_pDeleteButton->isEnabled());
    EXPECT_TRUE(box_->m_pGlobalWeightSlider->isEnabled());
}

TEST_F(ExposureGroupBoxTest, ThumbnailClickSelectsAndAsksForTheView)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    // The host's clearing comes first; the receivers see the thumbnail before its toggle.
    auto state = [&](HDRExposureLabel* label) {
        // Connected after Record(), so this entry follows the "colour" or "weightmap" entry of the
        // same signal, as Qt calls receivers in the order of their connection.
        host_.log << QString("selected %1, thumbnail %2").arg(box_->m_bSelected).arg(label->m_bChecked);
    };
    QObject::connect(box_, &HDRExposureGroupBox::displayExposureColour, [&] { state(box_->m_pColourLabel); });
    QObject::connect(box_, &HDRExposureGroupBox::displayExposureWeightmap, [&] { state(box_->m_pWeightmapLabel); });

    QTest::mouseClick(box_->m_pColourLabel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_TRUE(box_->m_pColourLabel->m_bChecked);
    QTest::mouseClick(box_->m_pColourLabel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_FALSE(box_->m_pColourLabel->m_bChecked);
    QTest::mouseClick(box_->m_pWeightmapLabel, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_TRUE(box_->m_pWeightmapLabel->m_bChecked);
    // The selection already holds the coming state while the thumbnail still holds the old one.
    // The first click reports 1 against 0, the second 0 against 1, and the weight map then starts
    // again at 1 against 0.
    EXPECT_EQ(host_.log, QStringList({"clear", "colour a.jpg", "selected 1, thumbnail 0",  //
                                      "clear", "colour a.jpg", "selected 0, thumbnail 1",  //
                                      "clear", "weightmap a.jpg", "selected 1, thumbnail 0"}));

    // The arguments are colour, then weight map. The highlight moves from the weight map, checked
    // by the last click, to the colour picture.
    box_->SetLabelHighlights(true, false);
    EXPECT_TRUE(box_->m_pColourLabel->m_bChecked);
    EXPECT_FALSE(box_->m_pWeightmapLabel->m_bChecked);
}

TEST_F(ExposureGroupBoxTest, ThumbnailOfAnEmptyBoxAsksForNothing)
{
    // The signals are emitted by hand, because a disabled box passes no mouse clicks to its
    // labels. Not even the host's clearing may be asked for.
    emit box_->m_pColourLabel->clicked();
    emit box_->m_pWeightmapLabel->clicked();
    EXPECT_TRUE(host_.log.isEmpty());
    EXPECT_FALSE(box_->m_bSelected);
}

TEST_F(ExposureGroupBoxTest, DeleteAndSyntheticRequests)
{
    box_->SetExposure(Add("a.jpg", 100), false);
    QTest::mouseClick(box_->m_pDeleteButton, Qt::LeftButton);
    EXPECT_EQ(host_.log, QStringList({"clear", "delete a.jpg"}));

    // With an exposure the marks stay; without one they are cleared first.
    host_.log.clear();
    // The slots are called directly, since the synthetic check box is hidden while an exposure is
    // set.
    box_->syntheticClicked();
    box_->SetExposure(nullptr, false);
    box_->syntheticClicked();
    box_->deleteClicked();
    EXPECT_EQ(host_.log, QStringList({"synthetic a.jpg", "clear", "synthetic -", "clear", "delete -"}));
}

TEST_F(ExposureGroupBoxTest, SlidersReportFractionsOfTheirRange)
{
    CExposure* e = Add("a.jpg", 100);
    // Both halves land on the centres of their ranges, 50 and 0, so that one step in either
    // direction shows.
    e->m_fGlobalWeight = 0.5f;
    e->m_fExposureValue = 0.5f;
    box_->SetExposure(e, false);

    // One step up on 0..100 from 50, one step down on -100..100 from 0.
    box_->m_pGlobalWeightSlider->TriggerAction(QAbstractSlider::SliderSingleStepAdd);
    box_->m_pExposureValueSlider->TriggerAction(QAbstractSlider::SliderSingleStepSub);
    // The expected text is read from the slider after its step, so the test fixes only the
    // direction and not the size of a step.
    const QString weight = QString("weight a.jpg %1").arg(box_->m_pGlobalWeightSlider->GetValueF());
    const QString ev = QString("ev a.jpg %1").arg(box_->m_pExposureValueSlider->GetValueF());
    EXPECT_GT(box_->m_pGlobalWeightSlider->GetValueInt(), 50);
    EXPECT_LT(box_->m_pExposureValueSlider->GetValueInt(), 0);
    EXPECT_EQ(host_.log, QStringList({weight, ev}));

    // The dock's weight presets call the weight slot directly; the value slot answers its slider only.
    box_->sliderWeightValueChanged();
    box_->sliderSynExposureValueChanged();
    EXPECT_EQ(host_.log, QStringList({weight, ev, weight}));
}

TEST_F(ExposureGroupBoxTest, SignalSignaturesSpellTheFloatType)
{
    // Signals connected by their text must match the type as it is written in the declaration. f32
    // is not resolved to float there, and an unknown signature gives -1.
    const QMetaObject* meta = box_->metaObject();
    EXPECT_GE(meta->indexOfSignal("globalWeightChanged(CExposure*,f32)"), 0);
    EXPECT_GE(meta->indexOfSignal("synExposureValueChanged(CExposure*,f32)"), 0);
    EXPECT_GE(meta->indexOfSignal("activateExposure(CExposure*,bool)"), 0);
    EXPECT_GE(meta->indexOfSignal("selectWeightColor()"), 0);
}

// Moving the box's exposure one place up or down in the series.
struct MoveCase {
    const char* name;
    int index;  // the dock's index of the box
    // False stands for down.
    bool up;
    QStringList order;
    // Whether the host is asked for a new picture, which goes together with a real change of
    // order.
    bool recomputed;
};

// The box is given no exposure here. The entry to move is found from the host's index alone, and a
// move without a neighbour or with index -1 leaves series and log untouched.
TEST_F(ExposureGroupBoxTest, UpAndDownSwapWithinTheSeries)
{
    const MoveCase cases[] = {
        {"middle up", 1, true, {"b", "a", "c"}, true},
        {"middle down", 1, false, {"a", "c", "b"}, true},
        {"first up", 0, true, {"a", "b", "c"}, false},
        {"last down", 2, false, {"a", "b", "c"}, false},
        {"not in the dock", -1, false, {"a", "b", "c"}, false},
    };
    Add("a", 10);
    Add("b", 20);
    Add("c", 30);
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The swaps act on the shared series and last beyond their case, so the order a, b, c is
        // restored first.
        std::sort(series_->m_vecExposures.begin(), series_->m_vecExposures.end(),
                  [](CExposure* x, CExposure* y) { return x->m_strFileName < y->m_strFileName; });
        host_.log.clear();
        host_.index = c.index;
        // With index 1, up swaps the entries 1 and 0 into b, a, c, and down swaps 1 and 2 into a,
        // c, b.
        c.up ? box_->upButtonClicked() : box_->downButtonClicked();
        QStringList order;
        for (CExposure* e : series_->m_vecExposures)
            order << e->m_strFileName;
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(host_.log, c.recomputed ? QStringList({"hdr shown"}) : QStringList());
    }
}

TEST_F(ExposureGroupBoxTest, NothingMovesWithoutSeriesOrHost)
{
    Add("a", 10);
    Add("b", 20);
    host_.index = 1;
    // The two conditions are tried one after the other: first a series without a host, then a host
    // without a series.
    HDRExposureGroupBox::s_pHost = nullptr;
    box_->upButtonClicked();
    EXPECT_EQ(series_->m_vecExposures[0]->m_strFileName, "a");
    HDRExposureGroupBox::s_pHost = &host_;
    series_.reset();
    // The box reaches the series through this global, so the calls below test the missing series
    // only if destroying it has cleared the pointer.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    box_->upButtonClicked();
    box_->downButtonClicked();
    EXPECT_TRUE(host_.log.isEmpty());
}

TEST_F(ExposureGroupBoxTest, SyntheticFillerShowsBesideOrInsteadOfTheExposure)
{
    CExposure* e = Add("a.jpg", 100);
    box_->SetExposure(e, false);
    // The first call only adds the filler and keeps the exposure. The second finds the filler
    // shown and drops the exposure, so the result depends on how often it is called.
    box_->MakeSyntheticClickable();
    EXPECT_FALSE(box_->m_pSpacer->isHidden());
    EXPECT_EQ(box_->m_pExposure, e);
    // A box already showing the filler is emptied first.
    box_->MakeSyntheticClickable();
    EXPECT_EQ(box_->m_pExposure, nullptr);
    EXPECT_FALSE(box_->m_pSpacer->isHidden());
}

} // namespace
