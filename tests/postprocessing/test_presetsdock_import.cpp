// Preset import and export with real files: the import check's codes, the
// import through the scripted file dialog with its colour-coded summary, a
// preset naming an unknown kernel reported and not copied, and the export of the
// selected preset.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "pipeline/versionfold.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "support/engine_start.h"
#include "support/testpaths.h"
#include "widgets/hdrdialogs.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#include <sys/stat.h>

using presettest::WritePreset;

namespace {

// Fixture with a library of one system and one user preset, whose time stamps 1000 and 2000 are
// known. The check for presets already present compares against these two, so the twin cases below
// must repeat their name, category and stamp exactly.
class PresetImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        outside_ = host_.root.path() + "/outside/";
        QDir().mkpath(outside_);
        WritePreset(host_.system + "noctaropp_v2_a.ini", "ISO 50", "percent", QString(), 1000);
        WritePreset(host_.user + "noctaropp_vu_000000.ini", "Mine", "user", QString(), 2000);
    }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    // A preset file outside the library with header keys set or removed.
    QString Foreign(const QString& name, const QMap<QString, QVariant>& set, const QStringList& remove = {})
    {
        const QString path = outside_ + name;
        // Starts from a complete preset, so each test file differs from a good one only in the
        // keys it names.
        WritePreset(path, "Fremd " + name, "web", QString(), 4242);
        // The changes are written at the latest when ini is destroyed on return, so the caller
        // always gets the path of a finished file.
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = set.begin(); it != set.end(); ++it)
            ini.setValue(it.key(), it.value());
        for (const QString& key : remove)
            ini.remove(key);
        return path;
    }
    QStringList UserFiles() const { return QDir(host_.user).entryList(QDir::Files, QDir::Name); }

    presettest::ScriptedHost host_;
    pipelinetest::ServiceScope services_;
    QString outside_;
};

TEST(PresetVersion, FoldsWithTheGivenFactors)
{
    // 1 * 10000000 + 21 * 100000 + 2653 = 12102653. A higher minor number outweighs any build
    // below 100000, so 1.22 with build 0 folds to the larger 12200000.
    EXPECT_EQ(FoldVersion(1, 21, 2653, 10000000, 100000), 12102653);
    EXPECT_EQ(FoldVersion(1, 22, 0, 10000000, 100000), 12200000);
    EXPECT_EQ(FoldVersion(2, 3, 4, 1000, 10), 2034);
    // The product does not fit into 32 bits, so the multiplication has to be done in 64.
    EXPECT_EQ(FoldVersion(2147483647, 0, 0, 10000000, 100000), 21474836470000000LL);
}

TEST_F(PresetImport, CheckCodes)
{
    struct Case {
        const char* name;
        QMap<QString, QVariant> set;
        QStringList remove;
        int code;
    };
    // Code 0 can be imported, 1 lacks the time stamp, 2 lacks the name, 3 lacks several keys, 4 is
    // too new or of another family, and 5 is already in the library. The version outranks missing
    // keys, as "missingandnewer" gives 4. An incomplete set of version keys is not compared, so
    // minor 99 without a family passes. A twin needs the same stamp: 2000 gives 5 and 2001 gives
    // 0.
    const Case cases[] = {
        {"current.ini", {{"VersionMajor", 1}, {"VersionMinor", 21}, {"VersionBuild", 2653}}, {}, 0},
        {"older.ini", {{"VersionMinor", 20}}, {}, 0},
        {"newer.ini", {{"VersionMinor", 22}, {"VersionBuild", 0}}, {}, 4},
        {"family.ini", {{"VersionFamily", 4}}, {}, 4},
        {"noversion.ini", {}, {"VersionMajor", "VersionMinor", "VersionBuild", "VersionFamily"}, 0},
        {"partversion.ini", {{"VersionMinor", 99}}, {"VersionFamily"}, 0},
        {"nostamp.ini", {}, {"TimeStamp"}, 1},
        {"noname.ini", {}, {"DisplayName"}, 2},
        {"nostampnocategory.ini", {}, {"TimeStamp", "Category"}, 3},
        {"missingandnewer.ini", {{"VersionMinor", 30}}, {"TimeStamp"}, 4},
        {"systemtwin.ini", {{"TimeStamp", 1000}, {"DisplayName", "ISO 50"}, {"Category", "percent"}}, {}, 5},
        {"usertwin.ini", {{"TimeStamp", 2000}, {"DisplayName", "Mine"}, {"Category", "user"}}, {}, 5},
        {"samenameotherstamp.ini", {{"TimeStamp", 2001}, {"DisplayName", "Mine"}, {"Category", "user"}}, {}, 0},
    };
    auto dock = presettest::MakeDock();
    for (const Case& c : cases)
        EXPECT_EQ(dock->Importer()->CheckSettingsImportable(Foreign(c.name, c.set, c.remove)), c.code) << c.name;

    QDir().mkpath(outside_ + "pp_va_addon");
    const QString addon = outside_ + "pp_va_addon/x.ini";
    WritePreset(addon, "X", "web");
    // The addon file is complete; its folder name alone leads to code 6.
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(addon), 6);
    // The temporary object writes the file when it is destroyed at the end of this statement,
    // before the next check reads it. A missing name then outranks the addon folder.
    QSettings(addon, QSettings::IniFormat).remove("DisplayName");
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(addon), 2);

    // What is no preset file reads as one without header keys.
    QFile garbage(outside_ + "garbage.ini");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    garbage.write(QByteArray("\x00\x01[[[=\xff", 7));
    garbage.close();
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(outside_ + "garbage.ini"), 3);
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(outside_ + "missing.ini"), 3);
    // Opening a pipe for reading blocks until someone writes to it. The check has to return 3 here
    // without waiting, or the test would hang.
    ASSERT_EQ(mkfifo((outside_ + "fifo.ini").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(outside_ + "fifo.ini"), 3);
}

TEST_F(PresetImport, ImportCopiesGoodFilesOnceAndSummarisesTheRest)
{
    SOperator unknown;
    unknown.sKernel = QStringLiteral("MP_calcNoSuchKernel");
    CPostProcessing broken;
    broken.m_sDisplayName = "Broken";
    broken.m_sCategory = "web";
    broken.m_uiTimeStamp = 9;
    broken.m_vecOperators.append(unknown);
    broken.ToSettings(outside_ + "unknown<kernel>.ini", false);
    // Makes one kernel known, which is not the one the broken preset names. Its header is
    // complete, so the fault lies in the operator alone.
    services_.dock.Offer({QStringLiteral("MP_calcPixelDeNoiseLumHD")});

    const QString good = Foreign("good & new.ini", {});
    auto dock = presettest::MakeDock();
    // Starts in another category, so the check for button 1 below shows that the import switched
    // to the user presets.
    dock->SelectFilterButton(2);
    // The good file is chosen twice, with another one in between, so its second turn has to find
    // the copy made a moment earlier.
    host_.openAnswer = {good, Foreign("newer.ini", {{"VersionMinor", 22}}), good, outside_ + "unknown<kernel>.ini",
                        Foreign("nostamp.ini", {}, {"TimeStamp"})};
    dock->Importer()->importButtonClicked();

    ASSERT_EQ(host_.asked.size(), 1);
    EXPECT_EQ(host_.asked[0], "Presets importieren|/start|ini (*.ini)");
    // Imported once, unchanged; the second choice of the same file finds the first copy.
    EXPECT_EQ(UserFiles(), QStringList({"noctaropp_vu_000000.ini", "noctaropp_vu_000001.ini"}));
    QFile a(good), b(host_.user + "noctaropp_vu_000001.ini");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Equal bytes mean that the file was copied as it is and not read and written out again.
    EXPECT_EQ(a.readAll(), b.readAll());
    ASSERT_EQ(dock->PresetGroupBoxes().size(), 3);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->PresetGroupBoxes().last());
    EXPECT_TRUE(dock->IsFilterButtonChecked(1));

    ASSERT_EQ(host_.informed.size(), 1);
    EXPECT_EQ(host_.informed[0].title, "Preset Import Messagetitle");
    EXPECT_FALSE(host_.informed[0].warning);
    // One section for each outcome in a fixed order, with the files listed by name and without
    // their folder. The names are escaped because the box shows rich text: an unescaped "<kernel>"
    // would be taken for a tag.
    EXPECT_EQ(host_.informed[0].text,
              "<font color=\"#5fbf5f\">Importierte Presets:<br/> - good &amp; new.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - good &amp; new.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> - newer.ini</font><br/><br/>"
              "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - unknown&lt;kernel&gt;.ini<br/> - nostamp.ini</font>");
    // For a person to look at: the summary box as the library shows it.
    HDRMessageBox box(nullptr, QMessageBox::Information, host_.informed[0].title, host_.informed[0].text, QString(),
                      "Ok");
    box.show();
    box.grab().save(QString::fromStdString(testsupport::outputDir()) + "/preset_import_summary.png");
}

TEST_F(PresetImport, OnlyGoodFilesGiveTheGreenSectionAloneAndACancelShowsNothing)
{
    auto dock = presettest::MakeDock();
    // The scripted dialog has no files to return yet, which is what a cancelled dialog gives.
    dock->Importer()->importButtonClicked();
    EXPECT_TRUE(host_.informed.isEmpty());
    host_.openAnswer = {Foreign("one.ini", {}), Foreign("two.ini", {{"TimeStamp", 7}})};
    dock->Importer()->importButtonClicked();
    ASSERT_EQ(host_.informed.size(), 1);
    // Sections without files are left out together with their line breaks, so nothing trails the
    // last name.
    EXPECT_EQ(host_.informed[0].text, "<font color=\"#5fbf5f\">Importierte Presets:<br/> - one.ini<br/> - two.ini</font>");
}

TEST_F(PresetImport, ExportWritesTheSelectedPresetAsAUserPreset)
{
    auto dock = presettest::MakeDock();
    dock->Tiles()->resetLabelHighlights();
    dock->Importer()->exportButtonClicked();
    EXPECT_TRUE(host_.asked.isEmpty()) << "no dialog without a selected preset";

    dock->LabelClicked(dock->GetPresetGroupBox(0));
    const QString target = outside_ + "exported.ini";
    host_.saveAnswer = target;
    dock->Importer()->exportButtonClicked();
    ASSERT_EQ(host_.asked.size(), 1);
    EXPECT_EQ(host_.asked[0], "Preset exportieren|/start/Prozentual ISO 50|ini (*.ini)");
    QSettings ini(target, QSettings::IniFormat);
    EXPECT_EQ(ini.value("Category").toString(), "user");
    EXPECT_EQ(ini.value("DisplayName").toString(), "ISO 50");
    // Exporting a system preset gives it a new stamp in place of the 1000 it was loaded with.
    EXPECT_NE(ini.value("TimeStamp").toUInt(), 1000u);
    // The tile keeps its own file, category and stamp.
    EXPECT_EQ(dock->GetPresetGroupBox(0)->PostProcessing()->m_sCategory, "percent");
    EXPECT_EQ(dock->GetPresetGroupBox(0)->PostProcessing()->m_uiTimeStamp, 1000u);
    // The exported system preset imports as a new user preset; an exported user preset is already there.
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(target), 0);
    dock->LabelClicked(dock->GetPresetGroupBox(1));
    host_.saveAnswer = outside_ + "mine.ini";
    dock->Importer()->exportButtonClicked();
    // Code 5 needs an equal stamp, name and category, so exporting a user preset leaves all three
    // as they were.
    EXPECT_EQ(dock->Importer()->CheckSettingsImportable(outside_ + "mine.ini"), 5);
}

} // namespace
