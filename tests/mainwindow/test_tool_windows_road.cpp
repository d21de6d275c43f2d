// Tool windows reached as the user reaches them in the real main window: the
// camera list clicked in the info menu, narrowed to one maker and closed by its
// button, and closed by the program when a new document starts; the benchmark
// clicked in the extras menu, running until its exit button, and closed by a new
// document with its gauge back at rest; the sequence player, which no menu
// offers, opened by the window's own slot on a loaded series of two photos and
// closed and cleared by a new document.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"

#include "batch/benchmarklabel.h"
#include "batch/hdrbenchmarkwindow.h"
#include "model/exposureseries.h"
#include "support/engine_start.h"
#include "tools/sequence/hdrsequenceplayer.h"
#include "raw/hdrrawformatwindow.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

namespace {

// Opens the menu of the menu bar that holds `action` and clicks the entry, as a
// user does; returns false when no menu holds an enabled entry for it.
bool ClickMenuEntry(QMainWindow* window, QAction* action)
{
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !menu->actions().contains(action) || !action->isEnabled())
            continue;
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        if (!QTest::qWaitForWindowExposed(menu))
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return true;
    }
    return false;
}

TEST_F(MainWindowTest, TheCameraListOpensFromItsActionAndClosesByItsButton)
{
    auto w = Make();
    HDRRawformatWindow* list = w->m_pRawformatWindow;
    ASSERT_NE(list, nullptr);
    QString shown, narrowed;
    WhenModal([list, &shown, &narrowed] {
        if (!list->isVisible() || QApplication::activeModalWidget() != list)
            return false;
        shown = list->m_pTextBrowser->toPlainText();
        list->m_pProducerComboBox->setCurrentIndex(int(list->m_listProducers.indexOf("Olympus")) + 2);
        narrowed = list->m_strText;
        // With NOCTARO_SCREENSHOT set the run stores a picture of the list narrowed to one maker.
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
            list->grab().save(QString::fromLocal8Bit(shot));
        list->m_pCloseButton->click();
        return true;
    });
    ASSERT_TRUE(ClickMenuEntry(w.get(), w->rawformatWindowAct));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(shown.contains("Rawformat Title (890)")) << shown.left(200).toStdString();
    EXPECT_TRUE(shown.contains("Canon (116)"));
    EXPECT_TRUE(narrowed.contains("Olympus (66)"));
    EXPECT_FALSE(narrowed.contains("Canon (116)"));
    EXPECT_EQ(list->result(), QDialog::Rejected);

    // The next opening keeps the maker and rebuilds the same text.
    QString again;
    WhenModal([list, &again, &w] {
        if (!list->isVisible() || QApplication::activeModalWidget() != list)
            return false;
        again = list->m_strText;
        // A new document closes the list under program control.
        w->saveProjectAct->setEnabled(false);
        w->newProject();
        return true;
    });
    w->rawformatWindowAct->trigger();
    EXPECT_EQ(again, narrowed);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(MainWindowTest, TheBenchmarkRunsFromTheExtrasMenuUntilItsExitButton)
{
    auto w = Make();
    HDRBenchmarkWindow* bench = w->m_pBenchmarkWindow;
    ASSERT_NE(bench, nullptr);
    // The clock stands still inside stage 1, so every frame after the first counts.
    double now = 0.0;
    bench->SetClock([&now] { return now; });
    QString report;
    WhenModal([bench, &now, &report] {
        if (!bench->isVisible() || QApplication::activeModalWidget() != bench)
            return false;
        now = 1.0;
        if (bench->m_Stages[0].fFrames < 2.0f)
            return false;
        report = bench->m_sText;
        bench->m_pExitButton->click();
        return true;
    });
    ASSERT_TRUE(ClickMenuEntry(w.get(), w->benchmarkAct));
    EXPECT_FALSE(bench->isVisible());
    EXPECT_EQ(bench->m_pTimer, nullptr);
    EXPECT_TRUE(report.contains("<b>Entrauschen</b>")) << report.toStdString();
    EXPECT_FALSE(bench->m_pViewLabel->pixmap().isNull());

    // A new document closes a running benchmark and puts the needle back to rest.
    now = 0.0;
    WhenModal([bench, &w, &now] {
        if (!bench->isVisible() || QApplication::activeModalWidget() != bench)
            return false;
        now = 1.0;
        bench->m_pViewLabel->m_fAngle = 30.0f;
        w->saveProjectAct->setEnabled(false);
        w->newProject();
        return true;
    });
    ASSERT_TRUE(ClickMenuEntry(w.get(), w->benchmarkAct));
    EXPECT_FALSE(bench->isVisible());
    EXPECT_EQ(bench->m_pTimer, nullptr);
    EXPECT_EQ(bench->m_pViewLabel->m_fAngle, -120.0f);
}

// Writes a w x h PNG whose colours lean towards `tint` (0 warm, 1 cool), a photo of the series.
QString WriteTintedPhoto(const QString& path, int w, int h, int tint)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            const int v = 60 + (150 * x) / w;
            row[3 * x + FI_RGBA_RED] = BYTE(tint ? v / 2 : v);
            row[3 * x + FI_RGBA_GREEN] = BYTE(40 + (120 * y) / h);
            row[3 * x + FI_RGBA_BLUE] = BYTE(tint ? v : v / 2);
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
    FreeImage_Unload(b);
    return path;
}

TEST_F(MainWindowTest, TheSequencePlayerPlaysTheWindowsSeriesAndANewProjectClosesAndClearsIt)
{
    testsupport::StartEngineOnce();
    auto w = Make();
    // No menu or tool bar offers the player, and its action stays off.
    ASSERT_NE(w->sequencePlayerAct, nullptr);
    EXPECT_FALSE(w->sequencePlayerAct->isEnabled());
    for (QMenu* menu : w->findChildren<QMenu*>())
        EXPECT_FALSE(menu->actions().contains(w->sequencePlayerAct)) << menu->title().toStdString();
    for (QToolBar* bar : w->findChildren<QToolBar*>())
        EXPECT_FALSE(bar->actions().contains(w->sequencePlayerAct)) << bar->windowTitle().toStdString();

    const QString first = WriteTintedPhoto(Home() + "/warm.png", 320, 240, 0);
    const QString second = WriteTintedPhoto(Home() + "/cool.png", 320, 240, 1);
    delete w->Document().Series();
    w->Document().SetSeries(new CExposureSeries());
    QVector<CExposureSeries::SExposure> files{{first, nullptr, -1.0f}, {second, nullptr, -1.0f}};
    w->Document().Series()->AddSeries(files);
    ASSERT_EQ(w->Document().Series()->m_vecExposures.size(), 2);

    CSequencePlayer* player = w->m_pSequencePlayer;
    ASSERT_NE(player, nullptr);
    double now = 0.0;
    player->SetClock([&now] { return now; });
    unsigned steps = 0;
    bool drawn = false, cleared = false;
    QString name, secondName;
    WhenModal([&] {
        if (!player->isVisible() || QApplication::activeModalWidget() != player)
            return false;
        steps = player->m_SequenceMetric.m_uiSteps;
        drawn = !player->m_pImageLabel->pixmap().isNull() && !player->m_pTimelineLabel->pixmap().isNull();
        QTest::mouseClick(player->m_pModeButtons[1], Qt::LeftButton);
        // Two thirds along the strip, the second photo fades in; hovering names it.
        CSequenceTimelineLabel* strip = player->m_pTimelineLabel;
        const QRectF r = strip->m_rectTimeline;
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(int(r.left() + r.width() * 2 / 3), int(r.center().y())));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(int(r.left() + r.width() * 2 / 3), int(r.center().y())));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), strip->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(strip, &enter);
        now += 60.0; // the next tick draws the picture at the new place
        if (!QTest::qWaitFor([&] { return player->m_dLastTime == now; }, 60000))
            ADD_FAILURE() << "no tick took the clock";
        name = player->m_pImageLabel->FileName();
        secondName = w->Document().Series()->GetFileName(1);
        // With NOCTARO_SCREENSHOT set the run stores a picture of the player.
        if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
            player->grab().save(QString::fromLocal8Bit(shot));
        w->saveProjectAct->setEnabled(false);
        w->newProject();
        cleared = player->m_PlayParam.IsDefault() && player->m_PlayParam.m_fSpeed == 0.0f;
        return true;
    });
    w->DockController().sequencePlayer();
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(steps, 256u);
    EXPECT_TRUE(drawn) << "the photos' buffers and weight maps reach the views";
    EXPECT_EQ(name, secondName);
    EXPECT_TRUE(secondName == "cool.png" || secondName == "warm.png") << secondName.toStdString();
    EXPECT_TRUE(cleared) << "a new project resets the play parameters";
    EXPECT_EQ(player->m_PlayParam.m_ePlayMode, SPlayParam::ePM_PINGPONG);
}

} // namespace
