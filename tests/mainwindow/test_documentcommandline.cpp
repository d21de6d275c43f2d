// The command line sorted before the application object sees it: documents (every
// argument after "--", every one that names an existing file) are kept from Qt and
// made absolute; Qt's options, a value with its option, and names of no file go to
// Qt, and what Qt leaves of them comes back in its place.
#include "mainwindow/documents/documentcommandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = Documents::CCommandLine::EKind;

class CommandLineSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        before_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        for (const char* name : {"-reverse", "-style=Windows", "-platform", "x.jpg", "offscreen.jpg"}) {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
        }
    }
    void TearDown() override { QDir::setCurrent(before_); }
    static std::vector<char*> Argv(std::vector<std::string>& args)
    {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        return argv;
    }
    QTemporaryDir dir_;
    QString before_;
};

TEST_F(CommandLineSort, DocumentsAreKeptFromQtAndQtsOptionsAreNot)
{
    const Kind P = Kind::eProgram, Q = Kind::eQt, D = Kind::eDocument, S = Kind::eSeparator;
    const struct {
        std::vector<std::string> args;
        std::vector<Kind> kinds;
    } cases[] = {
        {{"noctaro", "-reverse"}, {P, D}},
        {{"noctaro", "-style=Windows"}, {P, D}},
        {{"noctaro", "-platform", "x.jpg"}, {P, D, D}},
        // Not a file: Qt's option, and its value with it, even where the value names a file.
        {{"noctaro", "--platform", "offscreen.jpg", "x.jpg"}, {P, Q, Q, D}},
        {{"noctaro", "-style", "x.jpg"}, {P, Q, Q}},
        {{"noctaro", "-nograb", "missing.jpg"}, {P, Q, Q}},
        {{"noctaro", "--", "-qwindowtitle", "missing.jpg"}, {P, S, D, D}},
        {{"noctaro", "-rawdevelopment", "x.jpg"}, {P, Q, D}},
        {{"noctaro", "-platform"}, {P, D}},
    };
    for (auto c : cases) {
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        std::vector<char*> argv = Argv(c.args);
        EXPECT_EQ(Documents::CCommandLine::Classify(int(c.args.size()), argv.data()), c.kinds);
    }
}

TEST_F(CommandLineSort, WhatQtLeavesComesBackInOrderWithTheDocumentsAbsolute)
{
    std::vector<std::string> args{"noctaro", "-rawdevelopment", "-reverse", "-qwindowtitle", "offscreen", "--",
                                  "-style=Windows", "rel/missing.jpg"};
    std::vector<char*> argv = Argv(args);
    Documents::CCommandLine line(int(args.size()), argv.data());
    // Qt is handed the program and the arguments that are not documents.
    ASSERT_EQ(line.QtArgc(), 4);
    EXPECT_STREQ(line.QtArgv()[1], "-rawdevelopment");
    EXPECT_STREQ(line.QtArgv()[2], "-qwindowtitle");
    EXPECT_STREQ(line.QtArgv()[3], "offscreen");
    EXPECT_EQ(line.QtArgv()[4], nullptr);
    // As QApplication does: it takes "-qwindowtitle offscreen" out and keeps the rest in order.
    line.QtArgv()[2] = nullptr;
    line.QtArgc() = 2;

    const QByteArray here = QFile::encodeName(dir_.path());
    const std::vector<std::string> expected{"noctaro", "-rawdevelopment", (here + "/-reverse").toStdString(),
                                            (here + "/-style=Windows").toStdString(),
                                            (here + "/rel/missing.jpg").toStdString()};
    ASSERT_EQ(line.Argc(), int(expected.size()));
    for (int i = 0; i < line.Argc(); ++i)
        EXPECT_EQ(line.Argv()[i], expected[size_t(i)]) << i;
    EXPECT_EQ(line.Argv()[line.Argc()], nullptr);
    // The message for the window holds the documents, the interpreter's prefix in front.
    QStringList arguments;
    for (int i = 0; i < line.Argc(); ++i)
        arguments << QFile::decodeName(line.Argv()[i]);
    EXPECT_EQ(Documents::CommandLineMessage(arguments, dir_.path()),
              "-rawdevelopment " + QString::fromStdString(expected[2]) + Documents::ARGUMENT_SEPARATOR +
                  QString::fromStdString(expected[3]) + Documents::ARGUMENT_SEPARATOR +
                  QString::fromStdString(expected[4]));
}

} // namespace
