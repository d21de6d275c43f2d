// A chain with the wide colour denoise undoes the bias that noise clipped at
// black leaves: the run reads the noise of the image before the chain, and
// forgets it when the chain is done.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/MP_clipbias.h"
#include "pipeline/postprocessing.h"
#include "pipeline/process_fixture.h"

using namespace processtest;

namespace {

class ClipBiasChain : public processtest::ProcessFixture {
protected:
    static constexpr int kW = 300, kH = 260;
    static constexpr double kRed = 10.0, kGreen = 90.0, kBlue = 180.0; // of 255: a dark blue sky

    // The sky under Gaussian noise of 15 of 255, clipped to the 16-bit range.
    static std::vector<uint16_t> Noisy()
    {
        std::vector<uint16_t> img(size_t(kW) * kH * 3);
        std::mt19937 rng(11);
        std::normal_distribution<double> noise(0.0, 15.0 * 257.0);
        const double truth[3] = {kRed * 257.0, kGreen * 257.0, kBlue * 257.0};
        for (size_t i = 0; i < img.size(); ++i)
            img[i] = uint16_t(std::clamp(truth[i % 3] + noise(rng), 0.0, 65535.0));
        return img;
    }
    static double Mean(const uint16_t* img, int channel)
    {
        double sum = 0.0;
        for (size_t i = size_t(channel); i < size_t(kW) * kH * 3; i += 3)
            sum += img[i];
        return sum / (double(kW) * kH) / 257.0;
    }
};

TEST_F(ClipBiasChain, TheWideColourDenoiseBringsTheClippedChannelsMeanBack)
{
    const std::vector<uint16_t> noisy = Noisy();
    const double before = Mean(noisy.data(), 0);
    ASSERT_GT(before, kRed + 2.0) << "the noise clipped at black lifts the red";
    ASSERT_TRUE(CPostProcessing::InitBuffer(noisy.data(), QSize(kW, kH), QSize(-1, -1), false));
    pp.m_vecOperators = {Operator("MP_calcPixelDeNoiseChromaWide", {Param(eSLIDER, {1.f}), Param(eCOMBO, {0, 100}), Geo()})};
    pp.Process(kW, kH, false);
    const uint16_t* out = CPostProcessing::GetBuffer();
    ASSERT_NE(out, nullptr);
    EXPECT_LT(std::fabs(Mean(out, 0) - kRed), 0.3 * (before - kRed));
    EXPECT_NEAR(Mean(out, 2), Mean(noisy.data(), 2), 0.5) << "the blue, far from the ends, keeps its mean";
    EXPECT_EQ(MP_ChainSourceNoise().Sigma(30000.0), 0.0) << "the run forgets the source's noise";
}

} // namespace
