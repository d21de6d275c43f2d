// The undo-point timeline on its own, with a host that keeps the undo folders
// in a temporary folder and writes down what the dock asks of it: the folders
// follow the host's per-user folder, a deletion closes the gap and tells the
// host in order, and loading a tile keeps unsaved changes before the point opens.
#include "tools/hdrtimelinedockwidget.h"
#include "tools/timelinehost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

class CRecordingHost : public ITimelineHost {
public:
    explicit CRecordingHost(const QString& folder) : m_strFolder(folder) {}
    QString UserFolder() const override { return m_strFolder; }
    void KeepUnsavedChanges() override { calls << "keep"; }
    void RestoreUndoPoint(int index) override { calls << QString("restore %1").arg(index); }
    void RemoveFolder(const QString& path) override
    {
        calls << "remove " + QDir(m_strFolder).relativeFilePath(path);
        QDir(path).removeRecursively();
    }
    void UndoPointRemoved() override { calls << "level down"; }
    void EntryAmountChanged() override { calls << "entries"; }
    QStringList calls;

private:
    QString m_strFolder;
};

class TimelineDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        HDRTimelineDockWidget::s_FreeSpaceOverride = [] { return 1000.0; };
        ASSERT_TRUE(m_Dir.isValid());
        m_pHost = std::make_unique<CRecordingHost>(m_Dir.path() + "/");
    }
    void TearDown() override { HDRTimelineDockWidget::s_FreeSpaceOverride = nullptr; }
    // Undo folders temp0 .. temp<n-1>, each holding a file that names it, and a tile each.
    void AddPoints(HDRTimelineDockWidget& dock, int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(QDir().mkpath(Folder(i)));
            QFile mark(Folder(i) + "/mark.txt");
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            mark.write(QByteArray::number(i));
            dock.AddItem(nullptr, 0, 0, i, QString("point %1").arg(i), true);
        }
    }
    QString Folder(int i) const { return m_Dir.path() + QString("/temp%1").arg(i); }
    QByteArray Mark(int i) const
    {
        QFile mark(Folder(i) + "/mark.txt");
        return mark.open(QIODevice::ReadOnly) ? mark.readAll() : QByteArray();
    }

    QTemporaryDir m_Dir;
    std::unique_ptr<CRecordingHost> m_pHost;
};

TEST_F(TimelineDock, DeletingAPointClosesTheGapInTheHostsFolderAndTellsTheHostInOrder)
{
    HDRTimelineDockWidget dock("Timeline", nullptr, Qt::WindowFlags());
    dock.SetHost(m_pHost.get());
    AddPoints(dock, 3);
    ASSERT_EQ(dock.GetEntryAmount(), 3);

    dock.DeleteItem(1);
    EXPECT_EQ(m_pHost->calls, QStringList({"remove temp1", "level down", "entries"}));
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    EXPECT_EQ(dock.m_iLastIndex, 1);
    EXPECT_EQ(Mark(0), "0");
    EXPECT_EQ(Mark(1), "2") << "the later folder moves down by one";
    EXPECT_FALSE(QFileInfo::exists(Folder(2)));
    EXPECT_EQ(dock.Tiles()[1].title, "point 2");
}

TEST_F(TimelineDock, LoadingATileKeepsUnsavedChangesFirstThenOpensThePointAndKeepsTheTiles)
{
    HDRTimelineDockWidget dock("Timeline", nullptr, Qt::WindowFlags());
    dock.SetHost(m_pHost.get());
    AddPoints(dock, 2);

    dock.Tiles()[0].load->click();
    EXPECT_EQ(m_pHost->calls, QStringList({"keep", "restore 0"}));
    EXPECT_TRUE(dock.Tiles()[0].selected);
    EXPECT_FALSE(dock.Tiles()[1].selected);
    // The new document's reset keeps the tiles once.
    dock.Reset();
    EXPECT_EQ(dock.GetEntryAmount(), 2);
    dock.Reset();
    EXPECT_EQ(dock.GetEntryAmount(), 0);
}

TEST_F(TimelineDock, WithoutAHostLoadingDoesNothingAndDeletingStillDropsTheTile)
{
    HDRTimelineDockWidget dock("Timeline", nullptr, Qt::WindowFlags());
    dock.AddItem(nullptr, 0, 0, 0, "alone", true);
    dock.Tiles()[0].load->click();
    EXPECT_FALSE(dock.m_bKeepEntries);
    dock.DeleteItem(0);
    EXPECT_EQ(dock.GetEntryAmount(), 0);
    EXPECT_EQ(dock.m_iLastIndex, -1);
    EXPECT_TRUE(m_pHost->calls.isEmpty());
}

} // namespace
