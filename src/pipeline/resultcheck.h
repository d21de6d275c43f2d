// What a step's result says of itself on the photo's noise tiles, for the climb
// where the noise readings are unsure (see pipeline/tilereading.h): how much of the
// flat areas' noise it leaves, read at every scale, and whether what it takes away
// follows the photo's structure.
// The noise left is read as each flat block's variance about its best plane, which
// holds the noise whatever its grain (white, shared by neighbours, enlarged), over
// the same blocks' variance in the source: a weak step that smooths only the finest
// scale leaves most of it, where the fine-scale measure reads it gone. The flat
// blocks are those whose source variance lies in the lowest FLAT_SHARE of the blocks.
// What a step takes away carries structure where its energy rises with the
// result's detail: noise is taken away alike everywhere (an edge-aware step takes
// less at edges), texture only where there is some. Structure is the correlation,
// over the blocks, of the removal's mean square with the result's gradient energy.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/noise/MP_noiselevel.h"

namespace ResultCheck {

constexpr double FLAT_SHARE = 0.25;

// A block of a mosaic: its pixel origin.
using SBlock = MP_BlockOrigin;

// The blocks of regions (over a mosaic of width pixels a row) for which keep says
// yes, and the flat ones among them with their source variances.
class CFlatBlocks {
public:
    CFlatBlocks() = default;
    template <typename Keep>
    CFlatBlocks(const std::vector<MP_NoiseBlockRegion>& regions, const Keep& keep)
    {
        for (const MP_NoiseBlockRegion& r : regions)
            for (int by = 0; by < r.rows; ++by)
                for (int bx = 0; bx < r.columns; ++bx) {
                    const SBlock b{r.x0 + bx * MP_NOISE_BLOCK, r.y0 + by * MP_NOISE_BLOCK};
                    if (keep(b))
                        m_All.push_back(b);
                }
    }
    // Chooses the flat blocks on the source's pixels (width pixels a row).
    void ChooseFlat(const uint16_t* source, int width);
    const std::vector<SBlock>& All() const { return m_All; }
    const std::vector<SBlock>& Flat() const { return m_Flat; }
    bool Empty() const { return m_Flat.empty(); }
    // The share of the flat blocks' source variance about their planes that the result keeps, as a sigma.
    double Left(const uint16_t* result, int width) const;
    // The correlation over all blocks of what result takes away from source with its gradient energy.
    double Structure(const uint16_t* source, const uint16_t* result, int width) const;

private:
    std::vector<SBlock> m_All, m_Flat;
    double m_dFlatVariance = 0.0;
};

// The mean over the channels of a block's variance about its least-squares plane.
double PlaneVariance(const uint16_t* rgb, int width, SBlock at);

} // namespace ResultCheck
