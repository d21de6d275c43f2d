// The remaining noise of a full run measured on tiles: the automatic denoise's walk
// needs only that value of the steps it visits, so each runs on a fixed set of
// tiles at full resolution instead of the whole image.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/MP_calc.h"
#include "engine/MP_noiselevel.h"
#include "pipeline/postprocessing.h"
#include "pipeline/postprocessing_pass.h"

float CPostProcessing::MeasureOnTiles(const unsigned short* source, int width, int height)
{
    const std::vector<MP_NoiseTile> tiles = source ? MP_NoiseTileLayout(width, height) : std::vector<MP_NoiseTile>();
    if (tiles.empty())
        return std::numeric_limits<float>::quiet_NaN();
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    SetProcessData();
    // The luminance weights come from the whole image, as in the run on it.
    PassContext whole;
    whole.buffer = const_cast<unsigned short*>(source);
    whole.w = unsigned(width);
    whole.h = unsigned(height);
    SetLuminanceWeights(whole);
    MP_UI_SetPOIAllowMode(1);

    std::vector<std::vector<unsigned short>> copies(tiles.size());
    std::vector<MP_NoiseBlockRegion> regions;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const MP_NoiseTile& t = tiles[i];
        const int x0 = std::max(0, t.x - TILE_MARGIN), y0 = std::max(0, t.y - TILE_MARGIN);
        const int w = std::min(width, t.x + t.size + TILE_MARGIN) - x0;
        const int h = std::min(height, t.y + t.size + TILE_MARGIN) - y0;
        std::vector<unsigned short>& copy = copies[i];
        copy.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            std::memcpy(copy.data() + size_t(y) * size_t(w) * 3,
                        source + (size_t(y0 + y) * size_t(width) + size_t(x0)) * 3, size_t(w) * 6);
        // A full run's arithmetic at full resolution (scaling factor 1), without its progress.
        PassContext ctx;
        ctx.buffer = copy.data();
        ctx.w = unsigned(w);
        ctx.h = unsigned(h);
        ctx.fullWidth = ctx.w;
        ctx.fullHeight = ctx.h;
        ctx.quiet = true;
        CopyUnprocessed(ctx);
        RunChain(ctx);
        std::free(ctx.unprocessed);
        regions.push_back({copy.data(), w, h, t.x - x0, t.y - y0, MP_NOISETILE_BLOCKS, MP_NOISETILE_BLOCKS});
    }
    MP_UI_SetPOIAllowMode(0);
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigmaOfRegions(regions.data(), int(regions.size())));
}
