// The buffer converters: host samples of each depth to the hand-over file's
// samples, chunk widths by plane count, and the guards against misuse.
#include "plugin/convertbuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using C8 = CConvertBuffer<uint16_t, uint8_t>;
using C16 = CConvertBuffer<uint16_t, uint16_t>;
using C32 = CConvertBuffer<float, float>;

// Runs one chunk through a converter and returns the output samples as
// unsigned 16-bit values read most significant byte first.
template <typename C, typename T>
std::vector<unsigned> RunBigEndian(C& c, const std::vector<T>& in, unsigned pixels)
{
    // The three steps depend on each other: SetData supplies the chunk, ConvertData fills the
    // output and GetData hands it out. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(c.SetData(in.data(), unsigned(in.size() * sizeof(T)), pixels));
    EXPECT_TRUE(c.ConvertData(pixels));
    void* out = nullptr;
    unsigned bytes = 0;
    EXPECT_TRUE(c.GetData(&out, &bytes, pixels));
    // Three 16-bit samples leave for each pixel, whatever number of planes came in.
    EXPECT_EQ(bytes, pixels * 6);
    std::vector<unsigned> samples;
    const auto* b = static_cast<const unsigned char*>(out);
    for (unsigned i = 0; i < bytes; i += 2)
        samples.push_back(b[i] * 256u + b[i + 1]);
    return samples;
}

TEST(ConvertBuffer, EightBitSamples)
{
    auto c = std::make_unique<C8>();
    ASSERT_TRUE(c->Create(IF_RGB, 3));
    // Multiplying by 257 repeats the byte in both halves, so 128 becomes 32896 and 255 reaches
    // exactly 65535.
    const std::vector<uint8_t> in{0, 1, 128, 255, 0, 0};
    EXPECT_EQ(RunBigEndian(*c, in, 2), (std::vector<unsigned>{0, 257, 32896, 65535, 0, 0}));
}

TEST(ConvertBuffer, SixteenBitSamplesScaleTheHostRange)
{
    auto c = std::make_unique<C16>();
    ASSERT_TRUE(c->Create(IF_RGB, 3));
    // Values from 1 to 32767 map to 2v - 1, so 100 gives 199 and 16384 gives 32767. Zero stays
    // zero, and everything from 32768 up ends at 65535.
    const std::vector<uint16_t> in{0, 1, 2, 100, 16383, 16384, 16385, 32767, 32768, 32769, 65535, 0};
    EXPECT_EQ(RunBigEndian(*c, in, 4),
              (std::vector<unsigned>{0, 1, 3, 199, 32765, 32767, 32769, 65533, 65535, 65535, 65535, 0}));
    // (32768, 16384, 0) lies in the file as FF FF 7F FF 00 00.
    const std::vector<uint16_t> pixel{32768, 16384, 0};
    ASSERT_TRUE(c->SetData(pixel.data(), 6, 1));
    ASSERT_TRUE(c->ConvertData(1));
    void* out = nullptr;
    unsigned bytes = 0;
    ASSERT_TRUE(c->GetData(&out, &bytes, 1));
    const auto* b = static_cast<const unsigned char*>(out);
    EXPECT_EQ(std::vector<unsigned char>(b, b + bytes), (std::vector<unsigned char>{0xFF, 0xFF, 0x7F, 0xFF, 0, 0}));
}

TEST(ConvertBuffer, GrayIsRepeatedAndExtraPlanesAreSkipped)
{
    auto gray = std::make_unique<C8>();
    ASSERT_TRUE(gray->Create(IF_GRAY, 2));
    // The 7 belongs to the second plane and must not appear. 200 becomes 200 * 257, which is C8
    // C8, three times over.
    const std::vector<uint8_t> g{200, 7};
    void* out = nullptr;
    unsigned bytes = 0;
    ASSERT_TRUE(gray->SetData(g.data(), 2, 1));
    ASSERT_TRUE(gray->ConvertData(1));
    ASSERT_TRUE(gray->GetData(&out, &bytes, 1));
    const auto* b = static_cast<const unsigned char*>(out);
    EXPECT_EQ(std::vector<unsigned char>(b, b + bytes), std::vector<unsigned char>(6, 0xC8));

    auto rgba = std::make_unique<C8>();
    ASSERT_TRUE(rgba->Create(IF_RGB, 4));
    // The 99s are the fourth plane. Stepping by three samples instead of four would make the first
    // 99 the start of the second pixel.
    const std::vector<uint8_t> in{10, 20, 30, 99, 40, 50, 60, 99};
    EXPECT_EQ(RunBigEndian(*rgba, in, 2),
              (std::vector<unsigned>{10 * 257, 20 * 257, 30 * 257, 40 * 257, 50 * 257, 60 * 257}));
}

TEST(ConvertBuffer, FloatsPassUnchanged)
{
    auto c = std::make_unique<C32>();
    ASSERT_TRUE(c->Create(IF_RGB, 3));
    // One value above 1 and one below 0 show that floats are neither clamped nor scaled.
    const std::vector<float> in{1.5f, -0.25f, 0.0f};
    ASSERT_TRUE(c->SetData(in.data(), 12, 1));
    ASSERT_TRUE(c->ConvertData(1));
    void* out = nullptr;
    unsigned bytes = 0;
    ASSERT_TRUE(c->GetData(&out, &bytes, 1));
    ASSERT_EQ(bytes, 12u);
    EXPECT_EQ(std::vector<float>(static_cast<float*>(out), static_cast<float*>(out) + 3), in);
}

TEST(ConvertBuffer, ChunkWidthByPlanes)
{
    // The widths follow the smaller of 10000 and 30000 / planes, rounded down: 7 planes give 4285
    // and 31 give 967. With one or two planes the limit stays at 10000, where three output samples
    // per pixel already make 30000.
    const struct {
        unsigned planes, width;
    } cases[] = {{1, 10000}, {2, 10000}, {3, 10000}, {4, 7500}, {5, 6000}, {6, 5000}, {7, 4285}, {8, 3750}, {31, 967}};
    auto c = std::make_unique<C16>();
    for (const auto& k : cases) {
        ASSERT_TRUE(c->Create(IF_RGB, k.planes));
        EXPECT_EQ(c->GetMaxPixel(), k.width) << k.planes;
        // A full chunk of that width fits both arrays.
        const std::vector<uint16_t> in(std::size_t(k.width) * k.planes, 1);
        EXPECT_TRUE(c->SetData(in.data(), unsigned(in.size() * 2), k.width));
        EXPECT_TRUE(c->ConvertData(k.width));
    }
    // Not even one pixel of 30001 samples fits, so Create returns false. The width from the
    // successful Create before it must not survive, which is why GetMaxPixel throws.
    EXPECT_FALSE(c->Create(IF_RGB, 30001));
    EXPECT_THROW(c->GetMaxPixel(), EError);
}

TEST(ConvertBuffer, NaNGivesZeroInTheSixteenBitMapping)
{
    // NaN fails every ordered comparison, so range checks alone can let it through to an integer
    // conversion that has no defined result.
    EXPECT_EQ(_hlp::MapTo16Bit(std::numeric_limits<float>::quiet_NaN()), 0);
    auto c = std::make_unique<C32>();
    ASSERT_TRUE(c->Create(IF_GRAY, 1));
    const std::vector<float> in{std::numeric_limits<float>::quiet_NaN()};
    ASSERT_TRUE(c->SetData(in.data(), 4, 1));
    ASSERT_TRUE(c->ConvertData(1));
    EXPECT_TRUE(std::isnan(c->aOut[0])); // the float file carries what the host holds
}

TEST(ConvertBuffer, OversizeIsRefusedAndMisuseThrows)
{
    auto c = std::make_unique<C8>();
    EXPECT_THROW(c->SetData("x", 1, 1), EError); // before Create
    EXPECT_THROW(c->Create(IF_NONE, 3), EError);
    EXPECT_THROW(c->Create(IF_RGB, 0), EError);
    ASSERT_TRUE(c->Create(IF_RGB, 3));
    std::vector<uint8_t> row(30000, 0);
    // Three planes of 10000 one-byte pixels need 30000 bytes. One byte less is answered with
    // false, while a pixel count above the maximum, as in 10001, counts as misuse and throws.
    EXPECT_FALSE(c->SetData(row.data(), 29999, 10000)); // a host row shorter than the chunk
    EXPECT_TRUE(c->SetData(row.data(), 30000, 10000));
    EXPECT_THROW(c->SetData(row.data(), 30000, 10001), EError);
    EXPECT_THROW(c->SetData(nullptr, 3, 1), EError);
    EXPECT_THROW(c->SetData(row.data(), 0, 1), EError);
    EXPECT_THROW(c->ConvertData(0), EError);
    void* out = nullptr;
    EXPECT_THROW(c->GetData(&out, nullptr, 1), EError);
    // Three samples starting at 29998 would reach index 30000, one past the end of 30000 samples.
    EXPECT_THROW(c->ConvertRGB(29998, 0), EError);
    EXPECT_THROW(c->ConvertGray(0, 30000), EError);
    // The object outlives Destroy, and IsValid then tells that it needs another Create.
    c->Destroy();
    EXPECT_FALSE(c->IsValid());
}

} // namespace
