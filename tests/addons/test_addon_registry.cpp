// The add-on registry's start-up scan over packages that each test writes into a
// fresh per-user folder: descriptions, installed-file lists and the listed files.
#include "addons/addonregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// One file of an installed package, written below the add-on folder.
struct SListedFile {
    QString relPath;  // below "Addons/"
    QByteArray content;
    // Written as the checksize key. When it is false, the scan accepts the file with any size.
    bool checkSize;
};

// Tests write a package with the helpers, change files on disk if they want a mismatch, then call
// Scan() and look at the slots and log_. Tests with many cases swap user_ for a new folder in each
// round, so every path is computed from user_ when it is needed.
class AddonScan : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(user_.isValid()); }

    QString UserFolder() const { return user_.path() + "/"; }
    QString AddonFolder() const { return UserFolder() + "Addons/"; }

    // Truncates, so a second call replaces the content, which is how tests alter an installed
    // file. The path needs a '/', since the part before the last one is created as the folder. A
    // failing ASSERT ends only this helper.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }

    // A description "<file>.lmaddon" with the keys given, each "key=value" line in [Addon].
    void WriteDescription(const QString& file, const std::vector<std::pair<const char*, QString>>& keys)
    {
        QByteArray text = "[Addon]\n";
        // Values go between the quotes as they are, without escaping; the case with a backslash in
        // its preset prefix therefore passes it doubled.
        for (const auto& [key, value] : keys)
            text += QByteArray(key) + "=\"" + value.toUtf8() + "\"\n";
        Write(AddonFolder() + file + ".lmaddon", text);
    }

    // A package of family 5 fitting this program, its files written and listed with their
    // sizes; an entry naming the description lists the description as written.
    void WritePackage(const QString& file, const QString& name, std::vector<SListedFile> files)
    {
        // There is no hash key here: the scan accepts a package without one, whereas the import
        // refuses a hash of 0.
        WriteDescription(file, {{"name", name},
                                {"family", "5"},
                                {"majorversion", "1"},
                                {"minorversion", "21"},
                                {"buildversion", "2653"},
                                {"xml", "xmlfolder"},
                                {"ppxml", "catalogue.xml"},
                                {"presets", "pre_"}});
        // By reference, because the description's content is filled in below and WriteList takes
        // the sizes from these entries.
        for (SListedFile& f : files) {
            // The description was written above from the keys, so its bytes are read back; writing
            // the entry's empty content would destroy it.
            if (f.relPath == file + ".lmaddon") {
                QFile d(AddonFolder() + f.relPath);
                ASSERT_TRUE(d.open(QIODevice::ReadOnly));
                f.content = d.readAll();
            } else {
                Write(AddonFolder() + f.relPath, f.content);
            }
        }
        // Last, when every entry holds the content that is on disk.
        WriteList(file, files);
    }

    // The installed-file list of `file`, every entry with the size its content has now.
    void WriteList(const QString& file, const std::vector<SListedFile>& files, const QByteArray& amount = QByteArray())
    {
        // An amount given by the caller is written as it is, so a test can claim more entries than
        // the list has.
        QByteArray text = "[General]\nAmount=" + (amount.isEmpty() ? QByteArray::number(qsizetype(files.size())) : amount) + "\n";
        for (size_t k = 0; k < files.size(); ++k) {
            const QByteArray n = QByteArray::number(qulonglong(k));
            text += "name" + n + "=\"" + (AddonFolder() + files[k].relPath).toUtf8() + "\"\n";
            // The size comes from the entry in memory and not from the disk. An entry with empty
            // content lists 0 even for a description that has bytes, which goes unnoticed only
            // while its size is not checked.
            text += "size" + n + "=" + QByteArray::number(files[k].content.size()) + "\n";
            text += "remove" + n + "=false\n";
            text += "checksize" + n + "=" + (files[k].checkSize ? "true" : "false") + "\n";
        }
        Write(AddonFolder() + file + ".ini", text);
    }

    // The files of an add-on package as the program lays one out: description, catalogue, a preset and two textures.
    static std::vector<SListedFile> ExampleFiles(const QString& file)
    {
        // The description's content stays empty until WritePackage fills it in. The sizes 300, 96
        // and 48 return in the expected wrong-size lines.
        return {{file + ".lmaddon", "", true},
                {"xml/catalogue.xml", QByteArray(300, 'x'), true},
                {"settings/pre_one.ini", QByteArray(40, 'p'), false},
                {"textures/2d_a.dat", QByteArray(96, 't'), true},
                {"textures/2d_b.dat", QByteArray(48, 't'), true}};
    }

    // Runs the scan and returns the slots' registry; the log lines land in log_.
    CAddonRegistry& Scan()
    {
        log_.clear();
        // A new registry for each scan, so no slot survives from the one before. The returned
        // reference is to the member: the next Scan() changes what an earlier reference shows.
        registry_ = CAddonRegistry(UserFolder(), [this](const QString& line) { log_.push_back(line); });
        registry_.AddonLoadAllInformation();
        return registry_;
    }

    int CountLines(const QString& part) const
    {
        int n = 0;
        // Counts lines and not occurrences: a line that contains the part twice counts once.
        for (const QString& l : log_)
            n += l.contains(part) ? 1 : 0;
        return n;
    }

    // Removed with its content when the fixture is destroyed.
    QTemporaryDir user_;
    CAddonRegistry registry_;
    QStringList log_;
};

// The line that closes the scan's log, after the verdicts.
const QString kUnderline(61, '_');

} // namespace

TEST_F(AddonScan, WithoutPackagesEverySlotIsEmptyAndOnlyTheFrameIsLogged)
{
    // No add-on folder at all, then one holding only files that are not packages.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            Write(AddonFolder() + "readme.txt", "x");
            Write(AddonFolder() + "other.LMADDON.ini", "[General]\nAmount=1\n");
            // The name has the right ending but belongs to a folder, so it is passed over without
            // even a verdict line.
            QDir().mkpath(AddonFolder() + "folder.lmaddon");
        }
        CAddonRegistry& r = Scan();
        // The whole log is compared, so a package that was rejected instead of ignored would fail
        // here, although its slot would be just as invalid.
        EXPECT_EQ(log_, QStringList({"Loading Addons...", kUnderline})) << round;
        for (int i = 0; i < CAddonRegistry::kSlots; ++i) {
            EXPECT_FALSE(r.AddonIsValid(i));
            EXPECT_EQ(r.Slot(i).iState, 0);
        }
    }
}

// Each case has a list that cannot cause a rejection, which leaves the description to decide.
// State 1 marks a package refused for its description.
TEST_F(AddonScan, FamilyVersionAndNamesDecideAcceptance)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QString>> keys;
        bool valid;
        int state;
    };
    // With major x 10000000 + minor x 100000 + build, 429.49.67296 gives exactly 4294967296, which
    // is 0 in 32 bits and would pass as very old. Missing or non-numeric version keys do not
    // reject a package, but a missing family does.
    const std::vector<Case> cases = {
        {"this program's version", {{"family", "5"}, {"majorversion", "1"}, {"minorversion", "21"}, {"buildversion", "2653"}}, true, 0},
        {"one build newer", {{"family", "5"}, {"majorversion", "1"}, {"minorversion", "21"}, {"buildversion", "2654"}}, false, 1},
        {"no version keys", {{"family", "5"}}, true, 0},
        {"family 4", {{"family", "4"}, {"majorversion", "1"}, {"minorversion", "21"}, {"buildversion", "2653"}}, false, 1},
        {"no family", {{"majorversion", "1"}}, false, 1},
        // 215 x 10000000 wraps negative in 32 bits and would fit.
        {"major 215", {{"family", "5"}, {"majorversion", "215"}, {"minorversion", "0"}, {"buildversion", "0"}}, false, 1},
        {"major 429", {{"family", "5"}, {"majorversion", "429"}, {"minorversion", "49"}, {"buildversion", "67296"}}, false, 1},
        // Beyond 32 bits: clamped, where wrapping would give major 1.
        {"major 2^32 + 1", {{"family", "5"}, {"majorversion", "4294967297"}}, false, 1},
        {"major as text", {{"family", "5"}, {"majorversion", "neu"}}, true, 0},
        {"catalogue up a folder", {{"family", "5"}, {"ppxml", "../catalogue.xml"}}, false, 1},
        {"catalogue in a folder", {{"family", "5"}, {"ppxml", "sub/catalogue.xml"}}, false, 1},
        {"catalogue absolute", {{"family", "5"}, {"ppxml", "/etc/catalogue.xml"}}, false, 1},
        {"presets with backslash", {{"family", "5"}, {"presets", "a\\\\b"}}, false, 1},
        {"presets up a folder", {{"family", "5"}, {"presets", ".."}}, false, 1},
        {"plain names", {{"family", "5"}, {"ppxml", "cat.xml"}, {"presets", "pre_"}}, true, 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir user;
        // After the swap the local object owns the previous folder and deletes it when the round
        // ends. It comes before any path is formed, so everything below goes into the new folder.
        user_.swap(user);
        auto keys = c.keys;
        // The case's label serves as the package name, so the verdict line in the log identifies
        // the case.
        keys.insert(keys.begin(), {"name", c.what});
        WriteDescription("pkg", keys);
        // One entry, the description itself, with checksize off: the listed size of 0 is wrong but
        // is not compared.
        WriteList("pkg", {{"pkg.lmaddon", "", false}});
        CAddonRegistry& r = Scan();
        EXPECT_EQ(r.AddonIsValid(0), c.valid) << c.what;
        EXPECT_EQ(r.Slot(0).iState, c.state) << c.what;
        const QString verdict = QString(" Addon '") + c.what + (c.valid ? "' accepted" : "' rejected");
        EXPECT_EQ(log_, QStringList({"Loading Addons...", verdict, kUnderline})) << c.what;
    }
}

TEST_F(AddonScan, MissingOrEmptyListRejectsWithoutState)
{
    // An empty array means that no list file is written at all; the others are files without a
    // usable count.
    const std::vector<std::pair<const char*, QByteArray>> lists = {
        {"no list", QByteArray()}, {"no Amount", "[General]\nname0=x\n"}, {"Amount 0", "[General]\nAmount=0\n"},
        {"Amount negative", "[General]\nAmount=-3\n"}, {"Amount text", "[General]\nAmount=many\n"}};
    for (const auto& [what, list] : lists) {
        QTemporaryDir user;
        user_.swap(user);
        // The description alone would be accepted, so the rejection can only come from the list.
        WriteDescription("pkg", {{"name", what}, {"family", "5"}});
        if (!list.isEmpty())
            Write(AddonFolder() + "pkg.ini", list);
        CAddonRegistry& r = Scan();
        EXPECT_FALSE(r.AddonIsValid(0)) << what;
        // State stays 0 here, unlike 1 for a refused description and 2 for a changed file, so an
        // invalid slot with state 0 is a possible result.
        EXPECT_EQ(r.Slot(0).iState, 0) << what;
        EXPECT_EQ(CountLines(QString(" Addon '") + what + "' rejected"), 1) << what;
    }
}

TEST_F(AddonScan, ChangedSizeCheckedFilesRejectWithOneLine)
{
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> changes;  // file below Addons/ and its new content
        bool valid;
        QString line;  // the expected wrong-size line, empty for none
    };
    const QString tex = "textures/2d_a.dat";
    // The line gives the listed size before the size found, so 96/97 is one byte too many. With
    // two changed textures just the first in list order is reported, and the preset may shrink
    // from 40 to 7 bytes because its checksize is false.
    const std::vector<Case> cases = {
        {"unchanged", {}, true, {}},
        {"texture one byte longer", {{tex, QByteArray(97, 't')}}, false, tex + " -> wrong size: 96/97"},
        {"preset changed", {{"settings/pre_one.ini", QByteArray(7, 'p')}}, true, {}},
        {"two textures changed",
         {{tex, QByteArray(95, 't')}, {"textures/2d_b.dat", QByteArray(1, 't')}},
         false,
         tex + " -> wrong size: 96/95"},
        {"catalogue emptied", {{"xml/catalogue.xml", QByteArray()}}, false, "xml/catalogue.xml -> wrong size: 300/0"},
    };
    for (const Case& c : cases) {
        QTemporaryDir user;
        user_.swap(user);
        WritePackage("pkg", c.what, ExampleFiles("pkg"));
        // The changes come after WritePackage, so the list keeps the old sizes and the disk has
        // the new ones.
        for (const auto& [path, content] : c.changes)
            Write(AddonFolder() + path, content);
        CAddonRegistry& r = Scan();
        EXPECT_EQ(r.AddonIsValid(0), c.valid) << c.what;
        EXPECT_EQ(r.Slot(0).iState, c.valid ? 0 : 2) << c.what;
        // Counted without a file name, so that a second line about another file would be noticed.
        EXPECT_EQ(CountLines(" -> wrong size: "), c.line.isEmpty() ? 0 : 1) << c.what;
        if (!c.line.isEmpty()) {
            // The full path is expected in the line, built as it was for the list.
            EXPECT_EQ(CountLines(" Addon File " + AddonFolder() + c.line), 1) << c.what;
        }
        EXPECT_EQ(CountLines(QString(" Addon '") + c.what + (c.valid ? "' accepted" : "' rejected")), 1) << c.what;
    }
}

TEST_F(AddonScan, HostileListsEndAndCompareIn64Bits)
{
    struct Case {
        const char* what;
        QByteArray amount;          // empty: the number of entries
        qint64 listedTextureSize;   // what the list claims for the texture
        bool fifo;                  // the texture is a FIFO
        bool valid;
    };
    // A size 2^32 above the real one matches it when cut to 32 bits.
    const std::vector<Case> cases = {
        {"huge Amount", "9223372036854775807", 96, false, true},
        {"size beyond 32 bits", {}, 96 + (qint64(1) << 32), false, false},
        {"negative size", {}, -96, false, false},
        {"texture is a FIFO", {}, 96, true, false},
        {"FIFO listed as empty", {}, 0, true, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir user;
        user_.swap(user);
        // The description is not listed, so the texture has index 1, which the replacement of
        // size1 below relies on.
        std::vector<SListedFile> files = {{"xml/catalogue.xml", "cat", true}, {"textures/2d_a.dat", QByteArray(96, 't'), true}};
        WritePackage("pkg", c.what, files);
        WriteList("pkg", files, c.amount);
        QFile list(AddonFolder() + "pkg.ini");
        ASSERT_TRUE(list.open(QIODevice::ReadOnly));
        // Changes the texture's listed size in the finished file. For a case that keeps 96 the
        // text stays the same.
        QByteArray text = list.readAll().replace("size1=96\n", "size1=" + QByteArray::number(c.listedTextureSize) + "\n");
        list.close();
        Write(AddonFolder() + "pkg.ini", text);
        if (c.fifo) {
            QFile::remove(AddonFolder() + "textures/2d_a.dat");
            // The regular file has to go first, as mkfifo does not replace one. The scan must get
            // the size without waiting for a writer, or the test would hang.
            ASSERT_EQ(::mkfifo(QFile::encodeName(AddonFolder() + "textures/2d_a.dat").constData(), 0600), 0);
        }
        CAddonRegistry& r = Scan();
        EXPECT_EQ(r.AddonIsValid(0), c.valid) << c.what;
        // Each rejected case is rejected for the texture's size and for nothing else, hence
        // exactly one line.
        EXPECT_EQ(CountLines(" -> wrong size: "), c.valid ? 0 : 1) << c.what;
    }
}

TEST_F(AddonScan, OnlyTheFirst128PackagesInCaseSensitiveOrderAreRead)
{
    // Capitals sort before small letters: "Z1" and "Z2" come first, "a126" and "a127" are left out.
    QStringList names = {"Z1", "Z2"};
    // Padding to three digits makes the order by text equal to the order by number, from a000 to
    // a127. With the two Z names there are 130 packages for 128 slots.
    for (int i = 0; i < 128; ++i)
        names << QString("a%1").arg(i, 3, 10, QChar('0'));
    for (const QString& n : names) {
        WriteDescription(n, {{"name", n}, {"family", "5"}, {"ppxml", n + ".xml"}});
        // One listed file of one byte with its size checked, so an accepted slot also shows that
        // the package's own list was read.
        WriteList(n, {{n + ".xml", "x", true}});
        Write(AddonFolder() + n + ".xml", "x");
    }
    CAddonRegistry& r = Scan();
    // The opening line, 128 verdicts and the closing underline. The two packages left out get no
    // verdict.
    ASSERT_EQ(log_.size(), 130);
    EXPECT_EQ(r.Slot(0).strName, "Z1");
    EXPECT_EQ(r.Slot(1).strName, "Z2");
    EXPECT_EQ(r.Slot(2).strName, "a000");
    // Z1 and Z2 take slots 0 and 1, so slot n holds the name with number n - 2, which is 125 for
    // the last one.
    EXPECT_EQ(r.Slot(127).strName, "a125");
    for (int i = 0; i < 128; ++i)
        EXPECT_TRUE(r.AddonIsValid(i)) << i;
    EXPECT_EQ(CountLines("a126"), 0);
    EXPECT_EQ(CountLines("a127"), 0);
}

TEST_F(AddonScan, AccessorsAnswerOnlyForSlotsZeroTo127)
{
    WriteDescription("pkg", {{"name", "One"}, {"family", "5"}, {"xml", "xmlfolder"}, {"ppxml", "one.xml"}, {"presets", "one_"}});
    WriteList("pkg", {{"pkg.lmaddon", "", false}});
    CAddonRegistry& r = Scan();
    EXPECT_TRUE(r.AddonIsValid(0));
    // The catalogue's file name, not its folder.
    EXPECT_EQ(r.AddonGetXmlName(0), "one.xml");
    EXPECT_EQ(r.AddonGetPresetPrefix(0), "one_");
    // Both neighbours of the range, -1 and 128, and the extremes of int. Each accessor has to
    // check the index before using it.
    for (int i : {-1, -5, 128, 200, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(r.AddonIsValid(i)) << i;
        EXPECT_TRUE(r.AddonGetXmlName(i).isEmpty()) << i;
        EXPECT_TRUE(r.AddonGetPresetPrefix(i).isEmpty()) << i;
        // Slot() also answers outside the range, with an entry whose family is -1 as in a slot
        // that was reset.
        EXPECT_EQ(r.Slot(i).iFamily, -1) << i;
    }
}

TEST_F(AddonScan, DescriptionReaderKeepsResetValuesForUnusableFiles)
{
    // Filled with old values first, so that a reader returning early without a reset would be
    // caught.
    sAddon slot;
    slot.strName = "stale";
    slot.bValid = true;
    slot.iState = 2;
    const QString base = AddonFolder();
    // This also creates the add-on folder, in which the next line makes the FIFO.
    QDir().mkpath(base + "folder.lmaddon");
    ASSERT_EQ(::mkfifo(QFile::encodeName(base + "fifo.lmaddon").constData(), 0600), 0);
    // Begins with valid keys and exceeds the limit by the length of that header. If the file were
    // read in spite of its size, or only its start, name and family would be filled in.
    Write(base + "huge.lmaddon", "[Addon]\nname=big\nfamily=5\n" + QByteArray(int(CAddonRegistry::kMaxFileBytes), ' '));
    for (const char* name : {"missing.lmaddon", "folder.lmaddon", "fifo.lmaddon", "huge.lmaddon"}) {
        CAddonRegistry::AddonLoadToStructure(base + name, &slot);
        EXPECT_FALSE(slot.bValid) << name;
        EXPECT_TRUE(slot.strName.isEmpty()) << name;
        EXPECT_EQ(slot.iFamily, -1) << name;
        EXPECT_EQ(slot.iMajorVersion, -1) << name;
        EXPECT_EQ(slot.iHash, 0) << name;
        EXPECT_EQ(slot.iState, 0) << name;
        // Makes the name stale again for the next file, so each round proves a reset of its own.
        slot.strName = "stale";
    }
    // A null slot is permitted; the check is simply that the call returns, with a FIFO as the
    // path.
    CAddonRegistry::AddonLoadToStructure(base + "fifo.lmaddon", nullptr);
}

TEST_F(AddonScan, DescriptionReaderConvertsEveryKey)
{
    // Covers both spellings of a switch, true and 1 against false and 0. The build number is too
    // large for 32 bits.
    WriteDescription("all", {{"name", "Alles"}, {"textures_2d", "true"}, {"textures_3d", "1"}, {"textures_an", "false"},
                             {"textures_li", "true"}, {"textures_nat", "0"}, {"textures_cd0", "true"},
                             {"textures_cd2", "1"}, {"ppxml", "p.xml"}, {"settings", "s"}, {"textures", "t"},
                             {"xml", "x"}, {"presets", "pr_"}, {"hash", "538214"}, {"addonversion", "3"},
                             {"family", "5"}, {"majorversion", "1"}, {"minorversion", "20"},
                             {"buildversion", "99999999999"}});
    sAddon s;
    CAddonRegistry::AddonLoadToStructure(AddonFolder() + "all.lmaddon", &s);
    EXPECT_EQ(s.strName, "Alles");
    // The switches are compared as one list, in which false stands between true values, so two
    // mixed-up keys can show.
    EXPECT_EQ(std::vector<bool>({s.bTextures2d, s.bTextures3d, s.bTexturesAn, s.bTexturesLi, s.bTexturesNat,
                                 s.bTexturesCd0, s.bTexturesCd2}),
              std::vector<bool>({true, true, false, true, false, true, true}));
    EXPECT_EQ(QStringList({s.strPPXml, s.strSettings, s.strTextures, s.strXml, s.strPresets}),
              QStringList({"p.xml", "s", "t", "x", "pr_"}));
    EXPECT_EQ(s.iHash, 538214);
    EXPECT_EQ(s.iAddonVersion, 3);
    EXPECT_EQ(s.iFamily, 5);
    // A number beyond 32 bits is clamped.
    EXPECT_EQ(s.iBuildVersion, INT_MAX);
    // 1 x 10000000 + 20 x 100000 gives 12000000. Adding the clamped build makes 2159483647, above
    // INT_MAX, so the cast is needed to add in 64 bits.
    EXPECT_EQ(CAddonRegistry::VersionNumber(s), 12000000 + qint64(INT_MAX));
    // Only the last ending is replaced, and the dot within the name stays. The path is worked out
    // as text, so the file need not exist.
    EXPECT_EQ(CAddonRegistry::InstalledListPath("/u/Addons/my.pkg.lmaddon"), "/u/Addons/my.pkg.ini");
}
