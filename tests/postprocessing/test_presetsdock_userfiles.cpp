// The user's own presets with real files: the numbering of new files, duplicating
// through a tile's copy button, deleting through its delete button (the tile goes
// only after its click has returned), reordering by exchanging file contents, and
// the favourites filter refreshed when a tile's mark changes.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/presetfiles.h"
#include "support/engine_start.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using presettest::WritePreset;

namespace {

// Presses the buttons of a library built over temporary system and user folders, then checks both
// the ini files on disk and the tiles, selection and category buttons in memory. A test writes its
// preset files before calling Make, since the dock builds its tiles from the files it finds;
// system presets come ahead of the user's. Make also records in applied_ each tile the dock
// announces for processing, which shows what was applied and in which order. Name dialogs and
// confirmations are answered by scripted members, so a click runs to its end unattended.
class UserPresetFiles : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    // The buffer is released through a static call and belongs to no single preset, so it is
    // dropped after each test rather than left for the next one.
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    QString Sys(const QString& name) const { return host_.system + name; }
    QString User(const QString& name) const { return host_.user + name; }
    // The number is padded to at least six digits: 5 gives noctaropp_vu_000005.ini, while 1000000
    // keeps all its seven digits.
    static QString UserName(int n) { return QString::asprintf("noctaropp_vu_%06d.ini", n); }

    std::unique_ptr<HDRPresetsDockWidget> Make()
    {
        auto dock = presettest::MakeDock();
        // The cast picks one overload of updatePostProcessing. The connection is made after the
        // dock is built, so anything applied during construction is not recorded. The lambda holds
        // this, so the dock must not outlive the fixture.
        QObject::connect(dock.get(),
                         static_cast<void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*)>(
                             &HDRPresetsDockWidget::updatePostProcessing),
                         [this](CPostProcessing*, HDRPresetGroupBox* t) { applied_.push_back(t); });
        return dock;
    }
    static QSettings Ini(const QString& path) { return QSettings(path, QSettings::IniFormat); }
    // A file that cannot be opened reads as empty, so comparing two results proves something only
    // if the file was there.
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The deferred deletions of the event loop's next pass.
    static void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    presettest::ScriptedHost host_;
    presettest::ScriptedConfirmations confirm_;
    pipelinetest::ServiceScope services_;
    // These pointers are not owned and may outlive their tiles, so compare them but do not
    // dereference them.
    std::vector<HDRPresetGroupBox*> applied_;
};

// The next number is one above the highest valid number present, and gaps are not filled: 0, 1 and
// 5 give 6. A folder with a preset's name counts too, so 3 and a folder 4 give 5. Names with a
// sign, a space or letters are ignored.
TEST_F(UserPresetFiles, NumberingTable)
{
    struct Case {
        std::vector<const char*> present;  // names in the user folder ("/" at the end: a folder)
        const char* next;
    };
    const Case cases[] = {
        {{}, "noctaropp_vu_000000.ini"},
        {{"noctaropp_vu_000000.ini", "noctaropp_vu_000001.ini", "noctaropp_vu_000005.ini"}, "noctaropp_vu_000006.ini"},
        // The name that is no number sorts last; it must not make the next number 1.
        {{"noctaropp_vu_000000.ini", "noctaropp_vu_000001.ini", "noctaropp_vu_abc.ini"}, "noctaropp_vu_000002.ini"},
        {{"noctaropp_vu_abc.ini"}, "noctaropp_vu_000000.ini"},
        {{"noctaropp_vu_000003.ini", "noctaropp_vu_000004.ini/"}, "noctaropp_vu_000005.ini"},
        {{"noctaropp_vu_000000.ini", "noctaropp_vu_1000000.ini"}, "noctaropp_vu_1000001.ini"},
        {{"noctaropp_vu_-5.ini", "noctaropp_vu_ 7.ini", "noctaropp_vu_000002.ini"}, "noctaropp_vu_000003.ini"},
    };
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    // One dock serves all cases while the folder changes beneath it, so the number must come from
    // the disk at each call and not from a remembered count.
    auto dock = Make();
    for (const Case& c : cases) {
        QDir(host_.user).removeRecursively();
        QDir().mkpath(host_.user);
        for (const char* name : c.present) {
            const QString n = QString::fromLatin1(name);
            if (n.endsWith('/'))
                QDir().mkpath(User(n));
            else
                WritePreset(User(n), n, "user");
        }
        EXPECT_EQ(dock->UserFiles()->createNewPresetFilePath(), User(c.next)) << c.next;
        EXPECT_EQ(QDir(host_.user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), int(c.present.size()))
            << "nothing is created";
    }
}

struct DuplicateCase {
    int checked;   // the category button checked before
    // A new user preset is visible under button 0 (all) and button 1 (user), so these stay
    // checked. Under button 2 (percent) it would be hidden, so the view has to change to 1.
    int expected;  // the one checked after
};

class DuplicateFromCategory : public UserPresetFiles, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateFromCategory, CopyButtonMakesTheNextNumberedUserPresetAppliedLast)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "ISO 50", "percent", "Tag", 1000);
    WritePreset(Sys("noctaropp_v2_b.ini"), "ISO 100", "percent", "Tag", 2000);
    // The highest user number is 4, so the copy must become 5 although 0 to 3 are free.
    WritePreset(User(UserName(4)), "Alt", "user", QString(), 3000);
    const QByteArray source = Bytes(Sys("noctaropp_v2_b.ini"));
    auto dock = Make();
    dock->SelectFilterButton(GetParam().checked);
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(1);
    host_.answers = {QString("Mein Preset")};
    // Selecting the category may already have applied a tile; clearing here leaves only what the
    // click causes.
    applied_.clear();
    // The stamp counts whole seconds, so it is bracketed by the times before and after the click,
    // with equality allowed at both ends.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QTest::mouseClick(tile->CopyButton(), Qt::LeftButton);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const QString copy = User(UserName(5));
    ASSERT_TRUE(QFile::exists(copy));
    QSettings ini(copy, QSettings::IniFormat);
    EXPECT_EQ(ini.value("DisplayName").toString(), "Mein Preset");
    EXPECT_EQ(ini.value("Category").toString(), "user");
    EXPECT_GE(ini.value("TimeStamp").toLongLong(), before);
    EXPECT_LE(ini.value("TimeStamp").toLongLong(), after);
    EXPECT_EQ(ini.value("SearchTag").toString(), "Tag");
    // Only the copy is stamped; the source is untouched on disk and in memory.
    EXPECT_EQ(Bytes(Sys("noctaropp_v2_b.ini")), source);
    EXPECT_EQ(tile->PostProcessing()->m_uiTimeStamp, 2000u);
    EXPECT_FALSE(QFile::exists(User("temp.ini")));

    ASSERT_EQ(dock->PresetGroupBoxes().size(), 4);
    HDRPresetGroupBox* created = dock->PresetGroupBoxes().last();
    EXPECT_EQ(created->PostProcessing()->m_sSettingsPath, copy);
    EXPECT_TRUE(created->m_bUserPreset);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), created);
    // This must stop the test when nothing was applied, because back() on an empty vector is
    // undefined.
    ASSERT_FALSE(applied_.empty());
    EXPECT_EQ(applied_.back(), created);
    EXPECT_EQ(std::count(applied_.begin(), applied_.end(), created), 1) << "applied once, nothing else first";
    for (int i = 0; i < dock->Filter()->CategoryButtonCount(); ++i)
        EXPECT_EQ(dock->IsFilterButtonChecked(i), i == GetParam().expected) << i;
    EXPECT_TRUE(created->m_bVisible);
}

INSTANTIATE_TEST_SUITE_P(Categories, DuplicateFromCategory,
                         ::testing::Values(DuplicateCase{0, 0}, DuplicateCase{1, 1}, DuplicateCase{2, 1}));

TEST_F(UserPresetFiles, CancelledNameDialogWritesNothing)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    auto dock = Make();
    // An empty optional stands for a cancelled dialog.
    host_.answers = {std::nullopt};
    QTest::mouseClick(dock->GetPresetGroupBox(0)->CopyButton(), Qt::LeftButton);
    EXPECT_TRUE(QDir(host_.user).isEmpty());
    EXPECT_EQ(dock->PresetGroupBoxes().size(), 1);
}

TEST_F(UserPresetFiles, ADuplicateThatCannotBeWrittenIsReportedAndAddsNoTile)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    auto dock = Make();
    QDir(host_.user).removeRecursively();
    // The dock is built while the folder still exists. A plain file then takes the folder's name,
    // so no path below it can be created, whatever rights the test runs with. The temporary QFile
    // closes at the end of the statement.
    ASSERT_TRUE(QFile(host_.root.path() + "/user").open(QIODevice::WriteOnly));  // a file where the folder was
    host_.answers = {QString("Copy")};
    QTest::mouseClick(dock->GetPresetGroupBox(0)->CopyButton(), Qt::LeftButton);
    EXPECT_EQ(dock->PresetGroupBoxes().size(), 1);
    ASSERT_EQ(host_.informed.size(), 1);
    EXPECT_TRUE(host_.informed[0].warning);
}

TEST_F(UserPresetFiles, DeletingTheOnlyUserPresetUnderUserShowsAll)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(User(UserName(0)), "Mine", "user");
    auto dock = Make();
    dock->SelectFilterButton(1);
    QPointer<HDRPresetGroupBox> tile = dock->GetPresetGroupBox(1);
    // Checking the user category also selects its only tile, so the deletion below hits the
    // selected preset and empties the category at once.
    ASSERT_EQ(dock->GetSelectedPresetGroupBox(), tile.data());
    QTest::mouseClick(tile->DeleteButton(), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(User(UserName(0))));
    EXPECT_EQ(dock->PresetGroupBoxes().size(), 1);
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_FALSE(dock->Filter()->CategoryButton(1)->isEnabled());
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(0));
    // The tile outlives its own click and goes with the next deferred deletion.
    EXPECT_FALSE(tile.isNull());
    // Qt handles deleteLater only when a DeferredDelete event is delivered. Sending these events
    // explicitly replaces a running event loop.
    RunDeferredDeletes();
    EXPECT_TRUE(tile.isNull());
}

TEST_F(UserPresetFiles, DeletingTheSelectedPresetSelectsTheFirstVisibleAnotherKeepsTheSelection)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    for (int n : {0, 1, 2})
        WritePreset(User(UserName(n)), QString("Mine %1").arg(n), "user");
    auto dock = Make();
    // Tile 0 is the system preset and tiles 1 to 3 are Mine 0 to Mine 2, so Mine 1 is selected
    // here. Deleting tile 3 leaves it selected; deleting tile 2 removes the selection itself,
    // which moves to tile 0.
    dock->LabelClicked(dock->GetPresetGroupBox(2));
    // With confirmations switched off, the click has to delete without an answer.
    confirm_.enabled = false;
    QTest::mouseClick(dock->GetPresetGroupBox(3)->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox()->title(), "Benutzer Mine 1");
    QTest::mouseClick(dock->GetPresetGroupBox(2)->DeleteButton(), Qt::LeftButton);
    RunDeferredDeletes();
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(0));
    EXPECT_EQ(applied_.back(), dock->GetPresetGroupBox(0));
    // The remaining file keeps its number; deleting others renames nothing.
    EXPECT_EQ(QDir(host_.user).entryList(QDir::Files), QStringList{UserName(0)});
}

TEST_F(UserPresetFiles, AnsweringNoKeepsFileAndTile)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(User(UserName(0)), "Mine", "user");
    auto dock = Make();
    confirm_.yes = false;
    QTest::mouseClick(dock->GetPresetGroupBox(1)->DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(User(UserName(0))));
    EXPECT_EQ(dock->PresetGroupBoxes().size(), 2);
}

TEST_F(UserPresetFiles, MovingExchangesFileContentsAndKeepsStamps)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(User(UserName(3)), "Three", "user", QString(), 333);
    WritePreset(User(UserName(4)), "Four", "user", QString(), 444);
    auto dock = Make();
    HDRPresetGroupBox* four = dock->GetPresetGroupBox(2);
    dock->UserFiles()->movePresetUpClicked(four);
    // The tile moves in the list while the file names stay in place: file 3 now holds Four with
    // stamp 444, and file 4 holds Three with 333.
    EXPECT_EQ(dock->GetPresetGroupBox(1), four);
    EXPECT_EQ(Ini(User(UserName(3))).value("DisplayName").toString(), "Four");
    EXPECT_EQ(Ini(User(UserName(3))).value("TimeStamp").toUInt(), 444u);
    EXPECT_EQ(Ini(User(UserName(4))).value("DisplayName").toString(), "Three");
    EXPECT_EQ(Ini(User(UserName(4))).value("TimeStamp").toUInt(), 333u);
    // The path in memory has to follow the exchange; otherwise a later save of Four would
    // overwrite the file that now holds Three.
    EXPECT_EQ(four->PostProcessing()->m_sSettingsPath, User(UserName(3)));

    // The first of its category does not move up, the last does not move down.
    const QByteArray three = Bytes(User(UserName(3)));
    // Tile 0 stands above this one but belongs to another category, so the move must stop at the
    // category's edge.
    dock->UserFiles()->movePresetUpClicked(four);
    dock->UserFiles()->movePresetDownClicked(dock->GetPresetGroupBox(2));
    dock->UserFiles()->movePresetUpClicked(dock->GetPresetGroupBox(0));
    EXPECT_EQ(dock->GetPresetGroupBox(1), four);
    EXPECT_EQ(Bytes(User(UserName(3))), three);
}

TEST_F(UserPresetFiles, RemovingTheLastFavouriteLeavesTheFavouritesView)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    auto dock = Make();
    // The favourites button is the last one, so its index is taken from the count.
    const int favourites = dock->Filter()->CategoryButtonCount() - 1;
    QTest::mouseClick(dock->GetPresetGroupBox(0)->FavouriteButton(), Qt::LeftButton);
    QTest::mouseClick(dock->GetPresetGroupBox(1)->FavouriteButton(), Qt::LeftButton);
    EXPECT_TRUE(dock->Filter()->CategoryButton(favourites)->isEnabled());
    dock->SelectFilterButton(favourites);
    // One favourite is still left, so the view stays and only hides this tile. Removing the second
    // mark empties the view, which disables its button and falls back to button 0.
    QTest::mouseClick(dock->GetPresetGroupBox(0)->FavouriteButton(), Qt::LeftButton);
    EXPECT_TRUE(dock->IsFilterButtonChecked(favourites));
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->m_bVisible) << "the favourites view is filtered anew";
    EXPECT_TRUE(dock->GetPresetGroupBox(1)->m_bVisible);
    QTest::mouseClick(dock->GetPresetGroupBox(1)->FavouriteButton(), Qt::LeftButton);
    EXPECT_FALSE(dock->Filter()->CategoryButton(favourites)->isEnabled());
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
}

} // namespace
