// The operators of the second share (texture and light overlays, painterly,
// particle and graphic operators) keep no state from one run to the next: each,
// run by name with every slot filled, gives the picture of a run in a fresh
// process (scratch tables cleared, the random stream at its start) after any
// other of them has run before it, and after the scratch tables and the random
// stream were left in any state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_dispatch.h"
#include "engine/MP_math.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_tables.h"
#include "engine/engine_fixture.h"
#include "support/engine_start.h"
#include "support/kernel_params.h"
#include "second_share_kernels.h"
#include "support/generated_textures.h"
#include "support/grain_textures.h"
#include "support/overlay_textures.h"

namespace {

using enginetest::Image;

constexpr int kW = 27, kH = 19;

Image testImage()
{
    Image img(size_t(kW) * kH * 3);
    for (size_t i = 0; i < img.size(); ++i)
        img[i] = uint16_t((i / 3 % kW) * 1800 + (i / 3 / kW) * 1300 + (i % 3) * 4000 + (i * 7919) % 2000);
    return img;
}

// The dispatch's record with positions and line ends inside the picture and a colour that is not black.
MP_Params record(const char* name)
{
    MP_Params p = testsupport::DispatchRecord(name, 0.3f, 0.7f);
    for (int i = 0; i < MP_rowsDeclCount(); ++i) {
        const MP_RowsDecl& d = MP_rowsDecl(i);
        if (std::string("MP_calcPixel") + d.word != name)
            continue;
        for (int r = 0; r < d.count; ++r) {
            float* row = p.p[r];
            if (d.rows[r].kind == MP_RowKind::Position) {
                row[1] = 0.4f;
            } else if (d.rows[r].kind == MP_RowKind::Line) {
                row[1] = 0.1f;
                row[2] = 0.7f;
                row[3] = 0.9f;
            } else if (d.rows[r].kind == MP_RowKind::Color) {
                row[2] = 0.9f;
                row[3] = 0.3f;
                row[4] = 0.7f;
            }
        }
    }
    return p;
}

Image run(const char* name)
{
    Image in = testImage(), out(in.size(), 0);
    MP_Params p = record(name);
    EXPECT_EQ(MP_UI_executeKernel(name, kW, kH, reinterpret_cast<float*>(in.data()),
                                  reinterpret_cast<float*>(out.data()), 6, 6, &p, -1, 0.f, 1.f),
              0)
        << name;
    return out;
}

// The scratch tables and the random stream as a fresh process has them (fill 0),
// or left in some other state.
void leaveState(int fill)
{
    std::fill(std::begin(MP_temp_table), std::end(MP_temp_table), 0.37f * float(fill));
    std::fill(std::begin(MP_temp2_table), std::end(MP_temp2_table), 0.61f * float(fill));
    std::fill(std::begin(MP_itemp_table), std::end(MP_itemp_table), 4099 * fill);
    MP_UI_SetRandomSeed(fill == 0 ? 2134756169 : 977 * fill);
}

} // namespace

TEST(TextureOperatorRunOrder, ARunAfterAnyOtherEqualsARunInAFreshProcess)
{
    testsupport::StartEngineOnce(4);
    testsupport::LoadGrainTextures();
    testsupport::LoadGeneratedTextures();
    testsupport::LoadOverlayTextures();
    enginetest::KeepRunSettings keep;
    MP_UI_SetIdealThreadCount(3);
    const int n = enginetest::kSecondShareCount;
    for (int i = 0; i < n; ++i) {
        const char* name = enginetest::secondShareKernel(i);
        SCOPED_TRACE(name);
        leaveState(0);
        const Image fresh = run(name);
        EXPECT_NE(fresh, testImage()) << "the record draws something";
        leaveState(i + 1);
        EXPECT_EQ(run(name), fresh) << "after scratch tables and random stream in another state";
        for (int k : {(i + 1) % n, (i + n - 1) % n, (i + n / 2) % n}) {
            run(enginetest::secondShareKernel(k));
            EXPECT_EQ(run(name), fresh) << "after " << enginetest::secondShareKernel(k);
        }
    }
}
