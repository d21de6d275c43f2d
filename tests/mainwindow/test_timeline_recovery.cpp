// The timeline of an opened project: each saved undo point's raw thumbnail and
// time stamp reach the dock through the host, in folder order; a thumbnail that
// is missing, short, too long or not a file gives a tile without picture (never
// another point's), and a missing stamp an empty title.
#include "test_documents_fixture.h"

#include "mainwindow/documents/projectfile.h"
#include "mainwindow/documents/undothumbnail.h"

#include <QSettings>

namespace {

using namespace Documents;
using namespace DocTest;

class TimelineRecovery : public DocumentsTest {
protected:
    // A thumbnail whose samples tell the point they belong to.
    static std::vector<unsigned short> Thumbnail(int point)
    {
        std::vector<unsigned short> rgb(UNDO_THUMB_SAMPLES);
        for (int i = 0; i < UNDO_THUMB_SAMPLES; ++i)
            rgb[size_t(i)] = static_cast<unsigned short>(point * 4099 + i * 7);
        return rgb;
    }
};

TEST_F(TimelineRecovery, EachPointsThumbnailAndStampComeBackAfterSaveAndReopen)
{
    enum class Dat { Written, Missing, Short, Long, Folder };
    struct Case {
        Dat dat;
        const char* stamp; // null: no datetime.ini
    };
    const Case cases[] = {{Dat::Written, "Mo. Jan. 5 2026 - 10:11:12"}, {Dat::Missing, "second"},
                          {Dat::Short, nullptr},                         {Dat::Long, "fourth"},
                          {Dat::Folder, "fifth"},                        {Dat::Written, "sixth"}};
    const int n = int(std::size(cases));
    OpenDocument(Images(1));
    for (int i = 0; i < n; ++i) {
        const QString folder = UndoFolder(PerUser(), i);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray bytes = EncodeUndoThumbnail(Thumbnail(i).data());
        switch (cases[i].dat) {
        case Dat::Written: ASSERT_TRUE(WriteText(folder + "/undo.dat", bytes)); break;
        case Dat::Missing: break;
        case Dat::Short: ASSERT_TRUE(WriteText(folder + "/undo.dat", bytes.left(bytes.size() - 1))); break;
        case Dat::Long: ASSERT_TRUE(WriteText(folder + "/undo.dat", bytes + "x")); break;
        case Dat::Folder: ASSERT_TRUE(QDir().mkpath(folder + "/undo.dat")); break;
        }
        if (cases[i].stamp)
            QSettings(folder + "/datetime.ini", QSettings::IniFormat).setValue("datetime", cases[i].stamp);
    }
    host.SetUndoLevel(n - 1);
    prompter.files.push_back({Work("t.noctaro")});
    controller.SaveProjectAs();
    const QString path = host.ProjectPath();
    ASSERT_EQ(path, Work("t.noctaro"));

    for (int i = 0; i < n; ++i)
        RemoveDir(UndoFolder(PerUser(), i));
    controller.NewProject();
    host.timelineEntries.clear();
    controller.OpenProject(path);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.UndoLevel(), n - 1);
    ASSERT_EQ(int(host.timelineEntries.size()), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const STimelineEntry& e = host.timelineEntries[size_t(i)];
        EXPECT_EQ(e.dateTime, cases[i].stamp ? QString(cases[i].stamp) : QString());
        if (cases[i].dat == Dat::Written)
            EXPECT_EQ(e.rgb48, Thumbnail(i));
        else
            EXPECT_TRUE(e.rgb48.empty());
    }
}

} // namespace
