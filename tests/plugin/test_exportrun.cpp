// The export run through the module's entry point, over the stand-in host:
// chunking, planes, gray images, cancel, progress and a host without
// advanceState. The written files are compared with what the image must give
// and read back by FreeImage.
#include "export_fixture.h"
#include "recording_ui.h"

#include "host/synthetichost.h"
#include "plugin/exportrun.h"
#include "plugin/piutilities.h"

namespace {

class ExportRun : public PluginFolder {
protected:
    // The host's export up to the end of start; the program start is not the point here.
    int16_t Export(CSyntheticHost& host)
    {
        EXPECT_EQ(host.Call(PluginMain, exportSelectorPrepare), noErr);
        return host.Call(PluginMain, exportSelectorStart);
    }
    std::string Written(const char* name) { return ReadAll(Exchange() + "/" + name); }
};

TEST_F(ExportRun, AWideImageIsFetchedInChunksOfAtMost10000)
{
    CSyntheticHost host(plugInModeRGB48, 16, 3, 25000, 2, "wide.tif");
    EXPECT_EQ(Export(host), errStartApplication); // no program named: the file is still whole
    ASSERT_EQ(host.requests.size(), 6u);
    const int32_t lefts[] = {0, 10000, 20000}, rights[] = {10000, 20000, 25000};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(host.requests[i].rect.left, lefts[i % 3]);
        EXPECT_EQ(host.requests[i].rect.right, rights[i % 3]);
        EXPECT_EQ(host.requests[i].rect.top, int32_t(i / 3));
        EXPECT_EQ(host.requests[i].rect.bottom, int32_t(i / 3) + 1);
        EXPECT_EQ(host.requests[i].hiPlane, 2);
    }
    EXPECT_TRUE(Written("wide.ppm") == host.ExpectedFile());
    // Start leaves the host nothing more to fetch.
    EXPECT_EQ(host.record.theRect32.right, 0);
    EXPECT_EQ(host.record.theRect32.bottom, 0);
}

TEST_F(ExportRun, EveryModeGivesItsFile)
{
    const struct {
        const char* mode;
        int16_t planes;
        const char* file;
        FREE_IMAGE_TYPE type;
    } cases[] = {{"rgb8", 4, "m.ppm", FIT_RGB16},  {"rgb16", 3, "m.ppm", FIT_RGB16}, {"rgb32", 3, "m.pfm", FIT_RGBF},
                 {"gray8", 2, "m.ppm", FIT_RGB16}, {"gray16", 1, "m.ppm", FIT_RGB16}, {"gray32", 1, "m.pfm", FIT_RGBF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        int16_t mode = 0, depth = 0;
        ASSERT_TRUE(CSyntheticHost::ModeByName(c.mode, mode, depth));
        CSyntheticHost host(mode, depth, c.planes, 7, 3, "m.tif");
        Export(host);
        ASSERT_FALSE(host.requests.empty());
        EXPECT_EQ(host.requests[0].loPlane, 0);
        EXPECT_EQ(host.requests[0].hiPlane, c.planes - 1); // alpha and extra planes are fetched, then skipped
        EXPECT_TRUE(Written(c.file) == host.ExpectedFile());
        EXPECT_EQ(host.progress, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {1, 3}, {2, 3}}));
        // FreeImage reads the top row of the file as its last scan line.
        auto b = Load(Exchange() + "/" + c.file);
        ASSERT_TRUE(b);
        ASSERT_EQ(FreeImage_GetImageType(b.get()), c.type);
        EXPECT_EQ(FreeImage_GetWidth(b.get()), 7u);
        uint32_t v;
        float f;
        host.Sample(5, 0, 0, v, f);
        if (c.type == FIT_RGBF) {
            EXPECT_FLOAT_EQ(reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b.get(), 2))[5].red, f);
        } else {
            const unsigned red = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), 2))[5].red;
            EXPECT_EQ(red, depth == 8 ? v * 257 : (v == 0 ? 0 : v >= 32768 ? 65535 : 2 * v - 1));
        }
    }
}

TEST_F(ExportRun, ACancelStopsAfterTheChunkAndReportsTheRow)
{
    // Three chunks a row: the 18th chunk is the third of row 5.
    CSyntheticHost host(plugInModeRGBColor, 8, 3, 25000, 9, "cancel.tif");
    host.abortAtChunk = 18;
    EXPECT_EQ(Export(host), userCanceledErr);
    EXPECT_EQ(host.requests.size(), 18u);
    ASSERT_EQ(host.progress.size(), 6u);
    EXPECT_EQ(host.progress.back(), std::make_pair(5, 9));
    // The partial file stays until the next export.
    EXPECT_EQ(Written("cancel.ppm").size(), std::string("P6\n25000\n9\n65535\n").size() + 6u * 25000 * 6);
}

TEST_F(ExportRun, AHostWithoutAdvanceStateGetsOneAlert)
{
    CRecordingUI ui;
    CSyntheticHost host(plugInModeRGB48, 16, 3, 4, 4, "old.tif");
    host.withAdvanceState = false;
    EXPECT_EQ(Export(host), paramErr);
    EXPECT_EQ(ui.alerts.size(), 1u);
    EXPECT_EQ(host.progress.size(), 1u);
    EXPECT_EQ(Written("old.ppm"), "P6\n4\n4\n65535\n"); // the header is already written
}

TEST_F(ExportRun, HostErrorsAndShortRowsReachTheHost)
{
    CSyntheticHost host(plugInModeRGB48, 16, 3, 4, 4, "err.tif");
    host.onAdvance = [] { throw std::runtime_error("the host failed"); };
    EXPECT_EQ(Export(host), errAEParamMissed);
    // Nothing stays open: a second export works and replaces the partial file.
    host.onAdvance = nullptr;
    EXPECT_EQ(host.Call(PluginMain, exportSelectorStart), errStartApplication);
    EXPECT_TRUE(Written("err.ppm") == host.ExpectedFile());
}

TEST_F(ExportRun, RegionsAndConvertersByDepth)
{
    _exp::SExportRegion region;
    EXPECT_EQ(region.GetNumPixel(), 0u);
    region.rect = {0, 10, 1, 25};
    EXPECT_EQ(region.GetNumPixel(), 15u);
    region.rect = {0, 25, 1, 10};
    EXPECT_EQ(region.GetNumPixel(), 0u);
    ExportRecord r{};
    r.imageMode = plugInModeRGBColor;
    r.planes = 3;
    for (int16_t depth : {8, 16, 32}) {
        r.depth = depth;
        IConvertBuffer* b = _exp::CreateBuffer(&r);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->Create(IF_RGB, 3));
        void* out = nullptr;
        unsigned bytes = 0;
        ASSERT_TRUE(b->GetData(&out, &bytes, 1));
        EXPECT_EQ(bytes, depth == 32 ? 12u : 6u);
        _exp::DestroyBuffer(b);
        EXPECT_EQ(b, nullptr);
    }
    r.depth = 1;
    EXPECT_EQ(_exp::CreateBuffer(&r), nullptr);
    EXPECT_THROW(_exp::CheckAbort(nullptr), EError);
}

} // namespace
