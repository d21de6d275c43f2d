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
        QSettings s(path, QSettings::IniFormat);
        from.SaveProject(s, QString());
    }
    QSettings s(path, QSettings::IniFormat);
    into.LoadProject(s, QString());
}
QString WriteIni(const QTemporaryDir& dir, const char* name, const char* text)
{
    const QString path = dir.filePath(QString::fromLatin1(name) + ".ini");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}
} // namespace

TEST(HDROperatorProject, AProjectComesBackAsSaved)
{
    QTemporaryDir dir;
    ScriptedHost host;
    Panel a;
    a->m_pPresetComboBox->setCurrentIndex(14);
    a->Slider(4, 3)->SetValueF(0.25f);   // leaves the preset
    a->parameterSliderValueChanged();
    a->m_pSigmoidSlider->SetValueF(0.8f);
    a->m_pDepthmapSmoothSlider->SetValueF(0.3f);
    a->m_pDepthmapInvertButton->setChecked(true);
    a->m_pDeGhostGroupBox->setChecked(true);
    a->m_pDeGhostLocalCheckBox->setChecked(false);
    a->m_pDeGhostLocalComboBox->setCurrentIndex(3);
    a->m_pDeGhostBlendSlider->SetValueF(0.75f);
    a->m_pDeGhostSlider->SetValueF(0.2f);
    a->m_pDeGhostPanoramaCheckBox->setChecked(true);
    a->m_pFusionComboBox->setCurrentIndex(1);
    Panel b;
    const int forcedBefore = b.parent->forced, updatesBefore = b.parent->updates;
    RoundTrip(*a.dock, *b.dock, dir.filePath("p.ini"));
    EXPECT_EQ(b.parent->forced, forcedBefore) << "loading requests no merge";
    EXPECT_EQ(b.parent->updates, updatesBefore);
    EXPECT_EQ(b->GetCurrentHDRAlgorithmIndex(), 4);
    EXPECT_EQ(b->m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(b->Slider(4, 3)->GetValueF(), a->Slider(4, 3)->GetValueF());
    EXPECT_EQ(b->GetSigmoidValue(), a->GetSigmoidValue());
    EXPECT_EQ(b->GetDepthmapSmoothValue(), a->GetDepthmapSmoothValue());
    EXPECT_TRUE(b->IsDepthmapInverted());
    HDROperators::SDeGhostValues va, vb;
    a->GetDeGhostValues(va);
    b->GetDeGhostValues(vb);
    EXPECT_EQ(vb.group, va.group);
    EXPECT_EQ(vb.local, va.local);
    EXPECT_EQ(vb.method, va.method);
    EXPECT_EQ(vb.blend, va.blend);
    EXPECT_EQ(vb.sharpness, va.sharpness);
    EXPECT_EQ(vb.panorama, va.panorama);
    EXPECT_EQ(b->m_pFusionComboBox->currentIndex(), 0) << "the fusion is not stored";
    EXPECT_TRUE(host.raw.group) << "the image preparation window took the loaded values";
    QSettings s(dir.filePath("p.ini"), QSettings::IniFormat);
    EXPECT_TRUE(s.contains("OperatorDock/Operator0003/Parameter0004"));
    EXPECT_FALSE(s.contains("OperatorDock/Operator0001/Parameter0000")) << "hidden radius has no slider";
}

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
        p->m_pSigmoidSlider->SetValueF(0.9f);
        p->m_pDepthmapInvertButton->setChecked(true);
        p->m_pDeGhostPanoramaCheckBox->setChecked(true);
        QSettings s(path, QSettings::IniFormat);
        p->LoadProject(s, QString());
        EXPECT_EQ(p->GetCurrentHDRAlgorithmIndex(), 0) << c.name;
        EXPECT_EQ(p->m_pPresetComboBox->currentIndex(), 0) << c.name;
        EXPECT_EQ(p->GetSigmoidValue(), 0.5f) << c.name;
        EXPECT_EQ(p->GetDepthmapSmoothValue(), 0.5f) << c.name;
        EXPECT_FALSE(p->IsDepthmapInverted()) << c.name;
        EXPECT_EQ(p->Slider(1, 4)->GetValueF(), 0.0f) << c.name;
        HDROperators::SDeGhostValues v;
        p->GetDeGhostValues(v);
        EXPECT_FALSE(v.group) << c.name;
        EXPECT_TRUE(v.local) << c.name;
        EXPECT_EQ(v.method, 2) << c.name;
        EXPECT_EQ(p->m_pDeGhostSlider->GetValueInt(), p->m_pDeGhostSlider->GetCenterValueInt()) << c.name;
        EXPECT_TRUE(v.panorama) << "the panorama box is not reset: " << c.name;
        EXPECT_EQ(p.parent->updates + p.parent->forced, 0) << c.name;
    }
}

TEST(HDROperatorProject, ProfilesAreCheckedByFamilyFormatAndVersion)
{
    QTemporaryDir dir;
    Panel p;
    const QString own = dir.filePath("own.ini");
    p->SaveProfile(own);
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(own), 1);
    struct Case {
        const char* name;
        const char* ini;
        int result;
    };
    const Case cases[] = {
        {"build 2654", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2654\nVersionFamily=5\nVersionVersion=200\n", -3},
        {"build 2653", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionFamily=5\nVersionVersion=200\n", 1},
        {"no family", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionVersion=200\n", -1},
        {"no format", "VersionMajor=1\nVersionMinor=21\nVersionBuild=2653\nVersionFamily=5\n", -2},
        {"family 4", "VersionFamily=4\nVersionVersion=200\n", -1},
    };
    for (const Case& c : cases) {
        const QString path = WriteIni(dir, c.name, c.ini);
        EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(path), c.result) << c.name;
    }
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(dir.filePath("missing.ini")), -1);
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.ini")));
    EXPECT_EQ(HDROperatorDockWidget::IsProfileCompatible(dir.path()), -1) << "a folder is no profile";
}

TEST(HDROperatorProject, AProfileLoadsItsOperator)
{
    QTemporaryDir dir;
    Panel a;
    a->m_pPresetComboBox->setCurrentIndex(17);
    const QString path = dir.filePath("profile.ini");
    a->SaveProfile(path);
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Panel b;
    EXPECT_EQ(b->LoadProfile(path), 5);
    EXPECT_EQ(b->m_pPresetComboBox->currentIndex(), 17);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), written) << "loading writes nothing";
}
