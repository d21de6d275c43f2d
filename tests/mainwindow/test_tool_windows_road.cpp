// Tool windows reached as the user reaches them in the real main window: the
// camera list from the info menu's action, narrowed to one maker and closed by
// its button, and closed by the program when a new document starts.
#include "mainwindow_fixture.h"

#include "raw/hdrrawformatwindow.h"
#include "widgets/GUI_Controls.h"

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>

namespace {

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
    w->rawformatWindowAct->trigger();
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

} // namespace
