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
#include "engine/noise/MP_noiselevel.h"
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

// Every k-th column and row of a grid of tiles (row by row), k the least that
// leaves at most most tiles; the grid itself when it has no more.
std::vector<MP_NoiseTile> Subgrid(const std::vector<MP_NoiseTile>& tiles, int most)
{
    size_t columns = 0;
    while (columns < tiles.size() && tiles[columns].y == tiles[0].y)
        ++columns;
    const size_t rows = tiles.size() / columns;
    size_t k = 1;
    while (((columns + k - 1) / k) * ((rows + k - 1) / k) > size_t(most))
        ++k;
    std::vector<MP_NoiseTile> kept;
    for (size_t i = 0; i < tiles.size(); ++i)
        if ((i % columns) % k == 0 && (i / columns) % k == 0)
            kept.push_back(tiles[i]);
    return kept;
}

} // namespace

CPostProcessing::STileMosaic CPostProcessing::TileMosaicOf(const unsigned short* source, int width, int height,
                                                           int mostTiles)
{
    STileMosaic out;
    std::vector<MP_NoiseTile> tiles = source ? MP_NoiseTileLayout(width, height) : std::vector<MP_NoiseTile>();
    if (tiles.empty())
        return out;
    if (mostTiles > 0 && tiles.size() > size_t(mostTiles))
        tiles = Subgrid(tiles, mostTiles);
    const SMosaic m = MosaicOf(tiles, width, height, TILE_MARGIN);
    if (size_t(m.columns) * size_t(m.rows) != tiles.size())
        return out;
    out.width = m.width;
    out.height = m.height;
    out.rgb.resize(size_t(m.width) * size_t(m.height) * 3);
    for (int i = 0; i < m.columns; ++i)
        for (int x = m.x0[size_t(i)]; x < m.x1[size_t(i)]; ++x)
            out.sourceX.push_back(x);
    for (int j = 0; j < m.rows; ++j)
        for (int y = m.y0[size_t(j)]; y < m.y1[size_t(j)]; ++y)
            out.sourceY.push_back(y);
    for (int j = 0; j < m.rows; ++j)
        for (int i = 0; i < m.columns; ++i) {
            const size_t jx = size_t(i), jy = size_t(j);
            const int w = m.x1[jx] - m.x0[jx], h = m.y1[jy] - m.y0[jy];
            for (int y = 0; y < h; ++y)
                std::memcpy(out.rgb.data() + (size_t(m.top[jy] + y) * size_t(m.width) + size_t(m.left[jx])) * 3,
                            source + (size_t(m.y0[jy] + y) * size_t(width) + size_t(m.x0[jx])) * 3, size_t(w) * 6);
            const MP_NoiseTile& t = tiles[jy * size_t(m.columns) + jx];
            out.regions.push_back({out.rgb.data(), m.width, m.height, m.left[jx] + t.x - m.x0[jx],
                                   m.top[jy] + t.y - m.y0[jy], MP_NOISETILE_BLOCKS, MP_NOISETILE_BLOCKS});
        }
    return out;
}

void CPostProcessing::RunOnMosaic(const unsigned short* source, int width, int height, STileMosaic& mosaic)
{
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    SetProcessData();
    // The luminance weights come from the whole image, as in the run on it.
    PassContext whole;
    whole.buffer = const_cast<unsigned short*>(source);
    whole.w = unsigned(width);
    whole.h = unsigned(height);
    SetLuminanceWeights(whole);
    MP_UI_SetPOIAllowMode(1);
    // A full run's arithmetic at full resolution (scaling factor 1), without its progress.
    PassContext ctx;
    ctx.buffer = mosaic.rgb.data();
    ctx.w = unsigned(mosaic.width);
    ctx.h = unsigned(mosaic.height);
    ctx.fullWidth = ctx.w;
    ctx.fullHeight = ctx.h;
    ctx.quiet = true;
    CopyUnprocessed(ctx);
    RunChain(ctx);
    std::free(ctx.unprocessed);
    MP_UI_SetPOIAllowMode(0);
}

float CPostProcessing::MeasureOnTiles(const unsigned short* source, int width, int height)
{
    // The tiles read (all, or a large photo's subgrid) in one picture and one run: a
    // run has a fixed cost (tables, waking the workers) far above the arithmetic of a
    // tile. The source may be the shared working buffer, so it is copied under the
    // buffers' lock.
    std::lock_guard<std::recursive_mutex> lock(BufferLock());
    STileMosaic mosaic = TileMosaicOf(source, width, height, MEASURE_MOST_TILES);
    if (mosaic.regions.empty())
        return std::numeric_limits<float>::quiet_NaN();
    RunOnMosaic(source, width, height, mosaic);
    return MP_NoiseValueOfSigma(MP_EstimateNoiseSigmaOfRegions(mosaic.regions.data(), int(mosaic.regions.size())));
}
