// A typed source folder starts one scan, of the folder the text rests on.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "batch/sourcepathtrigger.h"

namespace {

// Some prefixes, such as the temporary folder itself and "photos", are existing folders and could
// each start a scan.
TEST(SourcePathTrigger, TypingThroughPrefixesScansOnlyTheFinalFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("photos/2024"));
    CSourcePathTrigger trigger(1);
    QSignalSpy chosen(&trigger, &CSourcePathTrigger::folderChosen);
    QSignalSpy changed(&trigger, &CSourcePathTrigger::changed);
    const QString full = dir.filePath("photos/2024");
    // The loop never returns to the event loop, so no wait can run out between two letters.
    for (int n = 1; n <= full.size(); ++n)
        trigger.SetText(full.left(n));
    EXPECT_EQ(changed.count(), full.size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !trigger.IsPending(); }, 60000));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toString(), full);
}

// Commit works on the current text: a missing folder is ignored, an existing one is reported
// without waiting.
TEST(SourcePathTrigger, ReturnTakesAFolderAtOnceAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The wait is far longer than the test, so a folderChosen signal can come only from Commit.
    CSourcePathTrigger trigger(60000);
    QSignalSpy chosen(&trigger, &CSourcePathTrigger::folderChosen);
    trigger.SetText(dir.filePath("missing"));
    EXPECT_FALSE(trigger.IsPending());
    trigger.Commit();
    EXPECT_EQ(chosen.count(), 0);
    trigger.SetText(dir.path());
    EXPECT_TRUE(trigger.IsPending());
    trigger.Commit();
    EXPECT_FALSE(trigger.IsPending());
    ASSERT_EQ(chosen.count(), 1);
    // Return again rescans the same folder.
    trigger.Commit();
    EXPECT_EQ(chosen.count(), 2);
}

} // namespace
