// The engine's preparation of a kernel's parameter record: the same golden
// records the dispatcher hands on, the geometry count and the extent it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_registry.h"
#include "support/prepared_record_cases.h"

// Checks MP_UI_prepareKernelParams from three sides: the hash of the whole rewritten record, its
// geometry_needed field, and the returned kernelSize and extent. The call changes the record in
// place and reads engine settings, so each test fills its MP_Params first and puts the needed
// settings in place before the call.
TEST(PrepareKernelParams, RecordsMatchTheDispatchersGoldenHashes)
{
    for (const recordcases::Case& c : recordcases::Cases()) {
        MP_Params p = recordcases::CallerRecord(c);
        const recordcases::EngineSettings settings(c);
        MP_UI_prepareKernelParams(c.kernel, c.width, c.height, &p);
        EXPECT_EQ(recordcases::RecordHash(p), c.golden) << c.kernel << " " << c.width << "x" << c.height;
    }
}

TEST(PrepareKernelParams, GeometryCountIsTheLastUsedSlot)
{
    const struct {
        int slot;
        float value;
        int expected;
    } cases[] = {{-1, 0, 0}, {4, 1.0f, 5}, {0, 2.0f, 1}, {31, 1.0f, 32}, {2, std::nanf(""), 3}};
    // The expected count is the index of the last used slot plus one, not the number of used
    // slots: slot 4 alone gives 5. A NaN counts as used.
    for (const auto& c : cases) {
        MP_Params p{};
        p.kernel_exponent = 2.f;
        if (c.slot >= 0)
            p.p[4][8 * c.slot] = c.value; // DeNoiseLumHD: geometry row 4
        // A stale 77 shows that the call writes the count itself, even when the result is 0.
        p.geometry_needed = 77;
        MP_UI_prepareKernelParams("MP_calcPixelDeNoiseLumHD", 1, 1, &p);
        EXPECT_EQ(p.geometry_needed, c.expected) << c.slot;
    }
}

TEST(PrepareKernelParams, ReportsRadiusAndExtent)
{
    const float savedQuality = MP_UI_GetCalculationQuality();
    const struct {
        const char* kernel;
        float strength;
        float quality;
        int size, extent;
    } cases[] = {
        {"MP_calcPixelEnhance", 0.5f, 0.5f, 250, 125},  // trunc(500 x 0.5) x 0.5
        {"MP_calcPixelEnhance", 0.f, 0.5f, 1, 1},       // radius 0 counts as 1
        {"MP_calcPixelDeNoiseMedian", 0.9f, 3.f, 1, 3}, // constant radius 1
        {"MP_calcPixelNoSuchKernel", 0.f, 0.5f, 500, 250},
    };
    for (const auto& c : cases) {
        MP_UI_SetCalculationQuality(c.quality);
        MP_Params p{};
        p.kernel_exponent = 2.f;
        p.previewscalingfactor = 1.f;
        p.p[0][0] = c.strength;
        const MP_KernelExtent k = MP_UI_prepareKernelParams(c.kernel, 8, 8, &p);
        EXPECT_EQ(k.kernelSize, c.size) << c.kernel;
        EXPECT_EQ(k.extent, c.extent) << c.kernel;
        EXPECT_FLOAT_EQ(p.unit_kernel_multiplier, c.quality);
    }
    // EXPECT failures do not leave the test, so this line still runs after a mismatch; an ASSERT
    // in the loop could skip it.
    MP_UI_SetCalculationQuality(savedQuality);
}
