// A series row of the batch dialog under the mouse: the hover preview of the
// thumbnail or processed preview beneath it, the context menu with what it offers
// in each window mode, and the photo-level edits (new series, cut, paste, remove)
// that the row carries but no menu offers, acting on the thumbnail the menu
// opened over.
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "batch/batch_fixture.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchexposurewidget.h"
#include "batch/hdrbatchwindow.h"
#include "model/exposurebatch.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"

namespace {

class BatchSeriesRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
            ASSERT_TRUE(batchtest::WritePhoto(dir.filePath(name), 320, 256));
    }
    void TearDown() override { window.reject(); }

    // Scans the folder in `mode`, in series of `perSeries` photos.
    void Scan(int mode, int perSeries, int expectedSeries)
    {
        window.setWindowMode(mode);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.m_pMatchModeComboBox->setCurrentIndex(perSeries);
        QTest::keyClicks(window.m_pSourcePathEdit, dir.path());
        QTest::keyClick(window.m_pSourcePathEdit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window.SeriesRows().size() == expectedSeries && window.PreviewsReady(); }, 60000));
    }
    QStringList Names(int series) const
    {
        QStringList out;
        for (const CExposureBatch* p : window.Scanner()->Series()[size_t(series)]->photos)
            out << p->m_strFileName;
        return out;
    }
    QLabel* Thumb(int row, int photo) const { return window.SeriesWidget(row)->ExposureLabels()[photo]; }
    // Moves the mouse onto a widget (scrolled into view) and waits until it is under the mouse.
    bool Hover(QWidget* w)
    {
        window.m_pScrollArea->ensureWidgetVisible(w);
        QCoreApplication::processEvents();
        QTest::mouseMove(w);
        return QTest::qWaitFor([&] { return w->underMouse(); }, 60000);
    }
    // Opens the row's context menu over `at`; `inside` runs while the menu is open.
    // Answers the entries' texts ("-" for a separator), empty when no menu opened.
    static QStringList OpenMenu(HDRBatchExposureWidget* row, QWidget* at,
                                const std::function<void()>& inside = nullptr)
    {
        QStringList texts;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            for (const QAction* a : menu->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (inside)
                inside();
            menu->close();
        });
        poll.start();
        const QPoint local = at->mapTo(row, at->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, row->mapToGlobal(local));
        QApplication::sendEvent(row, &event);
        return texts;
    }
    std::vector<int> Computed() const
    {
        std::vector<int> out;
        for (int i = 0; i < window.SeriesRows().size(); ++i)
            out.push_back(window.SeriesWidget(i)->PreviewsComputed());
        return out;
    }
    bool WaitForPreviews() { return QTest::qWaitFor([&] { return window.PreviewsReady(); }, 60000); }

    QTemporaryDir dir;
    HDRBatchWindow window{nullptr, nullptr, nullptr};
};

TEST_F(BatchSeriesRowTest, TheHoveredThumbnailOrPreviewIsShownAtItsOwnSizeUntilTheMouseLeaves)
{
    Scan(0, 2, 3);
    QLabel* hover = window.HoverPreviewLabel();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->size(), QSize(1, 1));
    HDRBatchExposureWidget* row = window.SeriesWidget(0);

    QLabel* first = Thumb(0, 1);
    ASSERT_FALSE(first->pixmap().isNull());
    ASSERT_TRUE(Hover(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->size() == first->pixmap().size(); }, 60000));
    EXPECT_EQ(hover->pixmap().toImage(), first->pixmap().toImage());
    // The picture is larger than its thumbnail: the hover shows it at its own size.
    EXPECT_GT(hover->width(), first->width());

    ASSERT_TRUE(Hover(row->PreviewLabel()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->size() == row->PreviewLabel()->pixmap().size(); }, 60000));
    EXPECT_EQ(hover->pixmap().toImage(), row->PreviewLabel()->pixmap().toImage());

    // Off the row: the preview goes.
    ASSERT_TRUE(Hover(window.m_pStatusLabel));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->size() == QSize(1, 1); }, 60000));
    EXPECT_TRUE(hover->pixmap().isNull());

    // A thumbnail place without a photo shows nothing.
    QLabel* empty = Thumb(2, 1);
    ASSERT_TRUE(empty->pixmap().isNull());
    ASSERT_TRUE(Hover(empty));
    QCoreApplication::processEvents();
    EXPECT_EQ(hover->size(), QSize(1, 1));
}

TEST_F(BatchSeriesRowTest, WhileTheMenuIsOpenHoveringChangesNothing)
{
    Scan(0, 2, 3);
    QLabel* hover = window.HoverPreviewLabel();
    HDRBatchExposureWidget* row = window.SeriesWidget(0);
    ASSERT_TRUE(Hover(Thumb(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hover->size() != QSize(1, 1); }, 60000));
    QSize during;
    const QStringList texts = OpenMenu(row, Thumb(0, 0), [&] {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(Thumb(0, 1), &enter);
        during = hover->size();
    });
    ASSERT_FALSE(texts.isEmpty()) << "no menu opened";
    // Opening the menu took the preview away, and the thumbnail entered meanwhile brought nothing.
    EXPECT_EQ(during, QSize(1, 1));
    // Closed, hovering works again.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(Thumb(0, 1), &enter);
    EXPECT_EQ(hover->size(), Thumb(0, 1)->pixmap().size());
}

TEST_F(BatchSeriesRowTest, TheMenuOffersOnlyWhatItsModeAllowsAndNeverThePhotoEdits)
{
    Scan(0, 2, 3);
    HDRBatchExposureWidget* row = window.SeriesWidget(0);
    ASSERT_TRUE(Hover(Thumb(0, 1)));
    EXPECT_EQ(OpenMenu(row, Thumb(0, 1)),
              QStringList({"Als Projekt öffnen", "-", "Bild deaktivieren", "Bild entfernen"}));
    // The menu remembers the thumbnail it opened over; the photo edits act on it.
    EXPECT_EQ(row->ContextLabel(), Thumb(0, 1));
    for (QAction* a : {row->m_pNewSeriesAction, row->m_pCutAction, row->m_pPasteAction, row->m_pRemoveImageAction})
        EXPECT_FALSE(row->ContextActions().contains(a)) << a->text().toStdString();
    EXPECT_EQ(row->m_pNewSeriesAction->text(), QString("Bild in neue Reihe verschieben"));
    EXPECT_EQ(row->m_pCutAction->text(), QString("Bild ausschneiden"));
    EXPECT_EQ(row->m_pPasteAction->text(), QString("Bild einfügen"));
    EXPECT_EQ(row->m_pRemoveImageAction->text(), QString("Bild entfernen"));
    // Over the processed preview no thumbnail is meant.
    ASSERT_TRUE(Hover(row->PreviewLabel()));
    OpenMenu(row, row->PreviewLabel());
    EXPECT_EQ(row->ContextLabel(), nullptr);

    window.reject();
    Scan(1, 2, 3);
    EXPECT_EQ(OpenMenu(window.SeriesWidget(0), Thumb(0, 0)), QStringList({"Als Projekt öffnen"}));
}

TEST_F(BatchSeriesRowTest, APhotoIsCutAndPastedIntoAnotherSeriesAndAFullSeriesRefusesIt)
{
    Scan(0, 2, 3);
    // Two, two and one photo, in the scan's order.
    const QStringList start[3] = {Names(0), Names(1), Names(2)};
    ASSERT_EQ(start[0].size(), 2);
    ASSERT_EQ(start[1].size(), 2);
    ASSERT_EQ(start[2].size(), 1);
    const QString a = start[0][0], b = start[0][1], c = start[1][0], d = start[1][1], e = start[2][0];
    HDRBatchExposureWidget* rows[3] = {window.SeriesWidget(0), window.SeriesWidget(1), window.SeriesWidget(2)};
    auto cut = [&](int row, int photo) {
        ASSERT_TRUE(Hover(Thumb(row, photo)));
        OpenMenu(rows[row], Thumb(row, photo));
        ASSERT_EQ(rows[row]->ContextLabel(), Thumb(row, photo));
        rows[row]->m_pCutAction->trigger();
    };

    // Cutting a second photo gives the first its thumbnail back.
    cut(0, 0);
    EXPECT_FALSE(Thumb(0, 0)->isEnabled());
    cut(0, 1);
    EXPECT_TRUE(Thumb(0, 0)->isEnabled());
    EXPECT_FALSE(Thumb(0, 1)->isEnabled());
    EXPECT_EQ(window.CutLabel(), Thumb(0, 1));

    rows[2]->m_pPasteAction->trigger();
    EXPECT_EQ(Names(0), QStringList({a}));
    EXPECT_EQ(Names(2), QStringList({e, b}));
    EXPECT_EQ(window.CutRow(), nullptr);
    EXPECT_TRUE(Thumb(0, 1)->isEnabled());
    EXPECT_FALSE(Thumb(2, 1)->pixmap().isNull());
    ASSERT_TRUE(WaitForPreviews());
    EXPECT_EQ(Computed(), (std::vector<int>{2, 1, 2}));

    // The only photo of a series pasted away: the emptied series leaves the run.
    cut(0, 0);
    rows[1]->m_pPasteAction->trigger();
    EXPECT_EQ(Names(1), QStringList({c, d, a}));
    EXPECT_FALSE(rows[0]->isEnabled());
    EXPECT_FALSE(window.Scanner()->Series()[0]->checked);
    ASSERT_TRUE(WaitForPreviews());

    // A full series refuses the photo: it stays where it was, and the cut is over.
    cut(2, 1);
    rows[1]->m_pPasteAction->trigger();
    EXPECT_EQ(Names(1), QStringList({c, d, a}));
    EXPECT_EQ(Names(2), QStringList({e, b}));
    EXPECT_EQ(window.CutRow(), nullptr);
    EXPECT_TRUE(Thumb(2, 1)->isEnabled());
    // A paste with nothing cut does nothing.
    rows[2]->m_pPasteAction->trigger();
    EXPECT_EQ(Names(2), QStringList({e, b}));
}

TEST_F(BatchSeriesRowTest, APhotoMovesIntoASeriesOfItsOwnOrIsRemoved)
{
    Scan(0, 2, 3);
    const QStringList first0 = Names(0), second0 = Names(1);
    ASSERT_EQ(first0.size(), 2);
    ASSERT_EQ(second0.size(), 2);
    HDRBatchExposureWidget* first = window.SeriesWidget(0);
    ASSERT_TRUE(Hover(Thumb(0, 1)));
    OpenMenu(first, Thumb(0, 1));
    first->m_pNewSeriesAction->trigger();
    ASSERT_EQ(window.SeriesRows().size(), 4);
    EXPECT_EQ(Names(0), QStringList({first0[0]}));
    EXPECT_EQ(Names(3), QStringList({first0[1]}));
    EXPECT_EQ(window.SeriesWidget(3)->title(), QString(first0[1]).replace(".", "_"));
    EXPECT_TRUE(window.SeriesWidget(3)->isChecked());
    ASSERT_TRUE(WaitForPreviews());
    // Only the new series was computed.
    EXPECT_EQ(Computed(), (std::vector<int>{1, 1, 1, 1}));

    // Removing one of two photos recomputes the series; removing the last takes it out, computing nothing.
    HDRBatchExposureWidget* second = window.SeriesWidget(1);
    ASSERT_TRUE(Hover(Thumb(1, 0)));
    OpenMenu(second, Thumb(1, 0));
    second->m_pRemoveImageAction->trigger();
    EXPECT_EQ(Names(1), QStringList({second0[1]}));
    ASSERT_TRUE(WaitForPreviews());
    EXPECT_EQ(Computed(), (std::vector<int>{1, 2, 1, 1}));
    ASSERT_TRUE(Hover(Thumb(1, 0)));
    OpenMenu(second, Thumb(1, 0));
    second->m_pRemoveImageAction->trigger();
    EXPECT_TRUE(Names(1).isEmpty());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(window.PreviewsReady());
    EXPECT_EQ(Computed(), (std::vector<int>{1, 2, 1, 1}));
    // No source file was touched by any of it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5);
}

} // namespace
