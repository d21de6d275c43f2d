// The crop window: sizes from the screen, both modes, what Show() hands back
// for each answer, the aspect list by image size, typed aspect values, the
// series mode's accept button, and the caption rule's layout and preview box.
#include "tools/crop/cropcaption.h"
#include "tools/crop/croplabel.h"
#include "tools/crop/hdrcropwindow.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A flat test picture of interleaved 16-bit RGB, three values for each pixel. The size is widened
// to size_t before multiplying so that the product isn't formed in int.
struct SImage {
    int w, h;
    std::vector<unsigned short> rgb;
    SImage(int width, int height) : w(width), h(height), rgb(size_t(width) * height * 3, 20000) {}
};

void UseImage(CCropWindow& window, const SImage& image)
{
    // The window gets a pointer into the caller's image, which the lambda holds by reference. The
    // image must therefore outlive each Show() that may ask for it.
    window.SetResultSource([&image](int* w, int* h) {
        *w = image.w;
        *h = image.h;
        return image.rgb.data();
    });
}

// Runs Show() while `answer` is applied to the visible window from inside its loop.
SCropResult ShowAndAnswer(CCropWindow& window, const std::function<void(CCropWindow&)>& answer)
{
    // Show() blocks in its own event loop, so the answer has to come from a timer that fires
    // inside it. The answer must close the window by some button, key or call, or Show() doesn't
    // return.
    QTimer timer;
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (answered || !window.isVisible() || QApplication::activeModalWidget() != &window)
            return;
        // Set before the call, because an answer may run events itself, as QTest::qWaitFor() does,
        // and the timer would then call it a second time.
        answered = true;
        answer(window);
    });
    timer.start(20);
    return window.Show();
}

// The state of a crop that was not made: no crop used, the whole image as selection, ratio -1 for
// none, and an empty caption at the bottom in size 1.
void ExpectDefaults(const SCropData& d, const char* name)
{
    EXPECT_FALSE(d.bCropUsed) << name;
    EXPECT_TRUE(d.bTextBottom) << name;
    EXPECT_FALSE(d.bTextBackground) << name;
    EXPECT_EQ(d.iTextSize, 1) << name;
    EXPECT_EQ(d.strFont, QStringLiteral("Arial")) << name;
    EXPECT_TRUE(d.strText.isEmpty()) << name;
    EXPECT_FLOAT_EQ(d.fAspectRatio, -1.f) << name;
    EXPECT_FLOAT_EQ(d.SelectionRel.Left(), 0.f) << name;
    EXPECT_FLOAT_EQ(d.SelectionRel.Right(), 1.f) << name;
    EXPECT_FLOAT_EQ(d.SelectionRel.Bottom(), 1.f) << name;
}

} // namespace

TEST(CropWindowSizes, ScreenGivesDialogAndHandleSize)
{
    // The dialog takes 80 percent of the screen in whole pixels: 1679 gives 1343.2 and so 1343.
    // The handle grows with the screen width: 1679 still gives 3, 1680 gives 4 and 2560 gives 5.
    struct SCase {
        int sw, sh, w, h, handle;
    };
    const SCase cases[] = {
        {1920, 1080, 1536, 864, 4}, {1440, 900, 1152, 720, 3}, {1679, 1050, 1343, 840, 3},
        {1680, 1050, 1344, 840, 4}, {2560, 1440, 2048, 1152, 5}, {800, 800, 640, 640, 3}, {1024, 768, 819, 614, 3},
    };
    for (const SCase& c : cases) {
        const CCropWindow::SSizes s = CCropWindow::SizesForScreen(c.sw, c.sh);
        EXPECT_EQ(s.iWidth, c.w) << c.sw;
        EXPECT_EQ(s.iHeight, c.h) << c.sw;
        EXPECT_EQ(s.iHandle, c.handle) << c.sw;
    }
    // The window takes them from the primary screen.
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const CCropWindow::SSizes s = CCropWindow::SizesForScreen(screen.width(), screen.height());
    EXPECT_EQ(window.size(), QSize(s.iWidth, s.iHeight));
    EXPECT_EQ(window.m_iHandleSize, s.iHandle);
    // The border around the image is twice the handle size, which leaves room for a handle that
    // sits on the image's edge.
    EXPECT_EQ(window.m_pCropLabel->BorderSize(), 2 * s.iHandle);
}

TEST(CropWindowModes, TitlesButtonsAndCaptionRow)
{
    struct SCase {
        CCropWindow::EMode mode;
        const char* title;
        const char* accept;
        const char* acceptTip;
        bool captionRow;
    };
    const SCase cases[] = {
        {CCropWindow::eRESULT_IMAGE, "Crop Window Title", "Speichern", "tooltip Crop Window Speichern", true},
        {CCropWindow::eEXPOSURE_SERIES, "Crop Window Exposure Series Title", "Übernehmen",
         "tooltip Crop Window Exposure Series Übernehmen", false},
    };
    for (const SCase& c : cases) {
        CCropWindow window(nullptr, c.mode);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window.m_pSaveButton->text(), QString::fromUtf8(c.accept));
        EXPECT_EQ(window.m_pSaveButton->toolTip(), "<H3><p>" + QString::fromUtf8(c.acceptTip) + "</p></H3><p></p>");
        EXPECT_EQ(window.m_pCancelButton->text(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(window.m_pResetButton->text(), QStringLiteral("Reset"));
        // This pointer is set in the series mode alone, so code shared by both modes must test it
        // before use.
        EXPECT_EQ(window.m_pAcceptButton != nullptr, c.mode == CCropWindow::eEXPOSURE_SERIES);
        // The window has not been shown, so isVisible() would be false in both modes.
        // isVisibleTo() tells whether the row would appear together with the window.
        EXPECT_EQ(window.m_pTextControls->isVisibleTo(&window), c.captionRow) << c.title;
        // Before the first showing the image is not known: only the free entry.
        EXPECT_EQ(window.m_pAspectComboBox->count(), 1);
        EXPECT_FLOAT_EQ(window.GetCropData().fAspectRatio, -1.f);
    }
}

TEST(CropWindowShow, RejectedOrClosedByTheProgramGivesAFreshResult)
{
    const SImage image(300, 200);
    struct SAnswer {
        const char* name;
        std::function<void(CCropWindow&)> act;
    };
    const SAnswer answers[] = {
        {"Abbrechen", [](CCropWindow& w) { QTest::mouseClick(w.m_pCancelButton, Qt::LeftButton); }},
        {"Escape", [](CCropWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"closed by the program", [](CCropWindow& w) { w.CloseControlled(); }},
    };
    for (const SAnswer& a : answers) {
        CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
        UseImage(window, image);
        // Each answer first types a caption and picks a preset. Without these changes the defaults
        // in the result would not show that a rejected window drops its contents.
        const SCropResult r = ShowAndAnswer(window, [&](CCropWindow& w) {
            QTest::keyClicks(w.m_pSubTitleEdit, "Abend");
            w.m_pAspectComboBox->setCurrentIndex(4);
            a.act(w);
        });
        EXPECT_TRUE(r.bCancelled) << a.name;
        ExpectDefaults(r.CropData, a.name);
    }
}

TEST(CropWindowShow, UntouchedAcceptKeepsTheImagesOwnRatioWithoutCrop)
{
    const SImage image(3000, 2000);
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    ToolLog::CCapture log;
    // Return answers as "Speichern" does.
    const SCropResult r = ShowAndAnswer(window, [](CCropWindow& w) { QTest::keyClick(&w, Qt::Key_Return); });
    ASSERT_FALSE(r.bCancelled);
    // 3000 / 2000 is reported as 1.5 even though nothing was cropped. A ratio above 0 is thus no
    // sign of a crop; bCropUsed is.
    EXPECT_FLOAT_EQ(r.CropData.fAspectRatio, 1.5f);
    EXPECT_FALSE(r.CropData.bCropUsed);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Left(), 0.f);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Top(), 0.f);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Right(), 1.f);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Bottom(), 1.f);
    EXPECT_TRUE(log.Lines().contains("CCropWindow::Show() -> 72 Aspect presets found."));
    EXPECT_TRUE(log.Lines().contains("CCropWindow::showEvent -> Image size: 3000 / 2000"));
    EXPECT_TRUE(log.Lines().contains("CCropWindow::hideEvent -> Pixmap has been destroyed."));
}

TEST(CropWindowShow, CaptionAndSelectionComeBackButGuidesNever)
{
    const SImage image(600, 400);
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    Helper::SRangedRectRel shown;
    const SCropResult r = ShowAndAnswer(window, [&](CCropWindow& w) {
        QTest::keyClicks(w.m_pSubTitleEdit, "Abend");
        QTest::mouseClick(w.m_pBackgroundButton, Qt::LeftButton);
        QTest::mouseClick(w.m_apSizeButtons[2], Qt::LeftButton);
        QTest::mouseClick(w.m_apPositionButtons[1], Qt::LeftButton);
        QTest::mouseClick(w.m_apHelperButtons[3], Qt::LeftButton);
        // The fourth guide button has to come first: it enables the flip button, which is disabled
        // in a fresh showing.
        EXPECT_TRUE(w.m_pFlipXButton->isEnabled()) << "flips only with the spiral";
        QTest::mouseClick(w.m_pFlipXButton, Qt::LeftButton);
        QTest::mouseClick(w.m_pCenterButton, Qt::LeftButton);
        EXPECT_EQ(w.GetCropData().iHelpLineMode, 2);
        EXPECT_TRUE(w.GetCropData().bSpiralFlipX);
        // 1:1 from the list: the centred square is already a selection.
        w.m_pAspectComboBox->setCurrentIndex(w.m_pAspectComboBox->findData(QVariant::fromValue(CAspectRatio::ePORTRAET_2x1)));
        shown = w.m_pCropLabel->GetSelectionRel();
        QTest::mouseClick(w.m_pSaveButton, Qt::LeftButton);
    });
    ASSERT_FALSE(r.bCancelled);
    EXPECT_EQ(r.CropData.strText, QStringLiteral("Abend"));
    EXPECT_TRUE(r.CropData.bTextBackground);
    EXPECT_EQ(r.CropData.iTextSize, 2);
    EXPECT_FALSE(r.CropData.bTextBottom);
    EXPECT_FLOAT_EQ(r.CropData.fAspectRatio, 2.f);
    EXPECT_TRUE(r.CropData.bCropUsed);
    EXPECT_FLOAT_EQ(r.CropData.SelectionRel.Top(), shown.Top());
    // 2:1 in a 600 x 400 image is 600 x 300, which leaves 50 rows above it, so Top() is near 50 /
    // 400 = 0.125 and not 0.
    EXPECT_GT(r.CropData.SelectionRel.Top(), 0.1f);
    // The spiral, the flip and the centre mark were switched on in the window, yet the result
    // carries their defaults. The caption and the selection do come through.
    EXPECT_EQ(r.CropData.iHelpLineMode, 0);
    EXPECT_FLOAT_EQ(r.CropData.fHelpLineRatio, -1.f);
    EXPECT_FALSE(r.CropData.bShowCenter);
    EXPECT_FALSE(r.CropData.bSpiralFlipX);
    EXPECT_TRUE(r.CropData.bSpiralFrames);

    // The next showing starts from the defaults again.
    const SCropResult again = ShowAndAnswer(window, [](CCropWindow& w) {
        EXPECT_TRUE(w.m_pSubTitleEdit->text().isEmpty());
        EXPECT_FALSE(w.m_pFlipXButton->isEnabled());
        w.m_pCancelButton->click();
    });
    EXPECT_TRUE(again.bCancelled);
}

// The opened aspect list is as wide as its longest entry: no entry is elided.
TEST(CropWindowAspect, TheOpenedListShowsEveryEntryWhole)
{
    const SImage image(80, 80);
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    ShowAndAnswer(window, [&](CCropWindow& w) {
        GUI::CComboBox* box = w.m_pAspectComboBox;
        box->showPopup();
        QAbstractItemView* list = box->view();
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, 20000));
        EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            if (text.isEmpty())
                continue; // a separator
            // Two widths are checked: the row must be wide enough for its text in the list's own
            // font, and the visible part of the list must be too, since a row can be wider than
            // the viewport that shows it.
            EXPECT_LE(metrics.horizontalAdvance(text), list->visualRect(box->model()->index(i, 0)).width())
                << text.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(text), list->viewport()->width()) << text.toStdString();
        }
        box->hidePopup();
        w.m_pCancelButton->click();
    });
}

TEST(CropWindowAspect, ListDependsOnTheImageSize)
{
    // A full list has 72 kinds and 8 separators, so 80 rows, and starts on row 1, the image's own
    // ratio. The 70 pixel wide image leaves the free entry alone in a disabled list.
    struct SCase {
        int w, h;
        int rows;
        bool enabled;
        int selected;
    };
    for (const SCase& c : {SCase{70, 500, 1, false, 0}, SCase{80, 80, 80, true, 1}}) {
        const SImage image(c.w, c.h);
        CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
        UseImage(window, image);
        ToolLog::CCapture log;
        ShowAndAnswer(window, [&](CCropWindow& w) {
            GUI::CComboBox* box = w.m_pAspectComboBox;
            EXPECT_EQ(box->count(), c.rows) << c.w;
            EXPECT_EQ(box->isEnabled(), c.enabled) << c.w;
            EXPECT_EQ(box->currentIndex(), c.selected) << c.w;
            if (c.rows == 80) {
                // Rows and kinds drift apart by one with each separator. Kinds 0 to 2 keep their
                // number, kind 3 follows the separator in row 3 and lands in row 4, and kind 71
                // comes after all eight in row 79. Use findData() to reach a kind.
                EXPECT_TRUE(box->itemData(3).isNull()) << "a separator";
                EXPECT_EQ(box->itemData(4).value<CAspectRatio::ERatios>(), CAspectRatio::eFOTO_10x7);
                EXPECT_EQ(box->itemData(79).value<CAspectRatio::ERatios>(), CAspectRatio::eMONITOR_16x25);
                EXPECT_EQ(box->itemText(79), QStringLiteral("ItemDesc_Aspect_Monitor 16:25 (hoch)"));
                EXPECT_EQ(box->itemText(4), QStringLiteral("ItemDesc_Aspect_Foto (10 x 7)"));
            }
            // A free selection can be drawn either way; the inputs show "----".
            EXPECT_FALSE(w.m_apAspectValueBoxes[0]->isEnabled());
            EXPECT_EQ(w.m_apAspectValueBoxes[0]->text(), QStringLiteral("----"));
            EXPECT_FALSE(w.m_pAspectColonLabel->isEnabled());
            w.m_pCancelButton->click();
        });
        EXPECT_TRUE(log.Lines().contains(QString("CCropWindow::SetUpAspectRatios() -> %1 Item(s) available.").arg(c.rows)))
            << c.w;
        EXPECT_TRUE(log.Lines().contains(QString("CCropWindow::OnAspectSelected() -> %1").arg(c.selected))) << c.w;
    }
}

TEST(CropWindowAspect, TypedValuesFitTheFrameAndSwitchToTheUserRow)
{
    const SImage image(600, 400);
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    ShowAndAnswer(window, [](CCropWindow& w) {
        w.m_pAspectComboBox->setCurrentIndex(2); // user-defined 1 : 1
        ASSERT_TRUE(w.m_apAspectValueBoxes[0]->isEnabled());
        w.m_apAspectValueBoxes[1]->setValue(9.0);
        // The frame allows ratios 0.2 to 3.0 here.
        CCropSelection* s = w.m_pCropLabel->Selection();
        // The limits are normally computed from the frame, whose size follows the screen. Fixed
        // numbers make the test come out the same whatever the screen.
        s->m_fRatioMin = 0.2f;
        s->m_fRatioMax = 3.0f;
        // Capturing starts after the first choice in the list, so the OnAspectSelected() line of
        // that choice is not counted.
        ToolLog::CCapture log;
        w.m_apAspectValueBoxes[0]->setValue(16.0);
        EXPECT_DOUBLE_EQ(w.m_apAspectValueBoxes[1]->value(), 9.0) << "16/3 <= 9 <= 16/0.2";
        s->m_fRatioMin = 0.2f;
        s->m_fRatioMax = 3.0f;
        // Puts the list on a preset, row 5, so that the return to row 2 can be seen. The log check
        // below requires that this call runs no OnAspectSelected().
        w.m_pAspectComboBox->SetCurrentIndex(5, true);
        // At most 3.0 is allowed, so the second side has to be at least 50 / 3, held with two
        // decimals as 16.67. The ratio is then taken from the two side values, 50 / 16.67, and not
        // from the limit itself.
        w.m_apAspectValueBoxes[0]->setValue(50.0);
        EXPECT_NEAR(w.m_apAspectValueBoxes[1]->value(), 16.67, 1e-5);
        EXPECT_NEAR(w.GetCropData().fAspectRatio, 50.f / 16.67f, 1e-5f);
        EXPECT_EQ(w.m_pAspectComboBox->currentIndex(), 2);
        for (const QString& line : log.Lines())
            EXPECT_FALSE(line.startsWith("CCropWindow::OnAspectSelected()")) << line.toStdString();
        w.m_pCancelButton->click();
    });
}

TEST(CropWindowSeries, AcceptWaitsForASelectionAndADoubleClickRemovesIt)
{
    const SImage image(600, 400);
    CCropWindow window(nullptr, CCropWindow::eEXPOSURE_SERIES);
    UseImage(window, image);
    const SCropResult r = ShowAndAnswer(window, [](CCropWindow& w) {
        EXPECT_FALSE(w.m_pTextControls->isVisible());
        // The image's own ratio is no selection; 1:1 is.
        EXPECT_FALSE(w.m_pAcceptButton->isEnabled());
        w.m_pAspectComboBox->setCurrentIndex(w.m_pAspectComboBox->findData(QVariant::fromValue(CAspectRatio::ePORTRAET_3x4)));
        EXPECT_TRUE(w.m_pAcceptButton->isEnabled());
        // A double-click in the selection restores the default of the aspect, still a selection here;
        // with free proportions the default is the frame, no selection.
        w.m_pAspectComboBox->setCurrentIndex(0);
        EXPECT_FALSE(w.m_pAcceptButton->isEnabled());
        const auto& f = w.m_pCropLabel->Selection()->Frame();
        CCropSelection* s = w.m_pCropLabel->Selection();
        const QPoint corner(f.Left(), f.Top());
        // The selection gets a hover on its top-left handle before the press, as in a real drag,
        // and is given it directly.
        s->OnMouseMoveEvent({corner, Qt::NoButton, Qt::NoButton});
        QTest::mousePress(w.m_pCropLabel, Qt::LeftButton, {}, corner);
        QTest::mouseMove(w.m_pCropLabel, corner + QPoint(60, 50));
        // QTest::mouseMove() has no argument for a held button. The same move is given to the
        // selection with the left button down, which makes it a step of the drag.
        s->OnMouseMoveEvent({corner + QPoint(60, 50), Qt::NoButton, Qt::LeftButton});
        QTest::mouseRelease(w.m_pCropLabel, Qt::LeftButton, {}, corner + QPoint(60, 50));
        EXPECT_TRUE(w.m_pAcceptButton->isEnabled());
        // This point lies inside the dragged selection, whose corner is now 60 to the right and 50
        // down. The reset goes back to the whole frame, because the aspect is free, and that is no
        // selection.
        QTest::mouseDClick(w.m_pCropLabel, Qt::LeftButton, {}, corner + QPoint(100, 100));
        EXPECT_FALSE(w.m_pAcceptButton->isEnabled());
        w.m_pAcceptButton->click(); // disabled: nothing
        w.m_pCancelButton->click();
    });
    EXPECT_TRUE(r.bCancelled);
}

TEST(CropWindowView, ViewNarrowerThanItsBorderSkipsTheImage)
{
    const SImage image(600, 400);
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    ShowAndAnswer(window, [](CCropWindow& w) {
        w.m_ViewBuffer.Destroy();
        // One pixel less than the borders on both sides need, so the width left for the image is
        // -1. Update() must return without building a view.
        w.m_pCropLabel->setFixedSize(w.m_pCropLabel->BorderSize() * 2 - 1, 100);
        w.Update(3);
        EXPECT_FALSE(w.m_ViewBuffer.HasMemory());
        w.m_pCancelButton->click();
    });
}

TEST(CropCaptionLayout, SizeMarginAndPlacementInTheRectangle)
{
    // The listed point sizes are the height divided by 40, 30 and 20 for the size classes 0, 1 and
    // 2, and the margin is a twentieth of it: 300 gives 7.5, 10, 15 and a margin of 15. At a
    // height of 10 the margin of 0.5 becomes 1.
    struct SCase {
        int w, h, sizeClass;
        bool bottom;
        double pt;
        int margin;
    };
    const SCase cases[] = {
        {600, 300, 1, false, 10.0, 15}, {600, 300, 1, true, 10.0, 15}, {600, 300, 0, false, 7.5, 15},
        {600, 300, 2, true, 15.0, 15},  {10, 10, 0, false, 0.25, 1},
    };
    for (const SCase& c : cases) {
        Helper::SRangedRect<int> rect;
        rect.SetRange(Helper::SRange<int>(50, 50 + c.w), Helper::SRange<int>(20, 20 + c.h));
        rect.Set(50, 20, 50 + c.w, 20 + c.h);
        SCropData data;
        data.iTextSize = c.sizeClass;
        data.bTextBottom = c.bottom;
        const CropCaption::SLayout l = CropCaption::Layout(rect, 2000, 2000, data);
        ASSERT_TRUE(l.bValid);
        EXPECT_DOUBLE_EQ(l.fPointSize, c.pt) << c.w << " " << c.sizeClass;
        EXPECT_EQ(l.iMargin, c.margin);
        EXPECT_EQ(l.TextRect, QRect(50, 20 + c.margin, c.w, c.h - 2 * c.margin));
        EXPECT_EQ(l.iAlignment, int(Qt::AlignHCenter | (c.bottom ? Qt::AlignBottom : Qt::AlignTop)));
    }
    SCropData bad;
    // The valid size classes are 0 to 2. The rectangle is an ordinary one, so the class alone
    // makes the layout invalid.
    bad.iTextSize = 3;
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(0, 100), Helper::SRange<int>(0, 100));
    rect.Set(0, 0, 100, 100);
    EXPECT_FALSE(CropCaption::Layout(rect, 100, 100, bad).bValid);
}

TEST(CropCaptionLayout, PreviewSizeFollowsTheSavedImagesDpi)
{
    // The preview once took its point size at the screen's DPI, the saved image at 96.
    EXPECT_DOUBLE_EQ(CropCaption::PreviewPointSize(10.0, 96), 10.0);
    // The size is scaled by 96 over the screen's DPI: 10 at 192 gives 5, and 12 at 72 gives 16. A
    // DPI of 0 returns the size unchanged instead of dividing by it.
    EXPECT_DOUBLE_EQ(CropCaption::PreviewPointSize(10.0, 192), 5.0);
    EXPECT_DOUBLE_EQ(CropCaption::PreviewPointSize(12.0, 72), 16.0);
    EXPECT_DOUBLE_EQ(CropCaption::PreviewPointSize(10.0, 0), 10.0);
}

TEST(CropCaptionLayout, BackgroundBoxOnlyInThePreviewAndOnlyWithText)
{
    struct SCase {
        const char* name;
        const char* text;
        bool preview, background;
        bool box;
    };
    // Blanks draw no glyph, so any grey in the band is the box, whatever the font.
    const SCase cases[] = {
        {"preview with background", "      ", true, true, true},
        {"saved image", "      ", false, true, false},
        {"preview without background", "      ", true, false, false},
        {"empty caption", "", true, true, false},
    };
    for (const SCase& c : cases) {
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(0xFF000000u);
        SCropData data;
        data.strText = QString::fromLatin1(c.text);
        data.bTextBackground = c.background;
        Helper::SRangedRect<int> rect;
        rect.SetRange(Helper::SRange<int>(0, 300), Helper::SRange<int>(0, 150));
        rect.Set(0, 0, 300, 150);
        {
            // The painter lives in a block of its own, so it has finished before the pixels are
            // read.
            QPainter p(&image);
            CCropLabel::DrawText(p, rect, data, c.preview);
        }
        // The box is the half-transparent dark grey over black, about (32, 32, 32), in the caption band.
        int boxPixels = 0;
        for (int y = 100; y < 150; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb px = image.pixel(x, y);
                // Each comparison adds 0 or 1. Equal channels between 24 and 40 count as box,
                // while the untouched black, being 0, does not.
                boxPixels += qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && qRed(px) >= 0x18 && qRed(px) <= 0x28;
            }
        EXPECT_EQ(boxPixels > 0, c.box) << c.name;
    }
}

// The window as a user sees it with a 16:9 selection, the golden spiral, the
// centre mark and a caption on its box.
TEST(CropWindowShot, SelectionSpiralAndCaptionAreDrawnInTheView)
{
    SImage image(900, 600);
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            unsigned short* p = &image.rgb[(size_t(y) * image.w + x) * 3];
            // Red rises from left to right and green from top to bottom over a constant blue, so a
            // pixel shown in colour mostly has unequal channels, while a greyed one has equal
            // ones.
            p[0] = (unsigned short)(x * 65535 / image.w);
            p[1] = (unsigned short)(y * 65535 / image.h);
            p[2] = 30000;
        }
    CCropWindow window(nullptr, CCropWindow::eRESULT_IMAGE);
    UseImage(window, image);
    QImage shot;
    ShowAndAnswer(window, [&](CCropWindow& w) {
        // 16:9 in a 900 x 600 image is 900 x 506, which leaves a greyed strip of about 47 image
        // rows above the selection and one below.
        w.m_pAspectComboBox->setCurrentIndex(w.m_pAspectComboBox->findData(QVariant::fromValue(CAspectRatio::eMONITOR_16x9)));
        QTest::mouseClick(w.m_apHelperButtons[3], Qt::LeftButton);
        QTest::mouseClick(w.m_pCenterButton, Qt::LeftButton);
        QTest::keyClicks(w.m_pSubTitleEdit, "Abendlicht am See");
        QTest::mouseClick(w.m_pBackgroundButton, Qt::LeftButton);
        w.m_pCropLabel->repaint();
        shot = w.grab().toImage();
        w.m_pCancelButton->click();
    });
    ASSERT_FALSE(shot.isNull());
    // The greyed area outside the 16:9 selection and the coloured image inside both show.
    const QRect view = window.m_pCropLabel->geometry();
    // Counts the coloured pixels in a square of 20 x 20 around the point, so 400 at most. A grey
    // pixel has red equal to blue, and the limit of 20 allows for small differences.
    auto coloured = [&shot](QPoint centre) {
        int n = 0;
        for (int y = -10; y < 10; ++y)
            for (int x = -10; x < 10; ++x) {
                const QRgb px = shot.pixel(centre + QPoint(x, y));
                n += std::abs(qRed(px) - qBlue(px)) > 20;
            }
        return n;
    };
    const int top = view.top() + window.m_pCropLabel->ImageFrame().Top();
    // In the middle of the source red is close to blue, about 128 against 117 in eight bits, which
    // is under the limit of 20. At 80 pixels to the right, where both probes sit, red is higher.
    EXPECT_EQ(coloured(QPoint(view.center().x() + 80, top + 12)), 0) << "grey above the selection";
    EXPECT_GT(coloured(QPoint(view.center().x() + 80, view.center().y() + 7)), 300) << "colour inside";
}
