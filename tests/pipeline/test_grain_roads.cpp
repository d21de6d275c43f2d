// Grain through the program's own roads: a preset holding "Körnung hinzufügen"
// run by the post-processing chain, and the film-type pass with grain above 0,
// both on the real kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/MP_calc.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"
#include "pipeline_fakes.h"

using namespace processtest;

namespace {

class GrainRoad : public processtest::ProcessFixture {};

// The operator as a preset with the catalogue's defaults carries it.
SOperator AddGrain(float strength)
{
    return Operator("MP_calcPixelAddGrain", {Param(eSLIDER, {strength}), Param(eSLIDER, {0.0f}),
                                             Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                                             Param(eCOMBO, {0, 100}), Geo()});
}

// Samples of the buffer that differ from a flat value, and the largest difference.
std::pair<size_t, int> Changed(const uint16_t* buffer, size_t n, uint16_t flat)
{
    size_t count = 0;
    int largest = 0;
    for (size_t i = 0; i < n; ++i) {
        const int d = std::abs(int(buffer[i]) - int(flat));
        count += d != 0;
        largest = std::max(largest, d);
    }
    return {count, largest};
}

} // namespace

TEST_F(GrainRoad, PresetWithAddedGrainGrainsAFlatPhoto)
{
    MP_UI_SetRandomSeed(4711);
    KernelRecorder forward(true);
    pp.m_vecOperators = {AddGrain(0.15f)};
    pp.Process(300, 260, false);
    ASSERT_EQ(forward.Names(), std::vector<std::string>{"MP_calcPixelAddGrain"});
    const auto [count, largest] = Changed(CPostProcessing::GetBuffer(), size_t(300) * 260 * 3, 20000);
    // Amplitude trunc(1 + 0.15 x 32766 x 300 / 4000) = 369: most samples move, none further.
    EXPECT_GT(count, size_t(300) * 260 * 3 / 2);
    EXPECT_LE(largest, 369);
    EXPECT_GT(largest, 100);
}

TEST_F(GrainRoad, FilmTypePassWithGrainChangesTheImage)
{
    std::vector<uint16_t> image(size_t(32) * 16 * 3, 30000);
    CPostProcessing film;
    services.dock.filmTable = {FakeDock::NeutralRecord(), FakeDock::NeutralRecord()};
    film.SetRunContext(services.dock.Context());
    film.SetFilmTyp(1);
    film.m_fFilmTypeIntensity = 1.0f;
    film.m_fFilmTypeGrain = 0.5f;
    KernelRecorder forward(true);
    film.ProcessFilmType(64, 32, false, image.data(), QSize(32, 16));
    const std::vector<std::string> names = forward.Names();
    ASSERT_NE(std::find(names.begin(), names.end(), "MP_calcPixelAddGrain"), names.end());
    EXPECT_GT(Changed(image.data(), image.size(), 30000).first, image.size() / 2);
}
