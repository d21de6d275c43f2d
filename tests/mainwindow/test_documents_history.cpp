// Opening the document a work-history entry records, through the document
// controller with real image files and a scripted prompter.
#include "test_documents_fixture.h"

#include "app/workhistory.h"

#include <QSettings>

using namespace DocTest;

namespace {

class DocumentsHistory : public DocumentsTest {
protected:
    // Writes the keys to the INI file that the work history names for entry n. The values are on
    // disk at the latest when s is destroyed on return, so the caller gets the path of a finished
    // file.
    QString Entry(int n, const QList<std::pair<QString, QVariant>>& keys)
    {
        const CWorkHistory history;
        QDir().mkpath(history.GetHistoryPath());
        QSettings s(history.EntryPath(n), QSettings::IniFormat);
        for (const auto& [k, v] : keys)
            s.setValue(k, v);
        return history.EntryPath(n);
    }
};

TEST_F(DocumentsHistory, AnImageEntryOpensItsSeriesWithHistoryModeOffMeanwhile)
{
    const QStringList img = Images(2);
    const QString entry = Entry(3, {{"IsProject", false}, {"ProductFamily", 5}, {"Images", 2},
                                    {"ImagePath_00000", img[0]}, {"ImagePath_00001", img[1]}});
    // The series is loaded while the history mode is off.
    MP_UI_SetCreateHistoryMode(0);
    // The mode was 0 just before, so the 1 read afterwards shows that the load leaves it switched
    // on, not merely untouched.
    EXPECT_TRUE(controller.LoadFromHistoryEntry(entry));
    EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 2);
    EXPECT_TRUE(prompter.dialogs.isEmpty());
}

TEST_F(DocumentsHistory, AnInvalidEntryOpensNothingAndAsksNothing)
{
    const QStringList img = Images(1);
    const QString gone = Work("gone.png");
    // The last case names a picture that exists, so its family, 2 where the entry that opens above
    // has 5, is what must turn it down.
    const std::pair<const char*, QList<std::pair<QString, QVariant>>> cases[] = {
        {"missing image", {{"IsProject", false}, {"ProductFamily", 5}, {"Images", 1}, {"ImagePath_00000", gone}}},
        {"project without path", {{"IsProject", true}, {"ProductFamily", 5}}},
        {"other family", {{"IsProject", false}, {"ProductFamily", 2}, {"Images", 1}, {"ImagePath_00000", img[0]}}},
    };
    int n = 1;
    for (const auto& [what, keys] : cases) {
        // Numbers 1 to 3 give each case a file of its own. QSettings keeps keys already in a file,
        // so a shared number would carry ImagePath_00000 from the first case into the second.
        EXPECT_FALSE(controller.LoadFromHistoryEntry(Entry(n++, keys))) << what;
        EXPECT_EQ(host.Series(), nullptr) << what;
    }
    EXPECT_FALSE(controller.LoadFromHistoryEntry(CWorkHistory().EntryPath(77))); // no file
    EXPECT_TRUE(prompter.dialogs.isEmpty());
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
