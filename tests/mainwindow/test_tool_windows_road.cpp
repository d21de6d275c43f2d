// Tool windows reached as the user reaches them in the real main window: the
// camera list clicked in the info menu, narrowed to one maker and closed by its
// button, and closed by the program when a new document starts; the benchmark
// clicked in the extras menu, running until its exit button, and closed by a new
// document with its gauge back at rest.
#include "mainwindow_fixture.h"

#include "batch/benchmarklabel.h"
#include "batch/hdrbenchmarkwindow.h"
#include "raw/hdrrawformatwindow.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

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

} // namespace
