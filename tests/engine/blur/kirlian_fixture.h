// What the tests of the Kirlian family share: every failed memory request of a
// run in turn, and a run with its timing lines captured.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"
#include "engine/engine_fixture.h"
#include "engine/failing_requests.h"

namespace kirliantest {

using enginetest::Image;

using enginetest::failEveryRequest;

// The record of a stream member (soft Kirlian or liquify, the same rows) with its
// three sliders and the plain layer blend at full opacity.
inline MP_Params streamRecord(const char* kernel, float smoothing, float length, float cohesion)
{
    using namespace SoftKirlianRows;
    MP_Params p = testsupport::DispatchRecord(kernel, 0.f, 1.f);
    MP_value(p, Smoothing) = smoothing;
    MP_value(p, Length) = length;
    MP_value(p, Cohesion) = cohesion;
    MP_row(p, Layer)[0] = 0.f;
    MP_row(p, Layer)[1] = 100.f;
    return p;
}

// Runs host on copies of src (into a destination of 7s), returns the result and
// the timing lines; the source must come back as it was.
template <class Host>
Image runCaptured(Host host, int w, int h, const Image& src, MP_Params& p, std::string* lines = nullptr)
{
    Image s = src, d(src.size(), 7);
    testing::internal::CaptureStdout();
    const int r = host(w, h, reinterpret_cast<float*>(s.data()), reinterpret_cast<float*>(d.data()), 6, 6, &p);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(s, src) << "the source was not restored";
    if (lines != nullptr)
        *lines = out;
    return d;
}

// Whether the stages appear in this order among the timing lines.
inline bool stagesInOrder(const std::string& lines, std::initializer_list<const char*> stages)
{
    size_t at = 0;
    for (const char* stage : stages) {
        const size_t found = lines.find(std::string(" ms ") + stage, at);
        if (found == std::string::npos)
            return false;
        at = found;
    }
    return true;
}

} // namespace kirliantest
