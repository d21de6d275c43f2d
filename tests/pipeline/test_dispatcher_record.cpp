// The parameter record exactly as the dispatcher hands it to the engine: for a
// table of kernels, image sizes and engine settings, every byte the dispatcher
// completes (geometry count, spline coefficients, engine settings, image size,
// multipliers, neighbourhood table) together with the caller's rows must hash
// to the value recorded when the dispatcher was written.
//
// To record the table anew after an intended change, run
//   NOCTARO_PRINT_RECORD_HASHES=1 build/bin/noctaro_core_tests --gtest_filter='DispatcherRecord.*'
// and paste the printed values below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pipeline_fakes.h"
#include "support/prepared_record_cases.h"

using namespace pipelinetest;

TEST(DispatcherRecord, PreparedRecordsMatchTheirGoldenHashes)
{
    testsupport::StartEngineOnce();
    const bool print = std::getenv("NOCTARO_PRINT_RECORD_HASHES") != nullptr;
    for (const recordcases::Case& c : recordcases::Cases()) {
        KernelRecorder rec;
        MP_Params params = recordcases::CallerRecord(c);
        std::vector<uint16_t> img(size_t(c.width) * c.height * 3, 0);
        {
            const recordcases::EngineSettings settings(c);
            EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(c.kernel, c.width, c.height,
                                                                  reinterpret_cast<float*>(img.data()),
                                                                  reinterpret_cast<float*>(img.data()), 6, 6,
                                                                  &params, -1, 0.f, 0.f, true, true),
                      0)
                << c.kernel;
        }
        ASSERT_EQ(rec.runs.size(), 1u) << c.kernel;
        const uint64_t h = recordcases::RecordHash(*rec.runs[0].params);
        if (print)
            std::printf("        0x%016llxull, // %s\n", static_cast<unsigned long long>(h), c.kernel);
        else
            EXPECT_EQ(h, c.golden) << c.kernel << " " << c.width << "x" << c.height;
    }
}
