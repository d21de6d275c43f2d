// The undo-point timeline on its own: real undo folders "temp<i>" in a temporary
// per-user folder, a host that writes down what the dock asks of it and a disk
// whose free space the test sets. Title, deletion with renumbering, disk use,
// loading, the safety question, failed steps on disk and the automatic clean-up.
#include "app/options.h"
#include "tools/timeline/hdrtimelinedockwidget.h"
#include "tools/timeline/timelinehost.h"
#include "views/hdrexposurelabel.h"
#include "widgets/hdrdialogs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Only the calls that ask the host to do something are written to the log, in the order they
// arrive; the plain getters leave no trace. A test can therefore compare the whole sequence, and
// an extra or misplaced request fails it.
class CRecordingHost : public ITimelineHost {
public:
    explicit CRecordingHost(const QString& folder) : m_strFolder(folder) {}
    QString UserFolder() const override { return m_strFolder; }
    int ChangeCounter() const override { return changes; }
    void SaveUndo() override { calls << "save"; }
    void RestoreTimeline(int index) override { calls << QString("restore %1").arg(index); }
    // The path is logged relative to the user folder, so expectations read "remove temp2" wherever
    // the temporary directory lies. With `removable` off it still returns true but leaves the
    // folder in place: success is reported and only a look at the disk shows otherwise.
    bool RemoveDir(const QString& path) override
    {
        calls << "remove " + QDir(m_strFolder).relativeFilePath(path);
        return !removable || QDir(path).removeRecursively();
    }
    int UndoLevel() const override { return level; }
    // Any negative level becomes -1, the value for no undo point, and the clamped value is what
    // gets logged.
    void SetUndoLevel(int l) override
    {
        level = l < 0 ? -1 : l;
        calls << QString("level %1").arg(level);
    }
    void SetTimelineVisibleByEntryAmount() override { calls << "visibility"; }
    QSize TimelineImageSize() const override { return QSize(640, 480); }
    QRect WindowGeometry() const override { return QRect(0, 0, 1280, 1024); }

    QStringList calls;
    int changes = 0;
    int level = -1;
    bool removable = true;

private:
    QString m_strFolder;
};

// A volume of `capacity` GB that the undo folders below `root` fill.
struct SFakeDisk {
    // In units of 2^30 bytes. The state is static because the dock gets Query as a plain function
    // pointer without an object; SetUp resets it, as it outlives a single test.
    static inline double capacity = 1000.0;
    static inline bool fails = false;
    static inline QString root;
    // Counted afresh from the files on each call, so removing an undo folder raises the free space
    // at once. Sizes are logical ones: a sparse file of 64 MB counts as 64 MB although it hardly
    // takes any real space.
    static qint64 UsedBytes()
    {
        qint64 bytes = 0;
        for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            bytes += it.nextFileInfo().size();
        return bytes;
    }
    // A failing query is signalled by -1 in both values.
    static void Query(const char*, double* total, double* free)
    {
        *total = fails ? -1.0 : capacity;
        *free = fails ? -1.0 : capacity - double(UsedBytes()) / double(1 << 30);
    }
};

constexpr qint64 kMB = 1 << 20;

class TimelineDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        SFakeDisk::root = m_Dir.path();
        SFakeDisk::capacity = 1000.0;
        SFakeDisk::fails = false;
        // Replaced before the dock is built, so that whatever the dock asks from its first moment
        // is answered by SFakeDisk and not by the real volume.
        HDRTimelineDockWidget::s_DiskQuery = &SFakeDisk::Query;
        m_pHost = std::make_unique<CRecordingHost>(m_Dir.path() + "/");
        m_pDock = std::make_unique<HDRTimelineDockWidget>("Timeline Window", nullptr, Qt::WindowFlags());
        m_pDock->SetHost(m_pHost.get());
    }
    // The dock holds a raw pointer to the host, so it goes first while the host still lives. The
    // disk query and the settings source are global and would otherwise leak into the next test.
    void TearDown() override
    {
        m_pDock.reset();
        HDRTimelineDockWidget::s_DiskQuery = nullptr;
        COptions::getInstance()->SetProgramSettingsSource({});
    }
    // Undo points 0 .. n-1 as the undo code leaves them: a folder holding a sparse
    // file of `bytes` and a mark naming the point, and a tile with a thumbnail each.
    void AddPoints(int n, qint64 bytes = kMB)
    {
        std::vector<unsigned short> thumbnail(16 * 12 * 3, 0x8000);
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(QDir().mkpath(Folder(i)));
            QFile data(Folder(i) + "/undo.noctaro");
            ASSERT_TRUE(data.open(QIODevice::WriteOnly));
            // One byte short, because the mark beside it adds one digit: with the default size
            // 1048575 + 1 bytes make exactly 1 MB per folder. This holds for up to ten points,
            // whose numbers have a single digit.
            ASSERT_TRUE(data.resize(bytes - 1));
            data.close();
            QFile mark(Folder(i) + "/m");
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            mark.write(QByteArray::number(i));
            // The level names the point being added before the dock hears of it. It is set
            // directly, since SetUndoLevel would log a call.
            m_pHost->level = i;
            m_pDock->AddItem(thumbnail.data(), 16, 12, i, QString("point %1").arg(i), i == n - 1);
        }
        // Drops what adding the tiles logged, so a test sees only the calls of its own action.
        m_pHost->calls.clear();
    }
    QString Folder(int i) const { return m_Dir.path() + QString("/temp%1").arg(i); }
    // The mark moves with its folder, so it tells which original point now stands at place i; "-"
    // means there is none.
    QByteArray Mark(int i) const
    {
        QFile mark(Folder(i) + "/m");
        return mark.open(QIODevice::ReadOnly) ? mark.readAll() : QByteArray("-");
    }
    // Stops at the first missing number. With temp0, temp1 and temp4 on disk it lists two marks,
    // so a gap shows up as a shortened list.
    QStringList Marks() const
    {
        QStringList marks;
        for (int i = 0; QFileInfo::exists(Folder(i)); ++i)
            marks << Mark(i);
        return marks;
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (QGroupBox* box : m_pDock->m_vGroupBoxes)
            titles << box->title();
        return titles;
    }
    // Each tile's tooltip names the picture of the folder with its own number.
    void ExpectToolTipsFollowTheFolders() const
    {
        // Guards the indexing below. A failed ASSERT leaves only this helper, not the calling
        // test.
        ASSERT_EQ(m_pDock->m_vToolTips.size(), m_pDock->GetEntryAmount());
        for (int j = 0; j < m_pDock->GetEntryAmount(); ++j) {
            const QString expected = "<H3>" + m_pDock->m_vGroupBoxes[j]->title() + "<br/></H3><img src = '" +
                                     Folder(j) + "/undo.jpg'>";
            EXPECT_EQ(m_pDock->m_vToolTips[j], expected) << j;
            EXPECT_EQ(m_pDock->m_vLabels[j]->toolTip(), expected) << j;
        }
    }
    void SafetyPrompts(bool on)
    {
        // `on` is captured by value because the source is called long after this function has
        // returned.
        COptions::getInstance()->SetProgramSettingsSource([on] {
            SProgramSettings s;
            s.safetyPrompts = on;
            return s;
        });
    }
    // Answers the next message box from inside its own loop; counts the boxes.
    void AnswerMessageBoxes(bool yes)
    {
        // Must be armed before the click that opens the box: the click does not return until the
        // box is closed, so only a timer running in the box's own loop can answer it. Each call
        // answers one box.
        auto* timer = new QTimer(m_pDock.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, yes] {
            if (auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget())) {
                ++m_iBoxes;
                // Text and default button are read before the click below, which closes the box
                // and may end its life.
                m_strBoxText = box->text();
                m_bNoIsDefault = box->defaultButton() == box->NoButton();
                timer->stop();
                timer->deleteLater();
                (yes ? box->YesButton() : box->NoButton())->click();
            }
        });
        timer->start();
    }

    QTemporaryDir m_Dir;
    std::unique_ptr<CRecordingHost> m_pHost;
    std::unique_ptr<HDRTimelineDockWidget> m_pDock;
    int m_iBoxes = 0;
    QString m_strBoxText;
    bool m_bNoIsDefault = false;
};

TEST_F(TimelineDock, Title)
{
    EXPECT_EQ(m_pDock->windowTitle(), "Timeline Window");

    AddPoints(1);
    // One point of 1 MB is about 0.00098 GB and so shows as 0.00, with the noun in the singular.
    EXPECT_EQ(m_pDock->windowTitle(), QString::asprintf("Timeline Window - 1 Undo-Eintrag - 0.00 GB (%.2f GB ",
                                                        double(float(m_pDock->FreeSpaceInGB()))) +
                                          "verfügbar)");

    // Three points that take half a GB on a volume with 120.25 GB left.
    m_pDock->DeleteItem(0);
    ASSERT_EQ(m_pDock->GetEntryAmount(), 0);
    // 2^29 / 3 + 1 is 178956971 bytes, three times that 536870913. The dock's sum takes one byte
    // off, which leaves 2^29, exactly half a GB.
    AddPoints(3, (qint64(1) << 29) / 3 + 1);
    // Adding the used bytes to the capacity makes the free space come out at 120.25 whatever the
    // points take.
    SFakeDisk::capacity = 120.25 + double(SFakeDisk::UsedBytes()) / double(1 << 30);
    m_pDock->SetTitle();
    EXPECT_EQ(m_pDock->windowTitle(), "Timeline Window - 3 Undo-Einträge - 0.50 GB (120.25 GB verfügbar)");

    SFakeDisk::fails = true;
    m_pDock->SetTitle();
    EXPECT_EQ(m_pDock->windowTitle(), "Timeline Window - 3 Undo-Einträge - 0.50 GB ");
}

TEST_F(TimelineDock, UsedMemoryCountsVisibleFilesInAllSubfoldersOnly)
{
    EXPECT_EQ(m_pDock->GetUsedHDDMemoryInGB(), -1.0 / double(1 << 30));
    AddPoints(2, 1000);
    ASSERT_TRUE(QDir().mkpath(Folder(1) + "/sub/deeper"));
    ASSERT_TRUE(QDir().mkpath(Folder(1) + "/.hiddenfolder"));
    // Only the first of the three files counts; the other two are hidden themselves or lie in a
    // hidden folder.
    for (const char* name : {"/sub/deeper/a", "/.hidden", "/.hiddenfolder/b"}) {
        QFile f(Folder(1) + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(500));
    }
    // Two points of 1000 bytes (with their one-byte marks), the 500 visible bytes below, less one.
    EXPECT_DOUBLE_EQ(m_pDock->GetUsedHDDMemoryInGB() * double(1 << 30), 1000.0 * 2 + 500.0 - 1.0);
    // A missing folder adds nothing.
    QDir(Folder(0)).removeRecursively();
    EXPECT_DOUBLE_EQ(m_pDock->GetUsedHDDMemoryInGB() * double(1 << 30), 1000.0 + 500.0 - 1.0);
}

TEST_F(TimelineDock, DeletingTheMiddleOfFiveByItsButtonRenumbersFoldersTilesAndToolTips)
{
    AddPoints(5);
    m_pDock->m_vDeleteButtons[2]->click();
    // The folder goes first, then the level drops from 4 to 3, and the visibility is settled last,
    // when the number of entries is final.
    EXPECT_EQ(m_pHost->calls, QStringList({"remove temp2", "level 3", "visibility"}));
    EXPECT_EQ(Marks(), QStringList({"0", "1", "3", "4"}));
    EXPECT_FALSE(QFileInfo::exists(Folder(4)));
    EXPECT_EQ(m_pDock->m_iLastIndex, 3);
    EXPECT_EQ(m_pDock->GetEntryAmount(), 4);
    EXPECT_EQ(m_pDock->m_vLoadButtons.size(), 4);
    EXPECT_EQ(Titles(), QStringList({"point 0", "point 1", "point 3", "point 4"}));
    ExpectToolTipsFollowTheFolders();
    // The newest stays the checked one.
    EXPECT_TRUE(m_pDock->m_vLabels[3]->m_bChecked);
    // The first 35 characters end before the sizes, which depend on the disk.
    EXPECT_EQ(m_pDock->windowTitle().left(35), "Timeline Window - 4 Undo-Einträge -");
}

TEST_F(TimelineDock, AddingChecksOnlyTheNewTileAndOutOfRangeIndicesAreIgnored)
{
    AddPoints(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_pDock->m_vLabels[i]->m_bChecked, i == 2);
    EXPECT_EQ(m_pDock->m_iLastIndex, 2);
    m_pDock->DeleteItem(3);
    m_pDock->DeleteItem(-1);
    m_pDock->SetSelectedByIndex(7);
    EXPECT_EQ(m_pDock->GetEntryAmount(), 3);
    EXPECT_TRUE(m_pHost->calls.isEmpty());
    // Selecting adds a check mark and clears no other; a caller that wants a single checked tile
    // has to call SetAllUnselected first.
    m_pDock->SetSelectedByIndex(0);
    EXPECT_TRUE(m_pDock->m_vLabels[0]->m_bChecked);
    EXPECT_TRUE(m_pDock->m_vLabels[2]->m_bChecked);
    m_pDock->SetAllUnselected();
    for (HDRExposureLabel* label : m_pDock->m_vLabels)
        EXPECT_FALSE(label->m_bChecked);
}

TEST_F(TimelineDock, LoadSavesFirstOnlyAfterMoreThanThreeChanges)
{
    AddPoints(2);
    struct Case {
        int changes;
        QStringList calls;
    };
    // Three changes are still discarded silently, the fourth makes the dock save before it
    // restores.
    const Case cases[] = {{3, {"restore 0"}}, {4, {"save", "restore 0"}}};
    for (const Case& c : cases) {
        m_pHost->calls.clear();
        m_pHost->changes = c.changes;
        m_pDock->m_vLoadButtons[0]->click();
        EXPECT_EQ(m_pHost->calls, c.calls) << c.changes;
        EXPECT_TRUE(m_pDock->m_vLabels[0]->m_bChecked);
        EXPECT_FALSE(m_pDock->m_vLabels[1]->m_bChecked);
        // The new document's reset keeps the tiles once.
        ASSERT_TRUE(m_pDock->m_bKeepEntriesOnReset);
        // Uses up the flag set by loading, which is why the further Reset after the loop does
        // empty the dock.
        m_pDock->Reset();
        EXPECT_EQ(m_pDock->GetEntryAmount(), 2);
        EXPECT_FALSE(m_pDock->m_bKeepEntriesOnReset);
        // Puts the newest point back as the last index, so the second case starts like the first.
        m_pDock->m_iLastIndex = 1;
    }
    m_pDock->Reset();
    EXPECT_EQ(m_pDock->GetEntryAmount(), 0);
    EXPECT_EQ(Marks(), QStringList({"0", "1"})) << "the folders stay";
}

TEST_F(TimelineDock, SafetyQuestionNeinDeletesNothingJaDeletes)
{
    AddPoints(2);
    SafetyPrompts(true);
    AnswerMessageBoxes(false);
    m_pDock->m_vDeleteButtons[0]->click();
    EXPECT_EQ(m_iBoxes, 1);
    EXPECT_EQ(m_strBoxText, "Soll dieser Undo-Punkt wirklich gelöscht werden?");
    EXPECT_TRUE(m_bNoIsDefault);
    EXPECT_EQ(m_pDock->GetEntryAmount(), 2);
    EXPECT_EQ(Marks(), QStringList({"0", "1"}));
    EXPECT_TRUE(m_pHost->calls.isEmpty());

    AnswerMessageBoxes(true);
    m_pDock->m_vDeleteButtons[0]->click();
    EXPECT_EQ(m_iBoxes, 2);
    // Point 1 has moved down to temp0, so button 0 belongs to it in the next step.
    EXPECT_EQ(Marks(), QStringList({"1"}));

    // Without the option the button deletes at once.
    SafetyPrompts(false);
    m_pDock->m_vDeleteButtons[0]->click();
    EXPECT_EQ(m_iBoxes, 2);
    EXPECT_EQ(m_pDock->GetEntryAmount(), 0);
    EXPECT_EQ(m_pHost->level, -1);
}

TEST_F(TimelineDock, AFailedRenameLeavesTilesAndFoldersConsistent)
{
    AddPoints(5);
    // A folder gone behind the dock's back: moving it down fails.
    ASSERT_TRUE(QDir(Folder(3)).removeRecursively());
    m_pDock->DeleteItem(1);
    // temp2 moved down to temp1; temp4 stands beyond the gap and has no tile.
    EXPECT_EQ(Mark(0), "0");
    EXPECT_EQ(Mark(1), "2");
    EXPECT_FALSE(QFileInfo::exists(Folder(2)));
    // The tiles from the failed move onwards are dropped, so tile j and folder temp<j> still
    // belong together.
    EXPECT_EQ(Titles(), QStringList({"point 0", "point 2"}));
    EXPECT_EQ(m_pDock->m_iLastIndex, 1);
    EXPECT_EQ(m_pHost->level, 1);
    ExpectToolTipsFollowTheFolders();
    EXPECT_EQ(m_pHost->calls.last(), "visibility");
}

TEST_F(TimelineDock, AFailedRemovalKeepsEveryPoint)
{
    AddPoints(3);
    // The host now claims success while temp0 stays, so the dock must notice the remaining folder
    // before it renumbers anything.
    m_pHost->removable = false;
    m_pDock->DeleteItem(0);
    EXPECT_EQ(Marks(), QStringList({"0", "1", "2"}));
    EXPECT_EQ(Titles(), QStringList({"point 0", "point 1", "point 2"}));
    EXPECT_EQ(m_pDock->m_iLastIndex, 2);
    EXPECT_EQ(m_pHost->level, 2);
    ExpectToolTipsFollowTheFolders();
}

TEST_F(TimelineDock, CleanUpByTheEntryLimitKeepsTheNewest)
{
    AddPoints(3);
    // Three entries with a limit of one leave two to delete; with about 1000 GB free the 20 GB
    // minimum plays no part.
    EXPECT_EQ(m_pDock->GetAutoDeleteAmount(1, 20.0), 2);
    QSignalSpy checked(m_pDock.get(), &HDRTimelineDockWidget::SigAutoDeleteChecked);
    m_pDock->AutoDeleteCheck(1, 20.0, 2);
    EXPECT_EQ(checked.size(), 1);
    // The oldest point is always temp0: after the first deletion the others move down and the next
    // oldest takes that name.
    EXPECT_EQ(m_pHost->calls.filter("remove"), QStringList({"remove temp0", "remove temp0"}));
    EXPECT_EQ(Marks(), QStringList({"2"}));
    EXPECT_EQ(m_pHost->level, 0);
    EXPECT_EQ(Titles(), QStringList({"point 2"}));
}

TEST_F(TimelineDock, CleanUpOfOnePointOnAFullDiskDeletesNothing)
{
    AddPoints(1);
    SFakeDisk::capacity = 1.0;
    EXPECT_EQ(m_pDock->GetAutoDeleteAmount(50, 20.0), -1);
    // Asks for one deletion although the estimate was -1: the check itself also spares the only
    // point.
    m_pDock->AutoDeleteCheck(50, 20.0, 1);
    EXPECT_EQ(Marks(), QStringList({"0"}));
}

TEST_F(TimelineDock, CleanUpBySpaceMayDeleteMoreThanEstimated)
{
    // Four points of 64 MB; 1.5 points short of the minimum.
    AddPoints(4, 64 * kMB);
    const double point = double(64 * kMB) / double(1 << 30);
    SFakeDisk::capacity = 10.0 + double(SFakeDisk::UsedBytes()) / double(1 << 30);
    const double minimum = 10.0 + 1.5 * point;
    // A point is 0.0625 GB, so 10 GB are free and 10.09375 are needed. The estimate is one, but
    // that gives only 10.0625; a second deletion reaches 10.125, and the loop goes on until then.
    EXPECT_EQ(m_pDock->GetAutoDeleteAmount(50, minimum), 1);
    m_pDock->AutoDeleteCheck(50, minimum, 1);
    EXPECT_EQ(Marks(), QStringList({"2", "3"}));
    EXPECT_GE(m_pDock->FreeSpaceInGB(), minimum);
}

TEST_F(TimelineDock, CleanUpStopsWhenADeletionFreesNothing)
{
    AddPoints(3);
    // The host reports the folder gone but the space never comes back.
    SFakeDisk::capacity = 1.0;
    ASSERT_TRUE(QDir(Folder(0)).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Folder(0)));
    // Two deletions are requested and free space stays far below 20 GB, so only the lack of
    // progress can end the loop after the first.
    m_pDock->AutoDeleteCheck(50, 20.0, 2);
    // temp0 was empty: its deletion freed nothing, and the loop ends there.
    EXPECT_EQ(m_pHost->calls.filter("remove"), QStringList({"remove temp0"}));
    EXPECT_EQ(Marks(), QStringList({"1", "2"}));
}

TEST_F(TimelineDock, CleanUpWithoutAnAmountDoesNothing)
{
    AddPoints(3);
    QSignalSpy checked(m_pDock.get(), &HDRTimelineDockWidget::SigAutoDeleteChecked);
    // The entry limit of 1 is exceeded here, yet the amount passed in decides: zero or less
    // deletes nothing and sends no signal.
    for (int amount : {0, -1}) {
        m_pDock->AutoDeleteCheck(1, 20.0, amount);
        EXPECT_EQ(Marks(), QStringList({"0", "1", "2"})) << amount;
    }
    EXPECT_EQ(checked.size(), 0);
}

TEST_F(TimelineDock, ConstructedAsABottomDockOfFixedHeight)
{
    EXPECT_EQ(m_pDock->allowedAreas(), Qt::BottomDockWidgetArea);
    EXPECT_EQ(m_pDock->minimumWidth(), 640);
    EXPECT_EQ(m_pDock->height(), 193);
    EXPECT_EQ(m_pDock->m_iLastIndex, -1);
    AddPoints(1);
    EXPECT_EQ(m_pDock->m_vLoadButtons[0]->size(), QSize(24, 24));
    // The tile's size does not follow the thumbnail, which is only 16 x 12 pixels.
    EXPECT_EQ(m_pDock->m_vLabels[0]->size(), QSize(160, 120));
    EXPECT_TRUE(m_pDock->m_vLoadButtons[0]->toolTip().startsWith("<H3><p>"));
}

} // namespace
