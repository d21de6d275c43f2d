// The batch dialog in the real main window: the folder each folder dialog
// starts in and whether the choice is remembered ("lastDialogPath"), with and
// without the options' fixed folders; the browser's start folder; and the
// style sheets its showing takes, with the interface style's codes replaced.
#include "mainwindow/mainwindow_fixture.h"

#include "batch/hdrbatchwindow.h"
#include "options/hdroptionswindow.h"
#include "support/engine_start.h"
#include "support/filedialog.h"
#include "widgets/GUI_Controls.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every place a start folder can come from has its own temporary folder here, so a compared path
// tells which rule won. If two of them shared a folder, a wrong choice could pass unnoticed.
class BatchDialogFolders : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        testsupport::StartEngineOnce();
        for (QTemporaryDir* d : {&remembered, &fixed, &field, &chosen, &single, &dropped})
            ASSERT_TRUE(d->isValid());
    }
    // Sets a fixed folder through the options window's own line edit; an empty QString takes it
    // away. g_pOptionsWindow is used unchecked, so call this only after Make() and the test's
    // check that the window exists.
    static void SetFixed(HDROptionsWindow::EPaths path, const QString& folder)
    {
        g_pOptionsWindow->m_pPathLineEdit[path]->setText(folder);
    }
    // Runs `open` (which opens a folder dialog) and answers it with `answer`;
    // gives back the folder the dialog started in.
    QString Answer(const std::function<void()>& open, const QString& answer)
    {
        QString start;
        // The poll has to be registered before open() runs, because the dialog is answered while
        // that call is still under way. Returning false means the dialog is not there yet.
        WhenModal([&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return false;
            // The poll can meet the same dialog more than once, and typing the answer may move its
            // directory, so only the first sighting counts as the start folder.
            if (start.isEmpty())
                start = dialog->directory().absolutePath();
            return testsupport::TypeIntoFileDialog(dialog, answer);
        });
        open();
        // The poll holds references to locals of this function, so it must be gone before the
        // return. If no dialog ever appeared, start is still empty and the caller's comparison
        // fails.
        polls_.Clear();
        return start;
    }
    QTemporaryDir remembered, fixed, field, chosen, single, dropped;
};

TEST_F(BatchDialogFolders, TheFolderDialogsStartAndRememberAsTheOptionsFixedFoldersSay)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(g_pOptionsWindow, nullptr);
    batch->setWindowMode(0);
    batch->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(batch));

    enum EStart { eRemembered, eFixed, eField };
    // The eight rows are every combination of the three flags. A path in the field wins over the
    // fixed folder, and the fixed folder wins over the remembered one. Remembering depends on the
    // fixed folder alone: in the row true, false, true the dialog starts in the field's folder,
    // yet the chosen folder is still remembered.
    const struct Case {
        bool source; // the source's "..." (options' series folder), else the target's (results folder)
        bool fixedSet;
        bool fieldSet;
        EStart start;
        bool remembers;
    } cases[] = {
        {true, false, false, eRemembered, true}, {true, true, false, eFixed, false},
        {true, true, true, eField, false},       {true, false, true, eField, true},
        {false, false, false, eRemembered, true}, {false, true, false, eFixed, false},
        {false, true, true, eField, false},      {false, false, true, eField, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.source ? "source" : "target") << " fixed " << c.fixedSet << " field "
                                        << c.fieldSet);
        // Each pass puts the memory back, because a row that remembers leaves the chosen folder in
        // it and the next row would start from there.
        w.Document().pathToFolderSettings(remembered.path(), QStringLiteral("lastDialogPath"), false);
        // Only the option belonging to the tested side gets the fixed folder; the other is
        // emptied. A dialog that read the wrong option would start in the remembered folder and
        // fail its row.
        SetFixed(HDROptionsWindow::ePATH_SERIES, c.source && c.fixedSet ? fixed.path() : QString());
        SetFixed(HDROptionsWindow::ePATH_RESULTS, !c.source && c.fixedSet ? fixed.path() : QString());
        GUI::QLineEditExt* edit = c.source ? batch->m_pSourcePathEdit : batch->m_pTargetPathEdit;
        edit->setText(c.fieldSet ? field.path() : QString());
        const QString start = Answer([&] { c.source ? batch->selectSource() : batch->selectTarget(); }, chosen.path());
        const QString expected = c.start == eRemembered ? remembered.path() : c.start == eFixed ? fixed.path()
                                                                                                : field.path();
        EXPECT_EQ(start, expected);
        EXPECT_EQ(edit->text(), chosen.path());
        EXPECT_EQ(w.Document().pathfromFolderSettings(QStringLiteral("lastDialogPath")),
                  c.remembers ? chosen.path() : remembered.path());
        edit->clear();
    }
    // A cancelled dialog changes neither the field nor the memory.
    w.Document().pathToFolderSettings(remembered.path(), QStringLiteral("lastDialogPath"), false);
    // Without a fixed folder an accepted dialog would overwrite the memory, so finding it
    // unchanged below really shows the effect of cancelling.
    SetFixed(HDROptionsWindow::ePATH_RESULTS, QString());
    batch->m_pTargetPathEdit->setText(field.path());
    WhenModal([] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog)
            dialog->reject();
        return dialog != nullptr;
    });
    batch->selectTarget();
    polls_.Clear();
    EXPECT_EQ(batch->m_pTargetPathEdit->text(), field.path());
    EXPECT_EQ(w.Document().pathfromFolderSettings(QStringLiteral("lastDialogPath")), remembered.path());
    batch->reject();
}

TEST_F(BatchDialogFolders, TheBrowserStartsInTheFolderTheOptionsAndTheDropSay)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    ASSERT_NE(g_pOptionsWindow, nullptr);
    enum EStart { eNone, eRemembered, eSingle, eDropped };
    // A dropped folder wins over everything, even with automatic loading off. Otherwise the field
    // is filled only with automatic loading on and mode 1: from the memory when no series folder
    // is fixed, else from the single photos' folder, or not at all if that one is unset.
    const struct Case {
        bool autoLoad;
        int mode;
        bool seriesSet, singleSet, drop;
        EStart start;
    } cases[] = {
        {true, 1, false, false, false, eRemembered},
        // A fixed series folder sends the browser to the fixed folder of single photos.
        {true, 1, true, true, false, eSingle},
        {true, 1, true, false, false, eNone},
        {true, 1, false, true, false, eRemembered},
        {false, 1, true, true, false, eNone},
        {true, 0, false, false, false, eNone},
        {false, 1, false, false, true, eDropped},
        {true, 1, true, true, true, eDropped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto " << c.autoLoad << " mode " << c.mode << " series " << c.seriesSet
                                        << " single " << c.singleSet << " drop " << c.drop);
        w.Document().pathToFolderSettings(remembered.path(), QStringLiteral("lastDialogPath"), false);
        g_pOptionsWindow->m_pBatchAutoLoadCheckBox->setChecked(c.autoLoad);
        SetFixed(HDROptionsWindow::ePATH_SERIES, c.seriesSet ? fixed.path() : QString());
        SetFixed(HDROptionsWindow::ePATH_SINGLE, c.singleSet ? single.path() : QString());
        // Keep the rows with a drop at the end of the table: the loop never takes a dropped folder
        // back, so a later row without one could still be affected by it.
        if (c.drop)
            batch->setDragDropFolder(dropped.path());
        batch->setWindowMode(c.mode);
        batch->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(batch));
        const QString expected = c.start == eRemembered ? remembered.path()
                                 : c.start == eSingle   ? single.path()
                                 : c.start == eDropped  ? dropped.path()
                                                        : QString();
        // An expected empty field also shows that an old path goes away: the second row leaves the
        // single folder in the field, and the third must find it empty after the next showing.
        EXPECT_EQ(batch->m_pSourcePathEdit->text(), expected);
        // Closing the dialog makes the next pass a new showing, which is when the start folder is
        // expected to be filled in.
        batch->reject();
    }
}

TEST_F(BatchDialogFolders, ShownTheDialogAndItsHoverPreviewTakeTheStylesColours)
{
    auto window = Make();
    HDRMainWindow& w = *window;
    w.show();
    HDRBatchWindow* batch = w.m_pBatchWindow;
    batch->setWindowMode(1);
    batch->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(batch));
    const QString dialog = QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }");
    const QString hover =
        QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; border-radius: 0px; }");
    const QRegularExpression colour(QStringLiteral("#[0-9a-f]{6};"));
    // The expected sheets come from the same replacing function, so a code that function left in
    // place would be on both sides and still compare equal. The loop below therefore looks at the
    // text itself: no code left, and a six-digit lowercase hex colour present.
    EXPECT_EQ(batch->styleSheet(), w.ReplaceStyleSheetCodes(dialog, 0x7fffffff));
    EXPECT_EQ(batch->HoverPreviewLabel()->styleSheet(), w.ReplaceStyleSheetCodes(hover, 0x7fffffff));
    for (const QString& sheet : {batch->styleSheet(), batch->HoverPreviewLabel()->styleSheet()}) {
        EXPECT_FALSE(sheet.contains("STYLE_")) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(colour)) << sheet.toStdString();
    }
    // The fixed parts of both templates must survive the replacement, with a colour sign where the
    // code stood.
    EXPECT_TRUE(batch->styleSheet().startsWith(".QScrollArea { background-color: #"));
    EXPECT_TRUE(batch->HoverPreviewLabel()->styleSheet().contains("border: 2px outset; border-color: #"));
    batch->reject();
}

} // namespace
