// The operator panel's project keys and profile files, written and read back
// through QSettings files in a temporary folder, including malformed values.
#include "hdroperators/hdroperator_fixture.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace optest;

namespace {
// Writes the panel's keys into an INI file and reads them into `into`.
void RoundTrip(HDROperatorDockWidget& from, HDROperatorDockWidget& into, const QString& path)
{
    {
        // The inner scope matters: the destructor of QSettings writes the file, so the second
        // object below reads what was really stored.
        QSettings s(path, QSettings::IniFormat);
        from.SaveProject(s, QString());
    }
    QSettings s(path, QSettings::IniFormat);
    into.LoadProject(s, QString());
}
QString WriteIni(const QTemporaryDir& dir, const char* name, const char* text)
{
    // The case name becomes the file name, so two cases of one test must not share a name.
    const QString path = dir.filePath(QString::fromLatin1(name) + ".ini");
    QFile f(path);
    // An assertion that returns early is not possible in a function with a return value, so a
    // failed open is only recorded.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    // The file is closed as the function returns, which flushes the text before the caller opens
    // it through QSettings.
    return path;
}
} // namespace

// Sets nearly all controls of one panel away from their defaults, stores them and loads them into
// a second panel. Defaults would prove nothing, since the second panel already has them.
TEST(HDROperatorProject, AProjectComesBackAsSaved)
{
    QTemporaryDir dir;
    ScriptedHost host;
    Panel a;
    a->Presets()->m_pPresetComboBox->setCurrentIndex(14);
    // Preset 14 belongs to row 4. Moving one of its sliders turns the preset box to entry 0, and
    // that state has to survive the round trip.
    a->Operators()->Slider(4, 3)->SetValueF(0.25f);   // leaves the preset
    a->Operators()->parameterSliderValueChanged();
    a->Dynamic()->m_pSigmoidSlider->SetValueF(0.8f);
    a->DepthMap()->m_pDepthmapSmoothSlider->SetValueF(0.3f);
    a->DepthMap()->m_pDepthmapInvertButton->setChecked(true);
    a->DeGhost()->setChecked(true);
    a->DeGhost()->m_pDeGhostLocalCheckBox->setChecked(false);
    a->DeGhost()->m_pDeGhostLocalComboBox->setCurrentIndex(3);
    a->DeGhost()->m_pDeGhostBlendSlider->SetValueF(0.75f);
    a->DeGhost()->m_pDeGhostSlider->SetValueF(0.2f);
    a->DeGhost()->m_pDeGhostPanoramaCheckBox->setChecked(true);
    a->Fusion()->m_pFusionComboBox->setCurrentIndex(1);
    Panel b;
    // Taken after construction and before loading, so the comparison below covers the load alone.
    const int forcedBefore = b.parent->forced, updatesBefore = b.parent->updates;
    RoundTrip(*a.dock, *b.dock, dir.filePath("p.ini"));
    EXPECT_EQ(b.parent->forced, forcedBefore) << "loading requests no merge";
    EXPECT_EQ(b.parent->updates, updatesBefore);
    EXPECT_EQ(b->Operators()->GetCurrentHDRAlgorithmIndex(), 4);
    EXPECT_EQ(b->Presets()->m_pPresetComboBox->currentIndex(), 0);
    // Exact equality is right here: both sliders have the same steps, so a stored step has to come
    // back as the same value.
    EXPECT_EQ(b->Operators()->Slider(4, 3)->GetValueF(), a->Operators()->Slider(4, 3)->GetValueF());
    EXPECT_EQ(b->Dynamic()->GetSigmoidValue(), a->Dynamic()->GetSigmoidValue());
    EXPECT_EQ(b->DepthMap()->GetDepthmapSmoothValue(), a->DepthMap()->GetDepthmapSmoothValue());
    EXPECT_TRUE(b->DepthMap()->IsDepthmapInverted());
    HDROperators::SDeGhostValues va, vb;
    a->GetDeGhostValues(va);
    b->GetDeGhostValues(vb);
    EXPECT_EQ(vb.group, va.group);
    EXPECT_EQ(vb.local, va.local);
    EXPECT_EQ(vb.method, va.method);
    EXPECT_EQ(vb.blend, va.blend);
    EXPECT_EQ(vb.sharpness, va.sharpness);
    EXPECT_EQ(vb.panorama, va.panorama);
    EXPECT_EQ(b->Fusion()->m_pFusionComboBox->currentIndex(), 0) << "the fusion is not stored";
    EXPECT_TRUE(host.raw.group) << "the image preparation window took the loaded values";
    QSettings s(dir.filePath("p.ini"), QSettings::IniFormat);
    // Keys carry the zero-based operator row and parameter slot in four digits, so this one is row
    // 3, slot 4. Renumbering either would break the reading of existing files.
    EXPECT_TRUE(s.contains("OperatorDock/Operator0003/Parameter0004"));
    EXPECT_FALSE(s.contains("OperatorDock/Operator0001/Parameter0000")) << "hidden radius has no slider";
}

// Covers numbers out of range, values that are not finite, words in place of booleans, and a file
// without any key. All of them must end in the same state.
TEST(HDROperatorProject, MalformedValuesTakeTheirDefaults)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* ini;
    };
    const Case cases[] = {
        {"operator 99", "[OperatorDock]\nOperator=99\n"},
        {"operator -1", "[OperatorDock]\nOperator=-1\nPreset=-7\n"},
        {"nan fractions", "[OperatorDock]\nSigmoid=nan\nDepthSmooth=inf\nm_pDeGhostSlider=nan\n"
                          "Operator0001/Parameter0004=nan\n"},
        {"maybe booleans", "[OperatorDock]\nDepthInverted=maybe\nm_pDeGhostGroupBox=maybe\n"
                           "m_pDeGhostLocalCheckBox=maybe\nm_pDeGhostLocalComboBox=12\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        const QString path = WriteIni(dir, c.name, c.ini);
        Panel p;
        // These three controls are moved away from their defaults first, to tell a value that was
        // set by loading from one that was merely left alone.
        p->Dynamic()->m_pSigmoidSlider->SetValueF(0.9f);
        p->DepthMap()->m_pDepthmapInvertButton->setChecked(true);
        p->DeGhost()->m_pDeGhostPanoramaCheckBox->setChecked(true);
        QSettings s(path, QSettings::IniFormat);
        p->LoadProject(s, QString());
        EXPECT_EQ(p->Operators()->GetCurrentHDRAlgorithmIndex(), 0) << c.name;
        EXPECT_EQ(p->Presets()->m_pPresetComboBox->currentIndex(), 0) << c.name;
        EXPECT_EQ(p->Dynamic()->GetSigmoidValue(), 0.5f) << c.name;
        EXPECT_EQ(p->DepthMap()->GetDepthmapSmoothValue(), 0.5f) << c.name;
        EXPECT_FALSE(p->DepthMap()->IsDepthmapInverted()) << c.name;
        // A missing or unreadable parameter becomes 0, not the 0.5 that the catalogue gives this
        // slider.
        EXPECT_EQ(p->Operators()->Slider(1, 4)->GetValueF(), 0.0f) << c.name;
        HDROperators::SDeGhostValues v;
        p->GetDeGhostValues(v);
        EXPECT_FALSE(v.group) << c.name;
        EXPECT_TRUE(v.local) << c.name;
        // Index 12 lies outside the combo box and is treated like a missing value: both end at
        // method 2.
        EXPECT_EQ(v.method, 2) << c.name;
        const HDRSlider* sharpness = p->DeGhost()->m_pDeGhostSlider;
        // Compares with the slider's own centre step, so the test holds for whatever range the
        // slider has.
        EXPECT_EQ(sharpness->GetValueInt(), sharpness->GetCenterValueInt()) << c.name;
        EXPECT_TRUE(v.panorama) << "the panorama box is not reset: " << c.name;
        // Falling back to defaults must be as silent as loading good values; the counts are never
        // negative, so a sum of 0 means both are 0.
        EXPECT_EQ(p.parent->updates + p.parent->forced, 0) << c.name;
    }
}

// The result is 1 for a usable profile, -1 for a missing or different family, -2 for a missing
// format and -3 for a build that is not accepted.
TEST(HDROperatorProject, ProfilesAreCheckedByFamilyFormatAndVersion)
{
    QTemporaryDir dir;
    Panel p;
    const QString own = dir.filePath("own.ini");
    HDROperators::SaveProfile(*p.dock, own);
    // A profile written by this program has to pass its own check, which ties the version keys in
    // SaveProfile to the rules in IsProfileCompatible.
    EXPECT_EQ(HDROperators::IsProfileCompatible(own), 1);
    struct Case {
        const char* name;
        const char* ini;
        int result;
    };
    // The first two cases differ in the build alone and fix the limit: 2653 passes and 2654 does
    // not.
    const Case cases[] = {
        {"build 2654", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2654\nVersionFamily=5\nVersionVersion=200\n", -3},
        {"build 2653", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionFamily=5\nVersionVersion=200\n", 1},
        {"no family", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionVersion=200\n", -1},
        {"no format", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionFamily=5\n", -2},
        {"family 4", "VersionFamily=4\nVersionVersion=200\n", -1},
    };
    for (const Case& c : cases) {
        const QString path = WriteIni(dir, c.name, c.ini);
        EXPECT_EQ(HDROperators::IsProfileCompatible(path), c.result) << c.name;
    }
    // A missing file reads like one without a family. The next check makes sure that merely asking
    // does not create it.
    EXPECT_EQ(HDROperators::IsProfileCompatible(dir.filePath("missing.ini")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.ini")));
    EXPECT_EQ(HDROperators::IsProfileCompatible(dir.path()), -1) << "a folder is no profile";
}

TEST(HDROperatorProject, AProfileLoadsItsOperator)
{
    QTemporaryDir dir;
    Panel a;
    a->Presets()->m_pPresetComboBox->setCurrentIndex(17);
    const QString path = dir.filePath("profile.ini");
    HDROperators::SaveProfile(*a.dock, path);
    // Read inside a lambda so that the file is closed again before the profile is loaded from it.
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Panel b;
    // The return value is the row of the loaded operator; preset 17 belongs to row 5.
    EXPECT_EQ(HDROperators::LoadProfile(*b.dock, path), 5);
    // The preset box shows 17 and not entry 0, so the loaded sliders still match their preset.
    EXPECT_EQ(b->Presets()->m_pPresetComboBox->currentIndex(), 17);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares the bytes from before and after loading, since a settings object that sets a key
    // while reading would rewrite the user's file.
    EXPECT_EQ(f.readAll(), written) << "loading writes nothing";
}
