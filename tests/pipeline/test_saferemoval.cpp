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
#include <functional>
#include <gtest/gtest.h>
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
