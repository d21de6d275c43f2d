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

namespace {

// Where each tile's copy (the tile and the margin the image has around it) lies in
// the source and in the mosaic.
struct SMosaic {
    std::vector<int> x0, x1, y0, y1; // per column / row: the copy's span in the source
    std::vector<int> left, top;      // per column / row: where it starts in the mosaic
    int columns = 0, rows = 0, width = 0, height = 0;
};

// The layout is a grid, row by row, spread from edge to edge: the copies of a
// column share their span, as do those of a row. Laid side by side in the same
// order, the first and last columns and rows keep the image's own border at the
// mosaic's border, and every inner seam lies a whole margin away from a tile.
SMosaic MosaicOf(const std::vector<MP_NoiseTile>& tiles, int width, int height, int margin)
{
    SMosaic m;
    while (m.columns < int(tiles.size()) && tiles[size_t(m.columns)].y == tiles[0].y)
        ++m.columns;
    m.rows = int(tiles.size()) / m.columns;
    for (int i = 0; i < m.columns; ++i) {
        const MP_NoiseTile& t = tiles[size_t(i)];
        m.x0.push_back(std::max(0, t.x - margin));
        m.x1.push_back(std::min(width, t.x + t.size + margin));
        m.left.push_back(m.width);
        m.width += m.x1.back() - m.x0.back();
    }
    for (int j = 0; j < m.rows; ++j) {
        const MP_NoiseTile& t = tiles[size_t(j * m.columns)];
        m.y0.push_back(std::max(0, t.y - margin));
        m.y1.push_back(std::min(height, t.y + t.size + margin));
        m.top.push_back(m.height);
        m.height += m.y1.back() - m.y0.back();
    }
    return m;
}

} // namespace

float CPostProcessing::MeasureOnTiles(const unsigned short* source, int width, int height)
{
    const std::vector<MP_NoiseTile> tiles = source ? MP_NoiseTileLayout(width, height) : std::vector<MP_NoiseTile>();
    if (tiles.empty())
        return std::numeric_limits<float>::quiet_NaN();
    const SMosaic m = MosaicOf(tiles, width, height, TILE_MARGIN);
    if (size_t(m.columns) * size_t(m.rows) != tiles.size())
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

    // All tiles in one picture and one run: a run has a fixed cost (tables, waking
    // the workers) far above the arithmetic of a single tile.
    std::vector<unsigned short> mosaic(size_t(m.width) * size_t(m.height) * 3);
    std::vector<MP_NoiseBlockRegion> regions;
    for (int j = 0; j < m.rows; ++j)
        for (int i = 0; i < m.columns; ++i) {
            const size_t jx = size_t(i), jy = size_t(j);
            const int w = m.x1[jx] - m.x0[jx], h = m.y1[jy] - m.y0[jy];
            for (int y = 0; y < h; ++y)
                std::memcpy(mosaic.data() + (size_t(m.top[jy] + y) * size_t(m.width) + size_t(m.left[jx])) * 3,
                            source + (size_t(m.y0[jy] + y) * size_t(width) + size_t(m.x0[jx])) * 3, size_t(w) * 6);
            const MP_NoiseTile& t = tiles[jy * size_t(m.columns) + jx];
            regions.push_back({nullptr, m.width, m.height, m.left[jx] + t.x - m.x0[jx], m.top[jy] + t.y - m.y0[jy],
                               MP_NOISETILE_BLOCKS, MP_NOISETILE_BLOCKS});
        }
    // A full run's arithmetic at full resolution (scaling factor 1), without its progress.
    PassContext ctx;
    ctx.buffer = mosaic.data();
    ctx.w = unsigned(m.width);
    ctx.h = unsigned(m.height);
    ctx.fullWidth = ctx.w;
    ctx.fullHeight = ctx.h;
    ctx.quiet = true;
    CopyUnprocessed(ctx);
    RunChain(ctx);
    std::free(ctx.unprocessed);
    for (MP_NoiseBlockRegion& r : regions)
        r.rgb = mosaic.data();
    MP_UI_SetPOIAllowMode(0);
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigmaOfRegions(regions.data(), int(regions.size())));
}
