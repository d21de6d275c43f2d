// Where file dialogs start with nothing remembered: beside the photo in hand,
// else in the user's pictures folder, else at home; never an empty folder, so a
// bare name typed into a save dialog cannot land in the root folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "pipeline/startfolder.h"

namespace {

// Runs the start folder rules against a throwaway home, so the result does not depend on the
// machine's own folders. SetUp builds home and photos in a temporary directory and points HOME and
// XDG_CONFIG_HOME there, and TearDown puts the environment back. Expected paths are built from the
// same directory.
class StartFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        home_ = dir_.filePath("home");
        QDir().mkpath(home_);
        QDir().mkpath(dir_.filePath("photos"));
        // An empty file is enough here; the temporary QFile closes it again at the end of the
        // statement.
        QFile(dir_.filePath("photos/IMG_1.jpg")).open(QIODevice::WriteOnly);
        qputenv("HOME", home_.toUtf8());
        // On Linux Qt looks for a configured pictures folder in user-dirs.dirs below this path.
        // With no such file, it falls back to Pictures under HOME.
        qputenv("XDG_CONFIG_HOME", (home_ + "/.config").toUtf8());
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        // An empty saved value also stands for a variable that was not set, so it is removed and
        // not set to empty.
        if (savedConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QTemporaryDir dir_;
    QString home_;
    QByteArray savedHome_, savedConfig_;
};

TEST_F(StartFolderTest, FallsBackFromTheRememberedFolderToThePhotoThePicturesAndHome)
{
    const QString photos = dir_.filePath("photos");
    struct Case {
        QString preferred, photo;
        bool picturesExist;
        QString expected;
    };
    const Case cases[] = {
        {"/remembered", photos + "/IMG_1.jpg", true, "/remembered"},
        {"", photos + "/IMG_1.jpg", true, photos},
        {"", photos + "/IMG_1.jpg", false, photos},
        {"", dir_.filePath("gone/IMG_2.jpg"), true, home_ + "/Pictures"},
        {"", "", true, home_ + "/Pictures"},
        {"", "", false, home_},
        {"", dir_.filePath("gone/IMG_2.jpg"), false, home_},
    };
    for (const Case& c : cases) {
        // An earlier case may have created Pictures, so each case starts by removing it.
        QDir(home_ + "/Pictures").removeRecursively();
        if (c.picturesExist)
            QDir().mkpath(home_ + "/Pictures");
        EXPECT_EQ(StartFolder::Choose(c.preferred, c.photo), c.expected)
            << c.preferred.toStdString() << " / " << c.photo.toStdString() << " / " << c.picturesExist;
    }
}

TEST_F(StartFolderTest, ASaveProposalWithNothingRememberedLiesBesideThePhoto)
{
    const QString photos = dir_.filePath("photos");
    EXPECT_EQ(StartFolder::Proposal("", photos + "/IMG_1.jpg", "IMG_1_result"), photos + "/IMG_1_result");
    // SetUp creates no Pictures folder, so without a photo the proposal falls through to home.
    EXPECT_EQ(StartFolder::Proposal("", "", "MyImage"), home_ + "/MyImage");
    EXPECT_EQ(StartFolder::Proposal("/r", photos + "/IMG_1.jpg", "x"), "/r/x");
}

} // namespace
