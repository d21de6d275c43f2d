// Selective-area geometry masks: preparation of a kernel's geometry row and the
// per-pixel mask value.
//
// A distance d from a set's centre, in units of its half extent, becomes the
// fixed-point term trunc(d^e x 2^28) (e the shape exponent) or 2^29 outside. The
// column and row terms of a pixel add up to the superellipse distance; shifted
// right by 14 bits the sum indexes the set's falloff table. All powers are taken
// once per table entry, column and row, never per pixel.
#include "engine/MP_geometry.h"

#include <cmath>
#include <cstdlib>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/MP_paramrows.h"

// Turns the sets of one parameter row into lookup tables and reads a pixel's mask value back from
// them. MP_calcPrepareGeometry sizes the buffers, converts each active set in place, fills its
// falloff, column and row tables, and last builds the per-row set lists, which depend on the row
// terms. MP_calcGeometryMethodOpacity then walks the lists of the pixel's row. Both work on the
// same globals, so pixels may be read only after preparation has returned, and preparing another
// row or image size replaces what they see.
int32_t* MP_geo_table[MP_MAX_GEOMETRYSETS] = {};
int32_t MP_geo_size[MP_MAX_GEOMETRYSETS] = {};
float MP_geo_exponent2[MP_MAX_GEOMETRYSETS * MP_GEOMETRY_FALLOFF_SIZE] = {};
// Set 0 starts at (-1, 0, 0) so that no falloff table counts as built.
float MP_geo_exponent2_par[MP_MAX_GEOMETRYSETS * 3] = {-1.f, 0.f, 0.f};
uint8_t* MP_geo_lineaddidx = nullptr;
int32_t* MP_geo_lineaddam = nullptr;
uint8_t* MP_geo_linesubidx = nullptr;
int32_t* MP_geo_linesubam = nullptr;
int32_t MP_geo_lineaddsize = 0;

namespace {

constexpr float kTermScale = 268435456.f; // 2^28

// The preparation's own values record: one set, one geometry row.
struct GeometryValues : TaskValues {
    // Rewritten for each set while the tasks reach it through a pointer, so the passes of one set
    // must be finished before the next set is stored here.
    int32_t set = 0;
    int32_t row = 0;
};

// Releases the four lists as a unit. The null pointers and size 0 make the next
// MP_geometryAllocBuffers build them again and a repeated call harmless.
void freeRowLists()
{
    std::free(MP_geo_lineaddidx);
    std::free(MP_geo_lineaddam);
    std::free(MP_geo_linesubidx);
    std::free(MP_geo_linesubam);
    MP_geo_lineaddidx = MP_geo_linesubidx = nullptr;
    MP_geo_lineaddam = MP_geo_linesubam = nullptr;
    MP_geo_lineaddsize = 0;
}

// Fixed-point term of a distance in half extents.
inline int32_t distanceTerm(float d, float exponent)
{
    // d = 1 yields exactly 2^28, already above MP_GEOMETRY_INSIDE_LIMIT, so the edge itself is
    // outside too. Two outside terms add up to 2^30, which still fits int32_t.
    if (d > 1.f)
        return MP_GEOMETRY_OUTSIDE;
    // d = 0.5 with exponent 2 gives 0.25 x 2^28 = 67108864; shifted right by 14 that is falloff
    // entry 4096.
    return int32_t(std::pow(d, exponent) * kTermScale);
}

// When the tasks read these eight values they are already converted: 1 and 2 hold reciprocal half
// extents in pixels, 3 the falloff power, 4 the shape exponent, 6 and 7 the centre in pixels.
inline const float* setValues(const MP_Params* p, int32_t row, int32_t set) { return &MP_row(p, row)[8 * set]; }

} // namespace

int32_t MP_geometryAllocBuffers(int32_t sizex, int32_t sizey)
{
    // Column and row terms are interleaved in one table, so the longer side decides: 4000 x 3000
    // needs 4000 pairs.
    const int32_t pairs = sizex > sizey ? sizex : sizey;
    bool ok = true;
    for (int32_t k = 0; k < MP_MAX_GEOMETRYSETS; ++k) {
        if (MP_geo_size[k] < pairs || MP_geo_table[k] == nullptr) {
            // Old terms are dropped, not copied, because preparation refills them for every active
            // set.
            std::free(MP_geo_table[k]);
            MP_geo_table[k] = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * 2 * size_t(pairs > 0 ? pairs : 1)));
            // Size 0 after a failure makes the next call try this set again.
            MP_geo_size[k] = MP_geo_table[k] != nullptr ? pairs : 0;
            ok = ok && MP_geo_table[k] != nullptr;
        }
    }
    if (sizey > MP_geo_lineaddsize || MP_geo_lineaddidx == nullptr) {
        freeRowLists();
        const size_t rows = size_t(sizey > 0 ? sizey : 1);
        MP_geo_lineaddidx = static_cast<uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
        MP_geo_linesubidx = static_cast<uint8_t*>(std::malloc(rows * MP_MAX_GEOMETRYSETS));
        MP_geo_lineaddam = static_cast<int32_t*>(std::malloc(rows * sizeof(int32_t)));
        MP_geo_linesubam = static_cast<int32_t*>(std::malloc(rows * sizeof(int32_t)));
        // All four lists or none, so that the single row count holds for each of them.
        if (!MP_geo_lineaddidx || !MP_geo_linesubidx || !MP_geo_lineaddam || !MP_geo_linesubam) {
            freeRowLists();
            ok = false;
        } else {
            MP_geo_lineaddsize = int32_t(rows);
        }
    }
    return ok ? 0 : MP_OUTOFMEMORY;
}

// The falloff tables are static arrays and keep their contents and keys, so they need no rebuild
// after a release.
void MP_geometryFreeBuffers()
{
    for (int32_t k = 0; k < MP_MAX_GEOMETRYSETS; ++k) {
        std::free(MP_geo_table[k]);
        MP_geo_table[k] = nullptr;
        MP_geo_size[k] = 0;
    }
    freeRowLists();
}

// Entry i belongs to the superellipse sum i / 16383. Entry 0, the centre, gets the full strength,
// and the values fall towards 0 at the edge.
void MP_TaskPre_calcPrepareGeometry(TaskFuncParams t)
{
    const GeometryValues& v = *static_cast<const GeometryValues*>(t.values);
    const float* s = setValues(t.params, v.row, v.set);
    const float power = s[3];
    const float inner = 1.f / (MP_GEOMETRY_SHARPNESS_EXP * s[4] + 0.92f);
    const float strength = s[5];
    float* F = MP_geo_exponent2 + size_t(v.set) * MP_GEOMETRY_FALLOFF_SIZE;
    for (int32_t i = t.yfrom; i < t.yto; ++i)
        F[i] = std::pow(1.f - std::pow(float(i) * 6.1038882e-5f, inner), power) * strength;
}

void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams t)
{
    const GeometryValues& v = *static_cast<const GeometryValues*>(t.values);
    const float* s = setValues(t.params, v.row, v.set);
    const float inv = s[1], exponent = s[4], cx = s[6];
    const float W = float(v.sizex);
    const bool panorama = t.params->panoramamode != 0;
    int32_t* table = MP_geo_table[v.set];
    for (int32_t x = t.yfrom; x < t.yto; ++x) {
        float d = std::fabs(float(x) - cx);
        if (panorama) {
            // The image wraps around: the nearest of the centre and its two copies.
            const float right = std::fabs(float(x) - (cx + W));
            // With W = 1000, cx = 990 and x = 5 the direct distance is 985, but the copy at -10 is
            // only 15 away.
            const float left = std::fabs(float(x) - (cx - W));
            if (right < d)
                d = right;
            if (left < d)
                d = left;
        }
        table[2 * x] = distanceTerm(d * inv, exponent);
    }
}

// Rows do not wrap around, even in panorama mode.
void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams t)
{
    const GeometryValues& v = *static_cast<const GeometryValues*>(t.values);
    const float* s = setValues(t.params, v.row, v.set);
    const float inv = s[2], exponent = s[4], cy = s[7];
    int32_t* table = MP_geo_table[v.set];
    for (int32_t y = t.yfrom; y < t.yto; ++y)
        table[2 * y + 1] = distanceTerm(std::fabs(float(y) - cy) * inv, exponent);
}

// Needs the finished row terms of all listed sets. Column terms are not negative, so a set whose
// row term alone is outside cannot cover any pixel of the row and is left out.
void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    for (int32_t y = t.yfrom; y < t.yto; ++y) {
        int32_t n = 0;
        for (int32_t j = 0; j < p->geometry_addam; ++j) {
            const int32_t k = p->geometry_addidx[j];
            if (MP_geo_table[k][2 * y + 1] <= MP_GEOMETRY_INSIDE_LIMIT)
                MP_geo_lineaddidx[size_t(y) * MP_MAX_GEOMETRYSETS + n++] = uint8_t(k);
        }
        MP_geo_lineaddam[y] = n;
        n = 0;
        for (int32_t j = 0; j < p->geometry_subam; ++j) {
            const int32_t k = p->geometry_subidx[j];
            if (MP_geo_table[k][2 * y + 1] <= MP_GEOMETRY_INSIDE_LIMIT)
                MP_geo_linesubidx[size_t(y) * MP_MAX_GEOMETRYSETS + n++] = uint8_t(k);
        }
        MP_geo_linesubam[y] = n;
    }
}

// Expects a row still in relative units: a second call on the same row would convert the converted
// values again.
int32_t MP_calcPrepareGeometry(int32_t sizex, int32_t sizey, int32_t g, MP_Params* params)
{
    // Comes before any change to params, so a failed allocation leaves the geometry row as it was.
    if (MP_geometryAllocBuffers(sizex, sizey) != 0)
        return MP_OUTOFMEMORY;
    if (g < 0 || g >= MP_MAX_PARAMETER) {
        // No such parameter row: nothing can be active.
        params->geometry_addam = params->geometry_subam = params->geometry_needed = 0;
        return MP_SUCCESS;
    }
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    int32_t active = 0;
    GeometryValues v;
    v.sizex = sizex;
    v.sizey = sizey;
    v.row = g;
    TaskFuncParams tpl = MP_taskTemplate(params, &v);
    for (int32_t k = 0; k < MP_MAX_GEOMETRYSETS; ++k) {
        float* s = &MP_row(params, g)[8 * k];
        if (s[0] == 0.f)
            continue;
        if (s[0] == 1.f)
            params->geometry_addidx[params->geometry_addam++] = k;
        else if (s[0] == 2.f)
            params->geometry_subidx[params->geometry_subam++] = k;
        // Stored as a reciprocal so that the tasks multiply. An extent of 0.5 at width 1000
        // becomes 1 / 500.5; the 0.001 keeps an extent of 0 from dividing by zero.
        s[1] = 1.f / ((0.999f * s[1] + 0.001f) * float(sizex));
        s[2] = 1.f / ((0.999f * s[2] + 0.001f) * float(sizey));
        // Hardness 1 gives power 0.001, nearly full strength up to the edge; hardness 0 gives 2, a
        // soft fall.
        s[3] = (1.f - s[3]) * 1.999f + 0.001f;
        const float shape = 0.999f * s[4] + 0.001f;
        // Both branches meet at exponent 2, an ellipse, for shape 0.5. Smaller shapes approach 1,
        // a diamond; shape 1 gives 4 x 4 + 2 = 18, almost a rectangle.
        if (shape < 0.5f) {
            s[4] = 2.f * shape + 1.f;
        } else {
            const float q = 8.f * (shape - 0.5f);
            s[4] = q * q + 2.f;
        }
        s[6] = s[6] * float(sizex);
        s[7] = s[7] * float(sizey);

        v.set = k;
        float* par = MP_geo_exponent2_par + 3 * k;
        // Falloff depends on these three values alone, so moving or resizing a set reuses its
        // table.
        if (par[0] != s[3] || par[1] != s[4] || par[2] != s[5]) {
            par[0] = s[3];
            par[1] = s[4];
            par[2] = s[5];
            MP_runTablePass(MP_TaskPre_calcPrepareGeometry, tpl, MP_GEOMETRY_FALLOFF_SIZE);
            // A dropped task (cancel request) leaves the table unfinished: build it again next time.
            if (MP_UI_GetIsCalculatingCancelRequest() != 0)
                par[0] = -1.f;
        }
        MP_runTablePass(MP_TaskPre_calcPrepareGeometryXTable, tpl, sizex);
        MP_runTablePass(MP_TaskPre_calcPrepareGeometryYTable, tpl, sizey);
        ++active;
    }
    // Runs even without an active set, because the per-row counts must be reset to 0.
    MP_runTablePass(MP_TaskPre_calcPrepareGeometryLineTable, tpl, sizey);
    params->geometry_needed = active;
    return MP_SUCCESS;
}

// Takes the strongest additive and the strongest subtractive value at the pixel, not their sums;
// -1 marks that no set covers it.
float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t sizex, int32_t sizey, int32_t g,
                                   const MP_Params* params)
{
    const size_t rowBase = size_t(y) * MP_MAX_GEOMETRYSETS;
    float a = -1.f;
    for (int32_t j = 0; j < MP_geo_lineaddam[y]; ++j) {
        const int32_t* table = MP_geo_table[MP_geo_lineaddidx[rowBase + j]];
        int32_t t = table[2 * x];
        if (t <= MP_GEOMETRY_INSIDE_LIMIT) {
            // The limit on the sum keeps t >> 14 at 16383 or less, the last falloff entry.
            t += table[2 * y + 1];
            if (t <= MP_GEOMETRY_INSIDE_LIMIT) {
                const float f = MP_geo_exponent2[size_t(MP_geo_lineaddidx[rowBase + j]) * MP_GEOMETRY_FALLOFF_SIZE +
                                                 (t >> 14)];
                if (f > a)
                    a = f;
            }
        }
    }
    float s = -1.f;
    for (int32_t j = 0; j < MP_geo_linesubam[y]; ++j) {
        const int32_t* table = MP_geo_table[MP_geo_linesubidx[rowBase + j]];
        int32_t t = table[2 * x];
        if (t <= MP_GEOMETRY_INSIDE_LIMIT) {
            t += table[2 * y + 1];
            if (t <= MP_GEOMETRY_INSIDE_LIMIT) {
                const float f = MP_geo_exponent2[size_t(MP_geo_linesubidx[rowBase + j]) * MP_GEOMETRY_FALLOFF_SIZE +
                                                 (t >> 14)];
                if (f > s)
                    s = f;
            }
        }
    }
    // Tests the count for the whole image, not for this row: outside all additive sets the mask is
    // 0, but with none defined it starts at 1, for subtractive sets to cut into.
    if (a < 0.f)
        a = params->geometry_addam > 0 ? 0.f : 1.f;
    // a = 1 and s = 0.3 leave 0.7; a = 0.2 and s = 0.5 give -0.3, which the clipping turns into 0.
    const float m = s >= 0.f ? a - s : a;
    if (m < MP_GEOMETRY_LOW_CLIPPING)
        return 0.f;
    return m < 1.f ? m : 1.f;
}
