// The value readers of the program's own INI files, on a file written as a user
// might have edited it: the two bool rules, numbers that are no finite numbers,
// indices and scales outside their range, and absent keys.
#include "app/settingsvalues.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using SettingsValues::EBoolRule;

// SetUp writes one INI file of known texts; both tests open it again as a const QSettings and pass
// it to the readers with a key and an output variable. When a reader returns false, the output
// must keep what the caller put there.
class SettingsValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.path() + "/values.ini";
        // The object is local, so its destructor writes the values to the file before a test opens
        // it.
        QSettings ini(path_, QSettings::IniFormat);
        // All values go in as text for the readers to convert. The keys t and T stay apart where
        // QSettings treats INI keys as case-sensitive, as on Linux.
        const char* const pairs[][2] = {{"t", "true"}, {"T", "TRUE"}, {"one", "1"}, {"two", "2"}, {"abc", "abc"},
                                        {"f", "false"}, {"zero", "0"}, {"empty", ""}, {"nan", "nan"},
                                        {"inf", "inf"}, {"ninf", "-inf"}, {"half", "0.5"}, {"big", "99"},
                                        {"neg", "-1"}, {"scale", "150"}};
        for (const auto& p : pairs)
            ini.setValue(p[0], p[1]);
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(SettingsValuesTest, BoolRules)
{
    const QSettings ini(path_, QSettings::IniFormat);
    struct Case {
        const char* key;
        bool lenient, strict;
    };
    for (const Case& c : {Case{"t", true, true}, Case{"T", true, true}, Case{"one", true, true},
                          Case{"two", true, false}, Case{"abc", true, false}, Case{"f", false, false},
                          Case{"zero", false, false}, Case{"empty", false, false}}) {
        // Both outputs start as the opposite of the expected value, so a reader that returns true
        // without writing is caught: for the key two, lenient must turn from false to true and
        // strict from true to false.
        bool lenient = !c.lenient, strict = !c.strict;
        EXPECT_TRUE(SettingsValues::ReadBool(ini, c.key, EBoolRule::Lenient, &lenient)) << c.key;
        EXPECT_TRUE(SettingsValues::ReadBool(ini, c.key, EBoolRule::Strict, &strict)) << c.key;
        EXPECT_EQ(lenient, c.lenient) << c.key;
        EXPECT_EQ(strict, c.strict) << c.key;
    }
    bool untouched = true;
    EXPECT_FALSE(SettingsValues::ReadBool(ini, "absent", EBoolRule::Lenient, &untouched));
    EXPECT_TRUE(untouched);
}

TEST_F(SettingsValuesTest, NumbersAndIndices)
{
    const QSettings ini(path_, QSettings::IniFormat);
    struct Case {
        const char* key;
        bool finite;      // ReadFinite accepts it
        bool scale;       // ReadFiniteIn 10..400 accepts it
        bool index;       // ReadIntIn 0..15 accepts it
    };
    for (const Case& c : {Case{"half", true, false, false}, Case{"nan", false, false, false},
                          Case{"inf", false, false, false}, Case{"ninf", false, false, false},
                          Case{"abc", false, false, false}, Case{"zero", true, false, true},
                          Case{"big", true, true, false}, Case{"neg", true, false, false},
                          Case{"scale", true, true, false}, Case{"two", true, false, true},
                          Case{"absent", false, false, false}}) {
        // -7 is no value in the file and lies outside both ranges, so an unwanted write shows.
        double d = -7.0;
        int i = -7;
        EXPECT_EQ(SettingsValues::ReadFinite(ini, c.key, &d), c.finite) << c.key;
        EXPECT_EQ(SettingsValues::ReadFiniteIn(ini, c.key, 10.0, 400.0, &d), c.scale) << c.key;
        // The lower limit 0 is accepted, while 0.5 is refused rather than cut to 0.
        EXPECT_EQ(SettingsValues::ReadIntIn(ini, c.key, 0, 15, &i), c.index) << c.key;
        // Both double readers share d, so it is compared only where ReadFinite refuses; for half
        // it already holds 0.5 when ReadFiniteIn refuses the scale.
        if (!c.finite) {
            EXPECT_EQ(d, -7.0) << c.key;
        }
        if (!c.index) {
            EXPECT_EQ(i, -7) << c.key;
        }
    }
}

} // namespace
