// Per-slot records: group names, defaults and absolute ranges, the change
// test, and which keys each kind writes to and reads from a settings file.
#include "tools/selectivepainter/sepa_maskparam.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using P = SSePa_ParamBase;

// Each open() returns a new QSettings on the same path. The destructor of a QSettings writes its
// pending changes, so a test closes the writing scope before it opens the reader. The directory
// and the ini file in it go away with this struct, so it has to outlive each settings object made
// from it.
struct SettingsFile {
    QTemporaryDir dir;
    std::unique_ptr<QSettings> open() { return std::make_unique<QSettings>(dir.filePath("s.ini"), QSettings::IniFormat); }
};

TEST(SePaMaskParam, GroupNames)
{
    // The index is padded to two digits, and that is a minimum width: 3 becomes "03" while 100
    // keeps its three digits. With uiNONE both name parts are ignored and the fixed fallback name
    // is returned.
    EXPECT_EQ(P(P::ePARAM_TYPE_STANDARD, 3).GroupName("Type", "Standard"), "Type_Standard_03");
    EXPECT_EQ(P(P::ePARAM_TYPE_STANDARD, 100).GroupName("Type", "Standard"), "Type_Standard_100");
    EXPECT_EQ(P(P::ePARAM_TYPE_STANDARD, P::uiNONE).GroupName("Type", "Standard"), "FALLBACK");

    SettingsFile f;
    QSettings s(f.dir.filePath("s.ini"), QSettings::IniFormat);
    struct Case {
        P::EType kind;
        const char* group;
    };
    for (const Case c : {Case{P::ePARAM_TYPE_STANDARD, "Type_Standard_05"}, Case{P::ePARAM_TYPE_COMPOSITE, "Type_Composite_05"},
                         Case{P::ePARAM_TYPE_TEXTURE, "Type_Texture_05"}, Case{P::ePARAM_MASK_STANDARD, "Mask_Standard_05"},
                         Case{P::ePARAM_MASK_COMPOSITE, "Mask_Composite_05"}, Case{P::ePARAM_MASK_TEXTURE, "Mask_Texture_05"},
                         Case{P::ePARAM_IMAGE_COMPOSITE, "Image_Composite_05"}}) {
        // Opening and closing go through two separate temporaries. This works because the open
        // group is state of the QSettings and not of the record. An unbalanced close would show up
        // in the empty-group check below and in the name seen by the next case.
        ASSERT_TRUE(P(c.kind, 5).OpenGroup(s));
        EXPECT_EQ(s.group(), c.group);
        P(c.kind, 5).CloseGroup(s);
        EXPECT_EQ(s.group(), "");
    }
    // A record of no kind opens nothing, so it needs no CloseGroup. The plain "FALLBACK" below
    // confirms that, since a group left open here would appear as a prefix of it.
    EXPECT_FALSE(P(P::ePARAM_NONE, 5).OpenGroup(s));
    ASSERT_TRUE(P(P::ePARAM_TYPE_STANDARD, P::uiNONE).OpenGroup(s));
    EXPECT_EQ(s.group(), "FALLBACK");
}

TEST(SePaMaskParam, DefaultsAfterReset)
{
    // The fields are moved off their defaults first, so Reset has something to undo. Kind and
    // index are the record's identity and must survive it, because together they select the
    // settings group.
    SSePa_MaskParam m(P::ePARAM_TYPE_TEXTURE, 0);
    m.bActive = true;
    m.fIntensityRel = 0.2f;
    m.iTXT_TextureIdx = 4;
    m.strCOM_ImagePath = "x.png";
    m.fTXT_DistortVRel = 0.f;
    m.Reset();
    EXPECT_EQ(m.eType, P::ePARAM_TYPE_TEXTURE);
    EXPECT_EQ(m.uiIndex, 0u);
    EXPECT_FALSE(m.bActive);
    EXPECT_EQ(m.iTXT_TextureIdx, -1);
    EXPECT_TRUE(m.strCOM_ImagePath.isEmpty());
    struct Case {
        const char* name;
        // The table goes through the getters, so it checks absolute values after the conversion
        // from the stored 0 to 1 position, not the raw fields.
        float (SSePa_MaskParam::*get)() const;
        float value;
    };
    for (const Case c : {Case{"intensity", &SSePa_MaskParam::Intensity, 1.f}, Case{"zoom", &SSePa_MaskParam::COM_Zoom, 1.f},
                         Case{"scroll h", &SSePa_MaskParam::COM_ScrollH, 0.f},
                         Case{"luminance", &SSePa_MaskParam::COM_Luminance, 1.f},
                         Case{"scale", &SSePa_MaskParam::TXT_Scale, 1.f},
                         Case{"specularity", &SSePa_MaskParam::TXT_Specularity, 1.f},
                         Case{"distort h", &SSePa_MaskParam::TXT_DistortH, 0.f},
                         Case{"distort v", &SSePa_MaskParam::TXT_DistortV, 0.5f},
                         Case{"colour source", &SSePa_MaskParam::TXT_ColorSource, 0.5f}})
        EXPECT_NEAR((m.*c.get)(), c.value, 1e-6f) << c.name;
    // The stored position and the absolute value differ: position 0.75 is what TXT_DistortV
    // reports as 0.5 in the table above.
    EXPECT_FLOAT_EQ(m.fTXT_DistortVRel, 0.75f);
}

TEST(SePaMaskParam, StoredPositionsAreClampedOnlyWhenRead)
{
    SettingsFile f;
    {
        // The inner scope ends the writer's life, and so flushes the file, before the reader is
        // opened.
        auto s = f.open();
        s->setValue("Type_Composite_00/fCOM_ZoomRel", 1.2);
        s->setValue("Type_Composite_01/fCOM_ZoomRel", -0.5);
    }
    auto s = f.open();
    SSePa_MaskParam a(P::ePARAM_TYPE_COMPOSITE, 0), b(P::ePARAM_TYPE_COMPOSITE, 1);
    a.Load(*s);
    b.Load(*s);
    // Load keeps 1.2 as it was read, and the limit is applied in the getter. COM_Zoom treats 1.2
    // as position 1 and returns 1.5, the top of the range; -0.5 counts as 0 and returns 0.5, the
    // bottom. Code that uses the raw field therefore has to expect values outside 0 to 1.
    EXPECT_FLOAT_EQ(a.fCOM_ZoomRel, 1.2f);
    EXPECT_FLOAT_EQ(a.COM_Zoom(), 1.5f);
    EXPECT_FLOAT_EQ(b.COM_Zoom(), 0.5f);
}

TEST(SePaMaskParam, AreParamModifiedComparesOnlyThePlacement)
{
    const SSePa_MaskParam base(P::ePARAM_TYPE_TEXTURE, 0);
    EXPECT_FALSE(base.AreParamModified(SSePa_MaskParam(P::ePARAM_TYPE_TEXTURE, 0)));
    struct Case {
        const char* name;
        void (*change)(SSePa_MaskParam&);
        bool modified;
    };
    // Only the relative placement fields count as a change; switches, intensity, texture index and
    // path do not. The records are of the texture kind, yet zoom and aspect still count, so the
    // comparison does not depend on which fields the kind uses. NaN is unequal to every number and
    // must be reported as modified, which a test of the form "difference greater than a tolerance"
    // would miss.
    const Case cases[] = {
        {"active", [](SSePa_MaskParam& m) { m.bActive = true; }, false},
        {"intensity", [](SSePa_MaskParam& m) { m.fIntensityRel = 0.3f; }, false},
        {"tiling", [](SSePa_MaskParam& m) { m.bCOM_Tiling = true; }, false},
        {"texture", [](SSePa_MaskParam& m) { m.iTXT_TextureIdx = 3; }, false},
        {"path", [](SSePa_MaskParam& m) { m.strCOM_ImagePath = "a"; }, false},
        {"zoom", [](SSePa_MaskParam& m) { m.fCOM_ZoomRel = 0.6f; }, true},
        {"aspect", [](SSePa_MaskParam& m) { m.fCOM_AspectRel = 0.f; }, true},
        {"distort v", [](SSePa_MaskParam& m) { m.fTXT_DistortVRel = 0.5f; }, true},
        {"colour source NaN", [](SSePa_MaskParam& m) { m.fTXT_ColorSourceRel = std::nanf(""); }, true},
    };
    for (const Case& c : cases) {
        SSePa_MaskParam m(P::ePARAM_TYPE_TEXTURE, 0);
        c.change(m);
        // Both directions are tried because the result must not depend on which record holds the
        // change or the NaN.
        EXPECT_EQ(m.AreParamModified(base), c.modified) << c.name;
        EXPECT_EQ(base.AreParamModified(m), c.modified) << c.name;
    }
    SSePa_MaskParam m(P::ePARAM_TYPE_TEXTURE, 0);
    m.fCOM_ScrollHRel = 0.1f;
    // SetParamDefaults alone is enough to bring the placement back, without a full Reset.
    m.SetParamDefaults();
    EXPECT_FALSE(m.AreParamModified(base));
}

TEST(SePaMaskParam, EachKindWritesExactlyItsKeys)
{
    // These names are the file format. Renaming or dropping one makes values in existing settings
    // files unreadable, so the lists are spelled out here and not taken from the class.
    const QStringList common{"bActive", "fIntensityRel"};
    const QStringList composite = common + QStringList{"strCOM_ImagePath", "bCOM_Tiling", "bCOM_AutoAspect",
                                                       "iCOM_OriginalWidth", "iCOM_OriginalHeight", "fCOM_ZoomRel",
                                                       "fCOM_ScrollHRel", "fCOM_ScrollVRel", "fCOM_LuminanceRel",
                                                       "fCOM_AspectRel"};
    const QStringList texture = common + QStringList{"iTXT_TextureIdx", "fTXT_ScaleRel", "fTXT_SpecularityRel",
                                                     "fTXT_LuminanceRel", "fTXT_ImageStructureRel", "fTXT_DistortHRel",
                                                     "fTXT_DistortVRel", "fTXT_ColorSourceRel"};
    struct Case {
        P::EType kind;
        QString group;
        QStringList keys;
    };
    // The two common keys go with each real kind: 2 for standard, 12 for composite, 10 for
    // texture. The record of no kind has no group to write to and must leave the file empty.
    for (const Case& c : {Case{P::ePARAM_TYPE_STANDARD, "Type_Standard_03", common},
                          Case{P::ePARAM_TYPE_COMPOSITE, "Type_Composite_03", composite},
                          Case{P::ePARAM_TYPE_TEXTURE, "Type_Texture_03", texture}, Case{P::ePARAM_NONE, "", {}}}) {
        SettingsFile f;
        auto s = f.open();
        SSePa_MaskParam m(c.kind, 3);
        m.Save(*s);
        // Save has to close the group it opened, or whatever the caller writes next would land
        // inside this record's group.
        EXPECT_EQ(s->group(), "");
        QStringList expected;
        for (const QString& k : c.keys)
            expected << c.group + "/" + k;
        // allKeys() gives full paths in an order unrelated to the order of writing, so both lists
        // are sorted before they are compared.
        QStringList keys = s->allKeys();
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected) << c.group.toStdString();
        // Positions are single-precision values.
        if (!c.keys.isEmpty()) {
            // A value passed to setValue as double would report QMetaType::Double here.
            EXPECT_EQ(s->value(c.group + "/fIntensityRel").typeId(), QMetaType::Float);
        }
    }
}

TEST(SePaMaskParam, RoundTripAndMissingKeys)
{
    SettingsFile f;
    {
        auto s = f.open();
        // Save and Load work relative to the group that is already open, so the reader has to
        // enter the same outer group as the writer.
        s->beginGroup("SelectivePainter");
        SSePa_MaskParam c(P::ePARAM_TYPE_COMPOSITE, 2);
        c.bActive = true;
        c.fIntensityRel = 0.25f;
        c.strCOM_ImagePath = "/p/a.png";
        c.bCOM_AutoAspect = true;
        c.iCOM_OriginalWidth = 640;
        c.fCOM_AspectRel = 0.125f;
        c.Save(*s);
        // The buffer record shares index 2 with the mask record above. They do not collide,
        // because the kind selects "Mask_Composite_02" for one and "Type_Composite_02" for the
        // other.
        SSePa_BufferParam b(P::ePARAM_MASK_COMPOSITE, 2);
        b.bOccupied = true;
        b.Save(*s);
    }
    auto s = f.open();
    s->beginGroup("SelectivePainter");
    SSePa_MaskParam c(P::ePARAM_TYPE_COMPOSITE, 2);
    c.Load(*s);
    EXPECT_TRUE(c.bActive);
    EXPECT_FLOAT_EQ(c.fIntensityRel, 0.25f);
    EXPECT_EQ(c.strCOM_ImagePath, "/p/a.png");
    EXPECT_TRUE(c.bCOM_AutoAspect);
    EXPECT_EQ(c.iCOM_OriginalWidth, 640);
    EXPECT_FLOAT_EQ(c.fCOM_AspectRel, 0.125f);
    SSePa_BufferParam b(P::ePARAM_MASK_COMPOSITE, 2), other(P::ePARAM_MASK_COMPOSITE, 3);
    b.Load(*s);
    // The flag is set before loading from a group that was never written. Load must turn it off
    // again; leaving the old value in place when a key is missing would pass for a stored one.
    other.bOccupied = true;
    other.Load(*s);
    EXPECT_TRUE(b.bOccupied);
    EXPECT_FALSE(other.bOccupied);

    // An empty group leaves a texture record at its defaults.
    SSePa_MaskParam t(P::ePARAM_TYPE_TEXTURE, 9);
    t.iTXT_TextureIdx = 5;
    t.Load(*s);
    EXPECT_EQ(t.iTXT_TextureIdx, -1);
    EXPECT_FALSE(t.AreParamModified(SSePa_MaskParam(P::ePARAM_TYPE_TEXTURE, 9)));
}

} // namespace
