// Mask slot keys: the per-type slot tables, the product's empty configuration,
// and a test configuration that enables standard slots 0 and 7 and the first
// composite and texture slot.
#include "tools/selectivepainter/sepa_maskdescription.h"

#include <gtest/gtest.h>

namespace {

using D = CSePa_MaskDescription;

// The lists arrive by reference and are assigned whole, so whatever they held before is replaced.
// The order of entries matters for composite and texture: the first one listed becomes slot 0,
// while blur keeps its fixed standard slot 7.
void testConfiguration(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    standard = {D::eSUB_ORIGINALBLEND, D::eSUB_BLUR};
    composite = {D::eSUB_COMPOSITE_1};
    texture = {D::eSUB_TEXTURE_1};
}

// Installs the test configuration for one test and restores the product's.
struct TestSlots {
    // The hook is static state shared by the whole test program, so it must not outlive the test.
    // The destructor sets it to null instead of putting back an earlier hook, so two nested
    // instances would lose the outer configuration as soon as the inner one ends.
    TestSlots() { D::sSetConfigurationHook(&testConfiguration); }
    ~TestSlots() { D::sSetConfigurationHook(nullptr); }
};

TEST(SePaMaskDescription, SlotTables)
{
    EXPECT_EQ(D::sMaxSubTypes(D::eTYPE_STANDARD), 12u);
    EXPECT_EQ(D::sMaxSubTypes(D::eTYPE_COMPOSITE), 4u);
    EXPECT_EQ(D::sMaxSubTypes(D::eTYPE_TEXTURE), 16u);
    // A value outside the named types counts as a type with no slots.
    EXPECT_EQ(D::sMaxSubTypes(D::EType(3)), 0u);
    EXPECT_EQ(D::sMaxSubTypes(D::eTYPE_INVALID), 0u);

    EXPECT_EQ(D::sSubType(D::eTYPE_STANDARD, 11u), D::eSUB_CONTRAST_NEG);
    // Standard has 12 slots, so 11 is the last index and 12 the first one past the end.
    EXPECT_EQ(D::sSubType(D::eTYPE_STANDARD, 12u), D::eSUB_INVALID);
    // Index 0 is within the four composite slots, yet it names no subtype until a configuration
    // supplies one.
    EXPECT_EQ(D::sSubType(D::eTYPE_COMPOSITE, 0u), D::eSUB_INVALID);
    EXPECT_EQ(D::sSubType(D::EType(5), 0u), D::eSUB_INVALID);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::eSUB_BLUR), 7u);
    // Since 0 is a real slot, a failed lookup is reported as 0xFFFFFFFF.
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_STANDARD, D::ESubType(12)), 0xFFFFFFFFu);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_COMPOSITE, D::eSUB_COMPOSITE_1), 0xFFFFFFFFu);
    EXPECT_EQ(D::sSubTypeIdx(D::EType(3), D::eSUB_BLUR), 0xFFFFFFFFu);
}

TEST(SePaMaskDescription, TheProductEnablesNoSlot)
{
    EXPECT_FALSE(D(D::eTYPE_STANDARD, 0u).IsValid());
    for (D::EType t : {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE}) {
        EXPECT_EQ(D::sNumEnabled(t), 0u) << t;
        // Sixteen is the size of the texture table, so for standard (12) and composite (4) the
        // loop also asks about slots past their end.
        for (unsigned slot = 0; slot < 16; ++slot)
            EXPECT_FALSE(D::sIsEnabled(t, slot)) << t << " " << slot;
    }
    D d;
    // A refused Set must leave the description as it was, here equal to a default one.
    EXPECT_FALSE(d.Set(D::eTYPE_STANDARD, D::eSUB_BLUR));
    EXPECT_EQ(d, D());
    EXPECT_FALSE(d.IsValid());
}

TEST(SePaMaskDescription, ATestConfigurationEnablesItsSlots)
{
    TestSlots config;
    EXPECT_EQ(D::sNumEnabled(D::eTYPE_STANDARD), 2u);
    EXPECT_EQ(D::sNumEnabled(D::eTYPE_COMPOSITE), 1u);
    EXPECT_EQ(D::sNumEnabled(D::eTYPE_TEXTURE), 1u);
    EXPECT_EQ(D::sSubType(D::eTYPE_COMPOSITE, 0u), D::eSUB_COMPOSITE_1);
    EXPECT_EQ(D::sSubTypeIdx(D::eTYPE_TEXTURE, D::eSUB_TEXTURE_1), 0u);

    D blur;
    EXPECT_TRUE(blur.Set(D::eTYPE_STANDARD, D::eSUB_BLUR));
    EXPECT_EQ(blur.eType, D::eTYPE_STANDARD);
    EXPECT_EQ(blur.eSubType, D::eSUB_BLUR);
    EXPECT_TRUE(blur.IsValid());
    EXPECT_TRUE(D(D::eTYPE_COMPOSITE, 0u).IsValid());
    EXPECT_TRUE(D(D::eTYPE_TEXTURE, 0u).IsValid());
    // Slot 1 is within range for both types but is not enabled, and range alone does not make a
    // description valid.
    EXPECT_FALSE(D(D::eTYPE_STANDARD, 1u).IsValid());
    EXPECT_FALSE(D(D::eTYPE_COMPOSITE, 1u).IsValid());

    // The enabled list is flat: the pair is stored, but the subtype is no composite slot.
    EXPECT_TRUE(D::sIsEnabled(D::eTYPE_COMPOSITE, D::eSUB_BLUR));
    D mixed;
    EXPECT_TRUE(mixed.Set(D::eTYPE_COMPOSITE, D::eSUB_BLUR));
    EXPECT_FALSE(mixed.IsValid());
    // Both hold the blur subtype, so only the type tells them apart.
    EXPECT_NE(mixed, blur);
}

TEST(SePaMaskDescription, ProductConfigurationReturnsAfterTheTest)
{
    { TestSlots config; EXPECT_EQ(D::sNumEnabled(D::eTYPE_STANDARD), 2u); }
    // The inner braces have already ended the lifetime of the configuration here.
    EXPECT_EQ(D::sNumEnabled(D::eTYPE_STANDARD), 0u);
    EXPECT_EQ(D(), D());
}

} // namespace
