// The one removal road: links of every kind (to a folder outside, to a file
// outside, to the folder above everything, leading nowhere) planted where each
// function of it is used; the folder outside must stay byte for byte, the link
// itself must go. Then what it refuses and reports.
#include "pipeline/saferemoval.h"
#include "support/treesnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Lexists(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class SafeRemovalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        Write(Outside() + "/folder/a.txt", "precious");
        Write(Outside() + "/folder/sub/b.bin", QByteArray("\x00\x01\xff", 3));
        Write(Outside() + "/file.txt", "also precious");
        ::chmod(QFile::encodeName(Outside() + "/file.txt").constData(), 0640);
        before_ = testsupport::Snapshot(Outside().toStdString());
    }
    QString Outside() const { return root_.path() + "/outside"; }
    QString Work(const QString& name) const { return root_.path() + "/work/" + name; }
    void ExpectOutsideUntouched() const { EXPECT_EQ(testsupport::Snapshot(Outside().toStdString()), before_); }

    QTemporaryDir root_;
    testsupport::TreeSnapshot before_;
};

struct SLinkKind {
    const char* name;
    std::function<QString(const QString& root)> target;
};

const SLinkKind kLinkKinds[] = {
    {"to a folder outside", [](const QString& r) { return r + "/outside/folder"; }},
    {"to a file outside", [](const QString& r) { return r + "/outside/file.txt"; }},
    {"to the folder above everything", [](const QString& r) { return r; }},
    {"leading nowhere", [](const QString& r) { return r + "/outside/none"; }},
};

// Each road plants the link `name` below its folder, runs, and says where the link was.
struct SRoad {
    const char* name;
    const char* link;  // relative to the road's folder
    std::function<bool(const QString& folder)> run;
    bool linkGoes;
};

} // namespace

TEST_F(SafeRemovalTest, LinksAreRemovedThemselvesAndNothingOutsideIsTouched)
{
    const SRoad roads[] = {
        {"RemoveTree on the link itself", "victim", [](const QString& f) { return SafeRemoval::RemoveTree(f + "/victim"); },
         true},
        {"RemoveTree on a tree holding the link", "tree/a/b/victim",
         [](const QString& f) { return SafeRemoval::RemoveTree(f + "/tree/") && !Lexists(f + "/tree"); }, true},
        {"RemoveContents of a folder holding it deep down", "box/a/victim",
         [](const QString& f) { return SafeRemoval::RemoveContents(f + "/box") && QDir(f + "/box").isEmpty(); }, true},
        {"RemoveContents choosing links", "box/victim",
         [](const QString& f) {
             return SafeRemoval::RemoveContents(
                 f + "/box", [](const QString&, SafeRemoval::EKind k) { return k == SafeRemoval::EKind::Link; });
         },
         true},
        {"RemoveEmptyFolder on the link", "victim",
         [](const QString& f) { return !SafeRemoval::RemoveEmptyFolder(f + "/victim"); }, false},
    };
    int n = 0;
    for (const SLinkKind& kind : kLinkKinds) {
        for (const SRoad& road : roads) {
            SCOPED_TRACE(std::string(road.name) + ", link " + kind.name);
            const QString folder = Work(QString::number(n++));
            const QString link = folder + "/" + road.link;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
            ASSERT_TRUE(QFile::link(kind.target(root_.path()), link));
            EXPECT_TRUE(road.run(folder));
            EXPECT_EQ(Lexists(link), !road.linkGoes);
            ExpectOutsideUntouched();
        }
    }
}

TEST_F(SafeRemovalTest, RemovesEveryKindOfEntryAndCountsAMissingPathAsRemoved)
{
    const QString tree = Work("tree");
    Write(tree + "/a/b/c/file", "x");
    Write(tree + "/.hidden", "h");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree + "/a/fifo").constData(), 0600), 0);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(tree + "/a/b/sock");
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(s);

    QString error;
    EXPECT_TRUE(SafeRemoval::RemoveTree(tree, &error)) << error.toStdString();
    EXPECT_FALSE(Lexists(tree));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(SafeRemoval::RemoveTree(tree));
    EXPECT_TRUE(SafeRemoval::RemoveTree(Work("no/such/folder")));
    EXPECT_TRUE(SafeRemoval::RemoveEmptyFolder(Work("no/such/folder")));

    Write(Work("plain.txt"), "p");
    EXPECT_TRUE(SafeRemoval::RemoveTree(Work("plain.txt")));
    EXPECT_FALSE(Lexists(Work("plain.txt")));
}

TEST_F(SafeRemovalTest, WhatCannotGoIsReportedAndTheRestGoes)
{
    struct Case {
        const char* what;
        std::function<bool(QString*)> run;
        const char* named;  // in the error
    };
    Write(Work("full/inner.txt"), "i");
    Write(Work("file.txt"), "f");
    // Deeper than any removal descends: the part above the cut stays, the error names the cut.
    QString deep = Work("deep");
    for (int i = 0; i < 140; ++i)
        deep += "/d";
    ASSERT_TRUE(QDir().mkpath(deep));
    Write(Work("deep/top.txt"), "t");
    const Case cases[] = {
        {"a folder with something in it", [&](QString* e) { return SafeRemoval::RemoveEmptyFolder(Work("full"), e); },
         "full"},
        {"a file as an empty folder", [&](QString* e) { return SafeRemoval::RemoveEmptyFolder(Work("file.txt"), e); },
         "file.txt"},
        {"a file as a folder to empty", [&](QString* e) { return SafeRemoval::RemoveContents(Work("file.txt"), {}, e); },
         "file.txt"},
        {"the root", [](QString* e) { return SafeRemoval::RemoveTree("/", e); }, "/"},
        {"a path ending in ..", [&](QString* e) { return SafeRemoval::RemoveTree(Work("full/.."), e); }, ".."},
        {"a tree nested too deep", [&](QString* e) { return SafeRemoval::RemoveTree(Work("deep"), e); },
         "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(c.run(&error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << error.toStdString();
    }
    EXPECT_EQ(QFile(Work("full/inner.txt")).size(), 1);
    EXPECT_TRUE(QFileInfo(Work("file.txt")).isFile());
    EXPECT_FALSE(Lexists(Work("deep/top.txt")));
    EXPECT_TRUE(QFileInfo(Work("deep/d")).isDir());
    ExpectOutsideUntouched();
}

TEST_F(SafeRemovalTest, AnEntryThatMayNotBeRemovedIsNamed)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may remove entries of any folder";
    Write(Work("locked/in/file.txt"), "l");
    ::chmod(QFile::encodeName(Work("locked/in")).constData(), 0500);
    QString error;
    EXPECT_FALSE(SafeRemoval::RemoveTree(Work("locked"), &error));
    EXPECT_TRUE(error.startsWith(Work("locked/in/file.txt"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Work("locked/in/file.txt")).isFile());
    ::chmod(QFile::encodeName(Work("locked/in")).constData(), 0700);
    EXPECT_TRUE(SafeRemoval::RemoveTree(Work("locked")));
}

// A bind mount of a folder outside, on the same file system, below a tree that is
// removed or emptied: it is not entered (its device number is the tree's own), the
// removal says so, and the folder outside stays whole. Needs the right to mount.
TEST_F(SafeRemovalTest, ABindMountBelowATreeIsNotEntered)
{
    const QString mountPoint = Work("tree/a/mounted");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    Write(Work("tree/a/file.txt"), "goes");
    if (::mount(QFile::encodeName(Outside()).constData(), QFile::encodeName(mountPoint).constData(), nullptr,
                MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "no right to mount here: " << std::strerror(errno);
    // Unmounted whatever happens, before the temporary folder is removed.
    const std::unique_ptr<void, std::function<void(void*)>> unmount(
        this, [&](void*) { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
    struct Case {
        const char* what;
        std::function<bool(QString*)> run;
    };
    const Case cases[] = {
        {"RemoveTree on the tree", [&](QString* e) { return SafeRemoval::RemoveTree(Work("tree"), e); }},
        {"RemoveTree on the mount point", [&](QString* e) { return SafeRemoval::RemoveTree(mountPoint, e); }},
        {"RemoveContents of the folder holding it",
         [&](QString* e) { return SafeRemoval::RemoveContents(Work("tree/a"), {}, e); }},
        {"RemoveContentsOfEntry of the folder holding it",
         [&](QString* e) { return SafeRemoval::RemoveContentsOfEntry(Work("tree/a"), {}, e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(c.run(&error));
        EXPECT_TRUE(error.startsWith(mountPoint + ": a mount point, not entered")) << error.toStdString();
        ExpectOutsideUntouched();
        EXPECT_TRUE(QFileInfo(mountPoint + "/file.txt").isFile());
    }
    EXPECT_FALSE(Lexists(Work("tree/a/file.txt")));
}

// A name that is no UTF-8 reaches a removal as Qt decoded it (with replacement
// characters): the one entry it stands for is removed; when two entries decode
// alike, or a folder above cannot be found by its decoded name, the removal says it
// failed. It never answers "removed" while the entry stays.
TEST_F(SafeRemovalTest, NamesThatAreNoUtf8AreRemovedOrTheRemovalFails)
{
    const QByteArray work = QFile::encodeName(Work(""));
    ASSERT_TRUE(QDir().mkpath(Work("")));
    const auto makeFolder = [&](const QByteArray& name) {
        const QByteArray path = work + name;
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
        const int fd = ::open((path + "/inner.txt").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    };
    const auto exists = [&](const QByteArray& name) {
        struct stat st {};
        return ::lstat((work + name).constData(), &st) == 0;
    };
    makeFolder("single\xff");
    const QString single = Work("") + QFile::decodeName("single\xff");
    ASSERT_TRUE(single.contains(QChar::ReplacementCharacter));
    QString error;
    EXPECT_TRUE(SafeRemoval::RemoveTree(single, &error)) << error.toStdString();
    EXPECT_FALSE(exists("single\xff"));

    makeFolder("twin\xfe");
    makeFolder("twin\xfd");
    EXPECT_FALSE(SafeRemoval::RemoveTree(Work("") + QFile::decodeName("twin\xfe"), &error));
    EXPECT_TRUE(error.contains("several entries")) << error.toStdString();
    EXPECT_TRUE(exists("twin\xfe") && exists("twin\xfd"));

    makeFolder("above\xff");
    ASSERT_EQ(::mkdir((work + "above\xff/below").constData(), 0700), 0);
    EXPECT_FALSE(SafeRemoval::RemoveTree(Work("") + QFile::decodeName("above\xff") + "/below", &error));
    EXPECT_TRUE(exists("above\xff/below"));
    EXPECT_FALSE(SafeRemoval::RemoveEmptyFolder(Work("") + QFile::decodeName("above\xff") + "/below"));
    EXPECT_TRUE(exists("above\xff/below"));

    // No entry by that decoded name at all: nothing is there, as for any missing name.
    EXPECT_TRUE(SafeRemoval::RemoveTree(Work("") + QFile::decodeName("gone\xff")));
    ExpectOutsideUntouched();
}

// The folder emptied for a received project may itself be a link: it is not looked into.
TEST_F(SafeRemovalTest, RemoveContentsOfEntryRefusesALinkInThePlaceOfTheFolder)
{
    for (const SLinkKind& kind : kLinkKinds) {
        SCOPED_TRACE(kind.name);
        const QString link = Work("data-" + QString::fromUtf8(kind.name).replace(' ', '-'));
        ASSERT_TRUE(QDir().mkpath(Work("")));
        ASSERT_TRUE(QFile::link(kind.target(root_.path()), link));
        QString error;
        EXPECT_FALSE(SafeRemoval::RemoveContentsOfEntry(link, {}, &error));
        EXPECT_TRUE(error.startsWith(link + ": ")) << error.toStdString();
        EXPECT_TRUE(Lexists(link));
        ExpectOutsideUntouched();
    }
    Write(Work("real/a/b.txt"), "b");
    Write(Work("real/c.txt"), "c");
    EXPECT_TRUE(SafeRemoval::RemoveContentsOfEntry(
        Work("real"), [](const QString& name, SafeRemoval::EKind) { return name == "a"; }));
    EXPECT_EQ(QDir(Work("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"c.txt"});
    EXPECT_FALSE(SafeRemoval::RemoveContentsOfEntry(Work("missing")));
}
