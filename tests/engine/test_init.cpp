// Engine start-up and shut-down: the constant tables, the two pictures and the
// release of every block the engine holds (the sanitizer build reports leaks).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/MP_calc.h"
#include "engine_fixture.h"
#include "support/testpaths.h"

namespace {

class RuntimeInit : public ::testing::Test {
protected:
    enginetest::KeepRunSettings m_keep;
    void SetUp() override { ASSERT_EQ(MP_UI_Init("/opt/noctaro/textures/", 4), 0); }
    void TearDown() override { MP_UI_Release(); }
};

TEST_F(RuntimeInit, ConstantTables)
{
    EXPECT_FLOAT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_log2_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(MP_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_sqrt_table[16384], std::sqrt(16384.0f / 65535.0f));
    EXPECT_FLOAT_EQ(MP_qurt_table[65535], 1.0f);
    EXPECT_NEAR(MP_qurt_table[4096], std::pow(4096.0 / 65535.0, 0.25), 1e-6);
    EXPECT_NEAR(MP_log2_table[32768], std::log2(1.0 + 32768.0 / 65535.0), 1e-6);
    for (int i = 1; i < 65536; ++i) {
        ASSERT_GT(MP_log2_table[i], 0.0f) << i;
        ASSERT_LE(MP_exp_table[i], MP_exp_table[i - 1]) << i;
    }

    struct { int index; int value; } brush[] = {
        {0, -32767}, {65536, 0}, {131071, 32767}, {65536 - 32767, -32767}, {65536 + 32767, 32767}, {65536 + 1234, 1234},
    };
    for (const auto& b : brush)
        EXPECT_EQ(MP_brtemp_table[b.index], b.value) << b.index;

    EXPECT_EQ(MP_stencil_rgb[31 * 1024], 0xFE0000u);
}

TEST_F(RuntimeInit, ColourCircle)
{
    const int n = MP_COLORCIRCLE_SIZE;
    auto pixel = [&](int x, int y) { return MP_pic_colorcicle + (y * n + x) * 3; };
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pixel(x, y)[k], 0) << x << "," << y;
    // The centre pixel (40, 40) is the white centre of the circle.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pixel(40, 40)[k], 65535);
    // Each pixel is trunc(65535 x c) of the colour at (x / 80, y / 80).
    float r, g, b;
    MP_UI_PostoRGB(&r, &g, &b, 60 / 80.0f, 20 / 80.0f);
    EXPECT_EQ(pixel(60, 20)[0], static_cast<uint16_t>(65535.0f * r));
    EXPECT_EQ(pixel(60, 20)[2], static_cast<uint16_t>(65535.0f * b));
}

std::vector<uint16_t> mandelbrotCopy()
{
    return std::vector<uint16_t>(std::begin(MP_pic_mandelbrot), std::end(MP_pic_mandelbrot));
}

void writePPM(const std::string& path, const uint16_t* rgb, int w, int h)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << w << " " << h << "\n65535\n";
    for (int i = 0; i < w * h * 3; ++i) {
        const unsigned char be[2] = {static_cast<unsigned char>(rgb[i] >> 8), static_cast<unsigned char>(rgb[i] & 0xFF)};
        out.write(reinterpret_cast<const char*>(be), 2);
    }
}

TEST_F(RuntimeInit, MandelbrotPictureIsDrawnTheSameOnAnyThreadCount)
{
    const int n = MP_MANDELBROT_SIZE;
    const auto fourThreads = mandelbrotCopy();
    writePPM(testsupport::outputDir() + "/runtime_init_mandelbrot.ppm", fourThreads.data(), n, n);

    // The picture has structure: the set's interior (the centre -0.65 + 0i lies in
    // the main cardioid) differs from the far outside (the corners).
    const uint16_t* centre = &fourThreads[(n / 2 * n + n / 2) * 3];
    const uint16_t* corner = &fourThreads[0];
    EXPECT_FALSE(centre[0] == corner[0] && centre[1] == corner[1] && centre[2] == corner[2]);
    size_t distinct = 0;
    for (size_t i = 3; i < fourThreads.size(); i += 3)
        distinct += fourThreads[i] != fourThreads[i - 3];
    EXPECT_GT(distinct, static_cast<size_t>(n));

    // Drawn again from a cleared picture on one thread and on many: the same pixels.
    for (int threads : {1, 7}) {
        MP_UI_Release();
        std::memset(MP_pic_mandelbrot, 0, sizeof MP_pic_mandelbrot);
        ASSERT_EQ(MP_UI_Init("/opt/noctaro/textures/", threads), 0);
        EXPECT_TRUE(mandelbrotCopy() == fourThreads) << threads << " threads";
    }
}

TEST_F(RuntimeInit, ReleaseFreesEveryBlockAndMayRunTwice)
{
    MP_UpdateBuffer(1000);
    MP_UI_AllocTextureData(3, 16, 16, 6, 0);
    // An earlier test of the same process may have left a brush picture or a mask.
    std::free(MP_Brush_buffer);
    std::free(MP_SP_CreateMaskBuffer);
    MP_Brush_buffer = static_cast<uint8_t*>(std::malloc(64));
    MP_SP_CreateMaskBuffer = static_cast<uint8_t*>(std::malloc(128));
    MP_SP_CreateMaskBufferSize = 128;

    MP_UI_Release();
    EXPECT_EQ(MP_buffer, nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_EQ(MP_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_EQ(MP_Brush_buffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBuffer, nullptr);
    EXPECT_EQ(MP_SP_CreateMaskBufferSize, 0u);
    // Settings keep their values after the release.
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    MP_UI_Release(); // and TearDown releases once more
}

TEST_F(RuntimeInit, InitEmptiesTheTextureSlotsAndSelectsAlignQualityOne)
{
    EXPECT_EQ(MP_UI_GetTextureSizeX(0), -1);
    EXPECT_EQ(MP_UI_GetTextureSizeY(1023), -1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(17), 0);
    EXPECT_EQ(MP_align_mulitpass_maxpasses, 5);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 4);
}
} // namespace
