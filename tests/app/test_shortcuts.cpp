// The shortcut registry: the three value forms, modifiers as flags, values with
// commas, the kept list, created QShortcuts, missing and malformed files, and the
// shortcuts.ini the program ships.
#include <QFile>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/ShortcutHelper.h"
#include "app/platform.h"

namespace {

// Gives each test its own temporary folder, in which Write puts the text that a CShortcutHelper
// then reads by path. The tests set a category first, ask for sequences by name and modifier, and
// then look at what the helper returned or kept.
class ShortcutTest : public ::testing::Test {
protected:
    // A second call in the same test replaces the file. The open is checked with EXPECT because
    // the ASSERT macros need a function returning void; f closes on return, so the text is on disk
    // before the helper opens the path.
    QString Write(const QByteArray& text)
    {
        const QString path = dir_.filePath("shortcuts.ini");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }
    static QKeySequence Seq(int combined) { return QKeySequence(combined); }
    QTemporaryDir dir_;
};

// QSettings splits an unquoted value at its commas into a string list, which is why "Ctrl+A,
// Ctrl+B" and "Ctrl+," are both here: one comma separates two sequences, the other is the key
// itself.
const QByteArray kFile = "[Other]\n"
                         "open=QKeySequence::Open\n"
                         "left=Qt::Key_Left\n"
                         "two=Ctrl+A, Ctrl+B\n"
                         "comma=Ctrl+,\n"
                         "f1=Qt::Key_F1\n"
                         "shiftLeft=Shift+Left\n"
                         "bogusStd=QKeySequence::Teleport\n"
                         "empty=\n"
                         "plain=Ctrl+Alt+P\n";

TEST_F(ShortcutTest, ValueFormsAndModifiers)
{
    CShortcutHelper h(Write(kFile));
    h.SetCategory("Other");
    const QList<QKeySequence> open = QKeySequence::keyBindings(QKeySequence::Open);
    // A platform theme may bind nothing to Open, and first() must not be called on an empty list.
    ASSERT_FALSE(open.isEmpty());
    // Standard keys take the platform's sequence without the modifier.
    EXPECT_EQ(h.GetShortcut("open", CShortcutHelper::eShift), open.first());

    // The rows for two show that only the first of several sequences is handed out, and that the
    // modifier is merged into it: Ctrl+A with Shift becomes Ctrl+Shift+A. An unresolved f1 with
    // Shift leaves the bare modifier, whereas an empty or absent value stays empty even with
    // Shift.
    struct Case {
        const char* name;
        int modifier;
        int expected; // combined key code, 0 for none
    } cases[] = {
        {"left", CShortcutHelper::eNone, Qt::Key_Left},
        {"left", CShortcutHelper::eShift, (Qt::SHIFT | Qt::Key_Left).toCombined()},
        {"left", CShortcutHelper::eControl, (Qt::CTRL | Qt::Key_Left).toCombined()},
        {"two", CShortcutHelper::eNone, (Qt::CTRL | Qt::Key_A).toCombined()},
        {"two", CShortcutHelper::eShift, (Qt::CTRL | Qt::SHIFT | Qt::Key_A).toCombined()},
        {"comma", CShortcutHelper::eNone, (Qt::CTRL | Qt::Key_Comma).toCombined()},
        {"f1", CShortcutHelper::eNone, 0},
        {"f1", CShortcutHelper::eShift, Qt::SHIFT},
        // Flags, not sums: Shift on Shift+Left stays Shift+Left (a sum would give Ctrl+Left).
        {"shiftLeft", CShortcutHelper::eShift, (Qt::SHIFT | Qt::Key_Left).toCombined()},
        {"plain", CShortcutHelper::eNone, (Qt::CTRL | Qt::ALT | Qt::Key_P).toCombined()},
        {"bogusStd", CShortcutHelper::eNone, 0},
        {"empty", CShortcutHelper::eShift, 0},
        {"missing", CShortcutHelper::eShift, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " + " << c.modifier);
        const QKeySequence s = h.GetShortcut(c.name, c.modifier);
        if (c.expected == 0)
            EXPECT_TRUE(s.isEmpty()) << s.toString().toStdString();
        else
            EXPECT_EQ(s, Seq(c.expected)) << s.toString().toStdString();
    }
    // In Qt's key codes Shift is 0x02000000 and Ctrl is 0x04000000, so adding Shift twice gives
    // exactly the Ctrl bit, while OR leaves Shift as it was.
    EXPECT_NE(h.GetShortcut("shiftLeft", CShortcutHelper::eShift), Seq((Qt::CTRL | Qt::Key_Left).toCombined()));
}

TEST_F(ShortcutTest, KeptListRecordsWhatWasHandedOut)
{
    CShortcutHelper h(Write(kFile));
    // Nothing before a category is set.
    EXPECT_TRUE(h.GetShortcut("left", 0).isEmpty());
    // A request without a category must not leave an empty category behind either.
    EXPECT_TRUE(h.Categories().isEmpty());

    h.SetCategory("Other");
    // Each modifier makes an entry of its own, in the order of the calls; the indices 0 to 2 below
    // depend on that order.
    for (int m : {CShortcutHelper::eNone, CShortcutHelper::eShift, CShortcutHelper::eControl})
        h.GetShortcut("left", m);
    h.GetShortcut("left", CShortcutHelper::eShift); // the same again keeps one
    h.GetShortcut("missing", 0);
    h.GetShortcut("f1", 0);
    h.GetShortcut("f1", CShortcutHelper::eShift);

    EXPECT_EQ(h.GetNumberOfShortcuts("Other", "left"), 3);
    // This overload with category, name and index only reads the kept list, unlike the one with
    // name and modifier, which looks the value up and records it. An index past the end or below
    // zero gives an empty sequence.
    EXPECT_EQ(h.GetShortcut("Other", "left", 0), Seq(Qt::Key_Left));
    EXPECT_EQ(h.GetShortcut("Other", "left", 1), Seq((Qt::SHIFT | Qt::Key_Left).toCombined()));
    EXPECT_EQ(h.GetShortcut("Other", "left", 2), Seq((Qt::CTRL | Qt::Key_Left).toCombined()));
    EXPECT_TRUE(h.GetShortcut("Other", "left", 3).isEmpty());
    EXPECT_TRUE(h.GetShortcut("Other", "left", -1).isEmpty());
    EXPECT_EQ(h.GetNumberOfShortcuts("Other", "missing"), 0);
    EXPECT_EQ(h.GetNumberOfShortcuts("Other", "f1"), 1); // the modifier alone is recorded
    // Category names are compared with their case.
    EXPECT_EQ(h.GetNumberOfShortcuts("other", "left"), 0);

    std::ostringstream out;
    // std::cout writes into out only while the list is printed. The old buffer must be back before
    // out is destroyed, or std::cout would keep a pointer to a dead buffer.
    std::streambuf* old = std::cout.rdbuf(out.rdbuf());
    h.PrintShortcutList();
    std::cout.rdbuf(old);
    // Names appear in the order of their first recorded request, and missing does not appear at
    // all.
    EXPECT_EQ(out.str(), "\nList of registered shortcuts\n\nOther\n  left\n    Left\n    Shift+Left\n    Ctrl+Left\n"
                         "  f1\n    Shift+\n\n");
}

TEST_F(ShortcutTest, CreatedShortcutsBelongToTheirWindow)
{
    CShortcutHelper h(Write(kFile));
    h.SetCategory("Other");
    // Declared after the helper, the window is destroyed first and takes its child shortcut with
    // it.
    QWidget window;
    EXPECT_EQ(h.CreateShortcut(&window, "missing", 0), nullptr);
    // Without a modifier f1 resolves to an empty sequence, and no QShortcut is made for that.
    EXPECT_EQ(h.CreateShortcut(&window, "f1", 0), nullptr);
    QShortcut* s = h.CreateShortcut(&window, "left", CShortcutHelper::eControl);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->parent(), &window);
    EXPECT_EQ(s->context(), Qt::WindowShortcut);
    EXPECT_EQ(s->key(), Seq((Qt::CTRL | Qt::Key_Left).toCombined()));
}

TEST_F(ShortcutTest, MissingAndMalformedFilesGiveNoShortcuts)
{
    CShortcutHelper missing(dir_.filePath("nowhere.ini"));
    missing.SetCategory("Other");
    // Even with Shift asked for, an absent file gives an empty sequence and not the bare modifier.
    EXPECT_TRUE(missing.GetShortcut("left", CShortcutHelper::eShift).isEmpty());

    CShortcutHelper junk(Write("\xff\xfe\x00garbage\n[Other\nleft==Qt::Key_\nQt::Key_Left\n[Menu]\nx=Qt::Key_Nope\n"));
    junk.SetCategory("Menu");
    EXPECT_TRUE(junk.GetShortcut("x", 0).isEmpty());
    junk.SetCategory("Other");
    EXPECT_TRUE(junk.GetShortcut("left", 0).isEmpty());
}

TEST_F(ShortcutTest, ShippedFileResolvesEveryEntry)
{
    const QString path = Platform::ResourceFolder("settings") + "shortcuts.ini";
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    QSettings ini(path, QSettings::IniFormat);
    CShortcutHelper h(path);
    int count = 0;
    // QSettings supplies the names and the helper must resolve each of them, so a new entry in the
    // shipped file is covered without a change here.
    for (const QString& group : ini.childGroups()) {
        h.SetCategory(group);
        ini.beginGroup(group);
        for (const QString& key : ini.childKeys()) {
            EXPECT_FALSE(h.GetShortcut(key, 0).isEmpty()) << group.toStdString() << "/" << key.toStdString();
            ++count;
        }
        // Each beginGroup needs its endGroup, otherwise the next group would be looked up inside
        // this one.
        ini.endGroup();
    }
    // If the file could not be read as INI, the loops would run zero times and pass; the lower
    // bound catches that.
    EXPECT_GT(count, 40);
    h.SetCategory("Menu");
    EXPECT_EQ(h.GetShortcut("propertiesAct", 0), Seq((Qt::CTRL | Qt::Key_Comma).toCombined()));
}

} // namespace
