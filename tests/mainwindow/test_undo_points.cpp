// Undo points through the real main window: set by Ctrl+U and the action, taken
// back by "Undopunkt holen", cleaned up by the entry limit with its question,
// a write that fails, and the removal of the undo folders at close. The free
// space of the volume is pinned through the timeline's seam.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/dockcontroller.h"

#include "mainwindow/documents/historycontroller.h"
#include "mainwindow/documents/undothumbnail.h"
#include "options/hdroptionswindow.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "model/exposureseries.h"

#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"

#include <FreeImage.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QSettings>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

namespace {

// The fixture's disk has room: 1000 of 2000 GB free.
class UndoPoints : public MainWindowTest {
protected:
    // A loaded photo, as the command line hands it over, in a shown and active window.
    std::unique_ptr<HDRMainWindow> Loaded()
    {
        auto w = Make("-rawdevelopment " + WritePhoto(Home() + "/photo.png", 200, 150));
        EXPECT_NE(w->Document().Series(), nullptr);
        g_pOptionsWindow->m_pUndoSafetySpinBox->setValue(1);
        return w;
    }
    QString Undo(HDRMainWindow& w, int i) const { return w.UserFolder() + QString("temp%1").arg(i); }
    static QString IconName(HDRMainWindow& w) { return w.getUndoAct->property("iconName").toString(); }
    static void CtrlU(HDRMainWindow& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_U, Qt::ControlModifier);
    }
};

TEST_F(UndoPoints, SetByShortcutWritesTheFolderAndRaisesTheLevel)
{
    auto w = Loaded();
    ASSERT_TRUE(w->setUndoAct->isEnabled());
    EXPECT_EQ(w->HistoryController().UndoLevel(), -1);
    EXPECT_FALSE(w->getUndoAct->isEnabled());
    const QString project = w->Document().ProjectPath();
    const int saved = Counter(*w, "m_iUndoSaved");

    CtrlU(*w);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 0);
    EXPECT_EQ(IconName(*w), "UndoLaden01");
    EXPECT_TRUE(w->getUndoAct->isEnabled());
    const QString folder = Undo(*w, 0);
    EXPECT_TRUE(QFileInfo(folder + "/undo.noctaro").isFile());
    EXPECT_TRUE(QFileInfo(folder + "/undo.noctarodata").isDir());
    EXPECT_TRUE(QSettings(folder + "/undo.noctaro", QSettings::IniFormat).value("IsActualProjectUndo").toBool());
    EXPECT_EQ(QFileInfo(folder + "/undo.dat").size(), 115200);
    EXPECT_TRUE(QFileInfo(folder + "/undo.png").isFile());
    const QString stamp = QSettings(folder + "/datetime.ini", QSettings::IniFormat).value("datetime").toString();
    EXPECT_TRUE(stamp.contains(" - "));
    // The picture is the timeline size: a third of the screen height wide, 4:3.
    int tw = 0, th = 0;
    Shell::CDockController::GetTimeLineImageSize(&tw, &th);
    FIBITMAP* png = FreeImage_Load(FIF_PNG, QFile::encodeName(folder + "/undo.png").constData(), 0);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(int(FreeImage_GetWidth(png)), tw);
    EXPECT_EQ(int(FreeImage_GetHeight(png)), th);
    FreeImage_Unload(png);
    // The document's own path and the timeline.
    EXPECT_EQ(w->Document().ProjectPath(), project);
    EXPECT_FALSE(w->Document().IsWritingUndo());
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 1);
    EXPECT_EQ(w->m_pTimelineDock->m_iLastIndex, 0);
    EXPECT_TRUE(w->timelineWindowAct->isChecked());
    EXPECT_EQ(Counter(*w, "m_iUndoSaved"), saved + 1);
}

TEST_F(UndoPoints, GetUndoRestoresAndDropsTheNewest)
{
    auto w = Loaded();
    for (int i = 0; i < 3; ++i)
        w->setUndoAct->trigger();
    ASSERT_EQ(w->HistoryController().UndoLevel(), 2);
    EXPECT_EQ(IconName(*w), "UndoLaden03");
    const int loaded = Counter(*w, "m_iUndoLoaded");

    w->getUndoAct->trigger();
    EXPECT_EQ(w->HistoryController().UndoLevel(), 1);
    EXPECT_EQ(IconName(*w), "UndoLaden02");
    EXPECT_TRUE(w->getUndoAct->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(Undo(*w, 2)));
    EXPECT_TRUE(QFileInfo(Undo(*w, 1) + "/undo.noctaro").isFile());
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_EQ(w->m_pTimelineDock->m_iLastIndex, 1);
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_EQ(Counter(*w, "m_iUndoLoaded"), loaded + 1);

    // Restoring an older point from its tile, with no change since, keeps every point.
    w->Document().SetChangeCounter(0);
    w->m_pTimelineDock->m_vLoadButtons[0]->click();
    EXPECT_EQ(w->HistoryController().UndoLevel(), 1);
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 1)));
}

TEST_F(UndoPoints, LevelIcons)
{
    auto w = Make();
    const std::pair<int, const char*> cases[] = {{-5, "UndoLaden"},    {-1, "UndoLaden"},    {0, "UndoLaden01"},
                                                 {1, "UndoLaden02"},   {8, "UndoLaden09"},   {9, "UndoLaden10"},
                                                 {10, "UndoLaden10p"}, {42, "UndoLaden10p"}};
    for (const auto& [level, icon] : cases) {
        w->HistoryController().SetUndoLevel(level);
        EXPECT_EQ(IconName(*w), icon) << level;
        EXPECT_EQ(w->HistoryController().UndoLevel(), std::max(-1, level));
        EXPECT_EQ(w->getUndoAct->isEnabled(), level >= 0) << level;
    }
}

TEST_F(UndoPoints, EntryLimitAsksAndDeletesTheOldest)
{
    auto w = Loaded();
    for (int i = 0; i < 5; ++i)
        w->setUndoAct->trigger();
    ASSERT_EQ(w->HistoryController().UndoLevel(), 4);
    // A mark in the second point shows that it moves down to the first place.
    QFile mark(Undo(*w, 1) + "/mark");
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(1); // "5"
    QSignalSpy checked(w->m_pTimelineDock, &HDRTimelineDockWidget::SigAutoDeleteChecked);

    AnswerNextMessageBox(true);
    w->setUndoAct->trigger();
    ASSERT_EQ(checked.size(), 1);
    EXPECT_EQ(checked[0][0].toInt(), 5);
    EXPECT_EQ(checked[0][1].toDouble(), 1.0);
    EXPECT_EQ(checked[0][2].toInt(), 1);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 4);
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 0) + "/mark"));
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 4) + "/undo.dat"));
    EXPECT_FALSE(QFileInfo::exists(Undo(*w, 5)));
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 5);

    // "Nein" keeps every point, the new one too.
    AnswerNextMessageBox(false);
    w->setUndoAct->trigger();
    EXPECT_EQ(checked.size(), 1);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 5);
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 5)));

    // Entry limit "1" without the question: only the newest stays.
    g_pOptionsWindow->m_pUndoMaxAmount->setCurrentIndex(0);
    {
        // Without the dialog's own warning about switching the questions off.
        const QSignalBlocker quiet(g_pOptionsWindow->m_pSafetyPromptsCheckBox);
        g_pOptionsWindow->m_pSafetyPromptsCheckBox->setChecked(false);
    }
    w->setUndoAct->trigger();
    EXPECT_EQ(checked.size(), 2);
    EXPECT_EQ(checked[1][2].toInt(), 6);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 0);
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 1);
    EXPECT_FALSE(QFileInfo::exists(Undo(*w, 1)));
}

TEST_F(UndoPoints, TimelineTilesDeleteTheirPointAfterTheQuestion)
{
    auto w = Loaded();
    for (int i = 0; i < 3; ++i)
        CtrlU(*w);
    ASSERT_EQ(w->HistoryController().UndoLevel(), 2);
    HDRTimelineDockWidget* dock = w->m_pTimelineDock;
    ASSERT_TRUE(dock->isVisible());
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 3 Undo-Einträge - ")) << dock->windowTitle().toStdString();
    EXPECT_TRUE(dock->windowTitle().endsWith("(1000.00 GB verfügbar)")) << dock->windowTitle().toStdString();
    // With NOCTARO_SCREENSHOT set the run stores a picture of the dock with its three tiles.
    if (const QByteArray shot = qgetenv("NOCTARO_SCREENSHOT"); !shot.isEmpty())
        dock->grab().save(QString::fromLocal8Bit(shot));
    QFile mark(Undo(*w, 2) + "/mark");
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    mark.close();

    // "Nein" keeps the point.
    AnswerNextMessageBox(false);
    QTest::mouseClick(dock->m_vDeleteButtons[1], Qt::LeftButton);
    EXPECT_EQ(dock->GetEntryAmount(), 3);
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 2)));

    AnswerNextMessageBox(true);
    QTest::mouseClick(dock->m_vDeleteButtons[1], Qt::LeftButton);
    EXPECT_EQ(dock->GetEntryAmount(), 2);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 1);
    EXPECT_EQ(IconName(*w), "UndoLaden02");
    EXPECT_TRUE(QFileInfo::exists(Undo(*w, 1) + "/mark")) << "the newest point moved down";
    EXPECT_FALSE(QFileInfo::exists(Undo(*w, 2)));
    EXPECT_TRUE(dock->m_vToolTips[1].contains(Undo(*w, 1) + "/undo.png"));
    EXPECT_TRUE(dock->windowTitle().startsWith("Timeline Window - 2 Undo-Einträge - "));
}

TEST_F(UndoPoints, FailedWriteRollsBack)
{
    auto w = Loaded();
    w->setUndoAct->trigger();
    ASSERT_EQ(w->HistoryController().UndoLevel(), 0);
    // A file where the next undo folder would go: the point cannot be written.
    QFile blocker(Undo(*w, 1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const int saved = Counter(*w, "m_iUndoSaved");
    w->setUndoAct->trigger();
    EXPECT_EQ(w->HistoryController().UndoLevel(), 0);
    EXPECT_EQ(IconName(*w), "UndoLaden01");
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 1);
    EXPECT_EQ(Counter(*w, "m_iUndoSaved"), saved);
    EXPECT_TRUE(QFileInfo(Undo(*w, 0) + "/undo.noctaro").isFile());
}

TEST_F(UndoPoints, ClearUndoRemovesOnlyUndoFolders)
{
    auto w = Loaded();
    w->setUndoAct->trigger();
    const QString user = w->UserFolder();
    for (const char* name : {"temp12", "templates", "mytemp3", "temp4x", ".temp7"})
        ASSERT_TRUE(QDir().mkpath(user + name));
    QFile file(user + "temp99");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    w->HistoryController().ClearUndo();
    for (const char* gone : {"temp0", "temp12"})
        EXPECT_FALSE(QFileInfo::exists(user + gone)) << gone;
    for (const char* kept : {"templates", "mytemp3", "temp4x", ".temp7", "temp99"})
        EXPECT_TRUE(QFileInfo::exists(user + kept)) << kept;
    EXPECT_EQ(w->m_pTimelineDock->GetEntryAmount(), 0);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 0);
}

// A project saved with its timeline and opened again shows every undo point in
// the timeline: its time stamp as the title and its thumbnail as the picture,
// read from the project although the per-user undo folders were cleared.
TEST_F(UndoPoints, ReopenedProjectShowsItsTimeline)
{
    auto w = Loaded();
    const int saveTimeline = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(1);
    for (int i = 0; i < 2; ++i)
        w->setUndoAct->trigger();
    ASSERT_EQ(w->m_pTimelineDock->GetEntryAmount(), 2);
    QStringList stamps;
    QList<QImage> pictures;
    for (int i = 0; i < 2; ++i) {
        // Each stamp is made unique, so a tile with the wrong folder's title shows.
        QSettings(Undo(*w, i) + "/datetime.ini", QSettings::IniFormat).setValue("datetime", QString("point %1").arg(i));
        stamps << QString("point %1").arg(i);
        pictures << w->m_pTimelineDock->m_vLabels[i]->pixmap().toImage();
        ASSERT_FALSE(pictures.last().isNull());
    }
    const QString project = Home() + "/timeline.noctaro";
    ASSERT_TRUE(w->SaveProjectFromFilePath(project));
    MP_UI_SetSaveTimeLineMode(saveTimeline);

    w->HistoryController().ClearUndo();
    ASSERT_TRUE(w->newProject());
    ASSERT_EQ(w->m_pTimelineDock->GetEntryAmount(), 0);
    w->DocumentController().OpenProject(project);
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_EQ(w->HistoryController().UndoLevel(), 1);
    ASSERT_EQ(w->m_pTimelineDock->GetEntryAmount(), 2);
    EXPECT_EQ(w->m_pTimelineDock->m_iLastIndex, 1);
    EXPECT_TRUE(w->timelineWindowAct->isChecked());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w->m_pTimelineDock->m_vGroupBoxes[i]->title(), stamps[i]) << i;
        EXPECT_EQ(w->m_pTimelineDock->m_vLabels[i]->pixmap().toImage(), pictures[i]) << i;
        EXPECT_TRUE(QFileInfo(Undo(*w, i) + "/undo.noctaro").isFile()) << i;
    }
    // The newest point is the selected one, and its tile loads it back.
    EXPECT_TRUE(w->getUndoAct->isEnabled());
}

TEST(UndoRules, ThumbnailFit)
{
    struct Case {
        int w, h, tw, th;
        QSize expected;
    };
    const Case cases[] = {
        {6000, 4000, 640, 480, {640, 427}}, {4000, 6000, 640, 480, {320, 480}}, {200, 150, 640, 480, {200, 150}},
        {640, 480, 640, 480, {640, 480}},   {0, 0, 640, 480, {640, 480}},       {100000, 1, 640, 480, {640, 1}},
        {5, 5, 0, 0, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Documents::FitThumbnail(c.w, c.h, c.tw, c.th), c.expected) << c.w << "x" << c.h;
}

TEST(UndoRules, AutoDeleteAmount)
{
    struct Case {
        double u, f;
        int e, k;
        double m;
        int expected;
    };
    const Case cases[] = {
        {2.0, 18.0, 3, 50, 20.0, 4},  // short of space: (20 - 18) / (2 / 4)
        {0.1, 500.0, 5, 5, 20.0, 1},  // entry limit 5 with six points
        {0.1, 500.0, 4, 5, 20.0, -1}, // within the limit
        {0.1, 500.0, 0, 1, 20.0, -1}, // one point always stays
        {0.0, 500.0, 3, 1, 20.0, -1}, // nothing used
        {0.1, 0.0, 3, 1, 20.0, -1},   // free space unknown
        {0.1, 10.0, 0, 1, 20.0, -1},  // short of space with one point
        {4.0, 10.0, 3, 1, 11.0, 3},   // the limit outweighs the space
        {0.4, 10.0, 3, 1, 11.0, 10},  // the space outweighs the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::AutoDeleteAmount(c.u, c.f, c.e, c.k, c.m), c.expected)
            << c.u << " " << c.f << " " << c.e << " " << c.k << " " << c.m;
}

} // namespace
