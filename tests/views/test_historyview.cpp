// The history view over hand-written entries in a temporary folder: filtering by
// age, navigation, the thumbnail cache, hovering and picking, the position bar,
// the tour and clearing. Frames are driven one by one with a counting clock.
#include "support/engine_start.h"

#include "app/ShortcutHelper.h"
#include "app/workhistory.h"
#include "views/hdrhistoryview.h"
#include "widgets/GUI_Controls.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class HistoryViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir_.isValid());
        // The closing slash is needed, because file names such as index.ini are appended directly.
        folder_ = dir_.path() + "/History/";
        QDir().mkpath(folder_);
        image_ = dir_.path() + "/photo.png";
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(image_));
    }
    // Image entry n with a 120 x 90 thumbnail; `day` 0 leaves the day out.
    void Entry(int n, qint64 day = 0)
    {
        CWorkHistory history(folder_);
        {
            // The inner block ends the life of the settings object, which writes the entry to disk
            // before the thumbnail and the index follow.
            QSettings s(history.EntryPath(n), QSettings::IniFormat);
            s.setValue("IsProject", false);
            s.setValue("ProductFamily", 5);
            s.setValue("Images", 1);
            s.setValue("ImagePath_00000", image_);
            s.setValue("Width", 6000);
            s.setValue("Height", 4000);
            if (day)
                s.setValue("NumberOfDay", day);
        }
        QImage thumb(120, 90, QImage::Format_RGB32);
        thumb.fill(Qt::red);
        ASSERT_TRUE(thumb.save(CWorkHistory::ThumbnailPath(history.EntryPath(n))));
        // The index only ever rises, so entries may be written in any order without a small number
        // hiding a larger one.
        history.SetHistoryIndex(std::max(history.GetHistoryIndex(), n));
    }
    std::unique_ptr<HDRHistoryView> Make()
    {
        auto v = std::make_unique<HDRHistoryView>(nullptr);
        v->SetHistory(CWorkHistory(folder_));
        // The time lives in a shared counter, because the clock function outlives Make() and its
        // copies must advance the same value. Successive readings are 10 ms apart, which makes the
        // results of a frame exact.
        auto t = std::make_shared<double>(0.0);
        v->SetClock([t] { return *t += 10.0; });
        return v;
    }

    QTemporaryDir dir_;
    QString folder_, image_;
};

TEST_F(HistoryViewTest, AnEmptyHistoryShowsNoEntries)
{
    auto v = Make();
    v->show();
    EXPECT_EQ(v->ImageButton()->text(), "Bilder (0)");
    EXPECT_EQ(v->ProjectButton()->text(), "Projekte (0)");
    EXPECT_EQ(v->Position(), 0.0f);
    EXPECT_EQ(v->Target(), 0.0f);
    // Changing to the equally empty project list must not move the position below zero.
    v->projectButtonClicked();
    EXPECT_EQ(v->Position(), 0.0f);
    EXPECT_TRUE(v->HoveredEntry().isEmpty());
    EXPECT_FALSE(v->Label()->pixmap().isNull());
    EXPECT_EQ(v->windowTitle(), "History Viewer");
}

TEST_F(HistoryViewTest, NavigationTruncatesAndClamps)
{
    for (int n = 1; n <= 5; ++n)
        Entry(n);
    auto v = Make();
    v->resetData();
    EXPECT_EQ(v->ImageButton()->text(), "Bilder (5)");
    // A fresh list starts a quarter before its last entry.
    EXPECT_FLOAT_EQ(v->Position(), 3.75f);
    EXPECT_FLOAT_EQ(v->Target(), 4.0f);
    struct Case {
        float from;
        void (HDRHistoryView::*op)();
        float to;
    };
    // The place is cut to a whole number first, then moved by 1 or by a page of 3, then held
    // within 0..4. So 3.5 back a page is 3 - 3 = 0, 0.7 on a page is 0 + 3 = 3, and 2 on a page is
    // 5, held at 4.
    const Case cases[] = {{0.3f, &HDRHistoryView::toPrev, 0.0f},      {2.0f, &HDRHistoryView::toPrev, 1.0f},
                          {2.0f, &HDRHistoryView::previousPage, 0.0f}, {3.5f, &HDRHistoryView::previousPage, 0.0f},
                          {2.5f, &HDRHistoryView::toNext, 3.0f},      {2.0f, &HDRHistoryView::nextPage, 4.0f},
                          {0.7f, &HDRHistoryView::nextPage, 3.0f},    {2.0f, &HDRHistoryView::toStart, 0.0f},
                          {2.0f, &HDRHistoryView::toEnd, 4.0f}};
    for (const Case& c : cases) {
        // Target() returns a reference, so the starting place can be set directly.
        v->Target() = c.from;
        (v.get()->*c.op)();
        EXPECT_FLOAT_EQ(v->Target(), c.to) << c.from;
    }
    // Each list keeps its own place.
    v->Target() = 1.0f;
    v->projectButtonClicked();
    EXPECT_EQ(v->Target(), 0.0f);
    v->imageButtonClicked();
    EXPECT_EQ(v->Target(), 1.0f);
    v->AutomaticButton()->setChecked(true);
    // Dragging by hand ends the automatic tour, which would otherwise overwrite the target in the
    // following frames. The 350 moves it from 1.0 to 2.5.
    v->cursorDrag(350, 7);
    EXPECT_FALSE(v->AutomaticButton()->isChecked());
    EXPECT_FLOAT_EQ(v->Target(), 2.5f);
}

// The configured keys of the viewer's category become shortcuts that move the carousel.
TEST_F(HistoryViewTest, ConfiguredShortcutsMoveTheCarousel)
{
    for (int n = 1; n <= 5; ++n)
        Entry(n);
    const QString ini = dir_.path() + "/shortcuts.ini";
    {
        // The block closes the file, so its text is on disk before the helper reads it. Keys are
        // written both plainly and with the Qt::Key_ prefix, and both forms must be understood.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[HistoryViewer]\ntoStart=Home\ntoEnd=End\ntoPrev=Qt::Key_Left\ntoNext=Qt::Key_Right\n");
    }
    auto v = Make();
    v->resetData();
    CShortcutHelper helper(ini);
    v->CreateShortcuts(&helper);
    v->CreateShortcuts(nullptr); // without a helper nothing is added
    EXPECT_EQ(helper.Category(), "HistoryViewer");
    // Only the names configured are bound (the two page keys are not).
    ASSERT_EQ(v->findChildren<QShortcut*>().size(), 4);
    // The order matters, since every press starts from the target left by the one before: 0, then
    // 1, then the end at 4, then 3.
    const std::pair<Qt::Key, float> presses[] = {
        {Qt::Key_Home, 0.0f}, {Qt::Key_Right, 1.0f}, {Qt::Key_End, 4.0f}, {Qt::Key_Left, 3.0f}};
    for (const auto& [key, target] : presses) {
        QShortcut* bound = nullptr;
        for (QShortcut* s : v->findChildren<QShortcut*>())
            if (s->key() == QKeySequence(key))
                bound = s;
        ASSERT_NE(bound, nullptr) << key;
        // Activated by hand, so the test does not depend on the window having the keyboard focus.
        emit bound->activated();
        EXPECT_FLOAT_EQ(v->Target(), target) << key;
    }
}

TEST_F(HistoryViewTest, AgeFilterByDaysBack)
{
    const qint64 today = QDate::currentDate().toJulianDay();
    Entry(1, today);
    Entry(2, today - 10);
    Entry(3, today - 40);
    Entry(4); // no day: never too old
    auto v = Make();
    v->resetData();
    // The entry of today and the one without a day pass at every index. The one from 10 days ago
    // joins at index 2, the one from 40 days ago at index 3.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 4}};
    for (const auto& [index, count] : cases) {
        v->DaysBackBox()->setCurrentIndex(index);
        EXPECT_EQ(v->FilteredImages().size(), count) << index;
        EXPECT_EQ(v->ImageButton()->text(), QString("Bilder (%1)").arg(count));
    }
    // The last choice and an index out of range, such as -1 for no selection, share a limit so
    // large that no entry is too old.
    EXPECT_EQ(HDRHistoryView::DaysBack(5), 134217727);
    EXPECT_EQ(HDRHistoryView::DaysBack(-1), 134217727);
}

TEST_F(HistoryViewTest, TheCacheReusesSlotsCyclicallyAndPrefersFreeOnes)
{
    HDRHistoryView v(nullptr);
    // The cache has 500 slots. The next picture goes round to slot 0 and pushes out 0.png, which
    // is why that one is no longer found below. The files need not exist to get a slot.
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(v.AddImageToCache(QString("/none/%1.png").arg(i)), i);
    EXPECT_EQ(v.AddImageToCache("/none/500.png"), 0);
    EXPECT_EQ(v.AddImageToCache("/none/501.png"), 1);
    EXPECT_EQ(v.AddImageToCache("/none/500.png"), 0); // already held
    EXPECT_EQ(v.GetImageCacheIndex("/none/7.png"), 7);
    EXPECT_EQ(v.GetImageCacheIndex("/none/0.png"), -1);
    v.ClearImageCache();
    // After clearing, the free slot 0 is taken, although going on in the cycle would have led to
    // slot 2.
    EXPECT_EQ(v.AddImageToCache("/none/x.png"), 0);
    EXPECT_EQ(v.AddImageToCache("/none/y.png"), 1);
}

TEST_F(HistoryViewTest, HoverShowsTheEntryAndADoubleClickPicksIt)
{
    Entry(1);
    Entry(2);
    auto v = Make();
    v->show();
    // Position and target are equal, so the carousel stands still during the frames. Index 1
    // counts from zero and is entry 2.
    v->Position() = v->Target() = 1.0f;
    const QPoint centre(v->ViewWidth() / 2, v->ViewHeight() / 2 + v->ViewHeight() / 20);
    QMouseEvent move(QEvent::MouseMove, QPointF(centre), QPointF(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Sent to the viewport, because that is the widget of a scroll area that receives the mouse.
    // The hovered entry is found only in the next calcView().
    QCoreApplication::sendEvent(v->ScrollArea()->viewport(), &move);
    v->calcView();
    const QString entry = CWorkHistory(folder_).EntryPath(2);
    EXPECT_EQ(v->HoveredEntry(), entry);
    EXPECT_EQ(v->ShownCaption(), HDRHistoryView::ShortenTitle(image_, v->ViewWidth()));
    EXPECT_EQ(v->m_fCaptionOpacity, 0.0f);
    v->calcView();
    EXPECT_FLOAT_EQ(v->m_fCaptionOpacity, 0.05f); // 0.005 per ms of the 10-ms frame
    v->doubleClick();
    EXPECT_EQ(v->ChosenEntry(), entry);
    EXPECT_FALSE(v->isVisible());
}

TEST_F(HistoryViewTest, ThePositionBarSetsTheTargetOnlyInItsZone)
{
    for (int n = 1; n <= 3; ++n)
        Entry(n);
    auto v = Make();
    v->resetData();
    v->Target() = 1.0f;
    // The zone of the bar is known only after a frame has been calculated, so a press before that
    // must leave the target alone.
    v->mousePressed(v->ViewWidth(), v->ViewHeight()); // no frame yet: no zone
    EXPECT_EQ(v->Target(), 1.0f);
    v->calcView();
    v->mousePressed(0, v->ViewHeight() / 2);
    EXPECT_EQ(v->Target(), 1.0f);
    v->mousePressed(v->ViewWidth(), v->ViewHeight());
    EXPECT_FLOAT_EQ(v->Target(), 2.0f);
    // A press left of the view is held at the first entry instead of giving a negative place.
    v->mousePressed(-50, v->ViewHeight());
    EXPECT_FLOAT_EQ(v->Target(), 0.0f);
}

TEST_F(HistoryViewTest, TheTourSwingsFromTheLastEntry)
{
    for (int n = 1; n <= 3; ++n)
        Entry(n);
    auto v = Make();
    v->resetData();
    v->SetFramePeriod(30.0f);
    v->AutomaticButton()->setChecked(true);
    v->calcView();
    // The phase begins at 0.01, where the cosine is near 1, so the target is about 1.998, just
    // short of the last index 2. Half a turn later the cosine is -1 and the target is the first
    // entry.
    EXPECT_FLOAT_EQ(v->Target(), 2.0f * (std::cos(6.28318531f * 0.01f) + 1.0f) / 2.0f);
    EXPECT_FLOAT_EQ(v->m_fAutomaticPhase, 0.01f + 0.007f / 2.0f);
}

TEST_F(HistoryViewTest, ClearingAsksFirstWhenSafetyPromptsAreOn)
{
    Entry(1);
    auto v = Make();
    int asked = 0;
    bool answer = false;
    v->SetClearQuestion([&] {
        ++asked;
        return answer;
    });
    v->clearClicked();
    EXPECT_EQ(asked, 1);
    // The refused question must leave the files in place, and only the accepted one below empties
    // the folder, thumbnails included.
    EXPECT_TRUE(QFile::exists(folder_ + "index.ini"));
    answer = true;
    v->clearClicked();
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files).isEmpty());
    Entry(1);
    v->SetSafetyPrompts([] { return false; });
    v->clearClicked();
    // Still 2, one refusal and one consent: with the prompts off the third clearing went ahead
    // without asking.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(QDir(folder_).entryList(QDir::Files).isEmpty());
}

TEST(HistoryViewTitle, ShortenedInTheMiddleAboveAFourteenthOfTheWidth)
{
    const QString exact(50, 'a');
    EXPECT_EQ(HDRHistoryView::ShortenTitle(exact, 700), exact);
    const QString longer = QString(26, 'a') + QString(25, 'b');
    // At 700 pixels the limit is 700 / 14 = 50 characters, so 51 are too many and 23 are kept at
    // either end. For 28 pixels the limit is 2, yet three characters remain on both sides.
    EXPECT_EQ(HDRHistoryView::ShortenTitle(longer, 700), QString(23, 'a') + " ... " + QString(23, 'b'));
    EXPECT_EQ(HDRHistoryView::ShortenTitle("abcdefghij", 28), "abc ... hij");
}

} // namespace
