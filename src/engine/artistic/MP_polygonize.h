// Polygonize: the picture as a mosaic of flat triangles or quadrilaterals whose
// corners sit on its strongest edges. The host builds a gradient map, places a
// jittered grid of points pulled onto the edges, triangulates and rasterises the
// grid into a label map, paints each polygon with its mean colour (optionally
// merging polygons of like colour), then adds the picture's own light, outlines
// and a wax relief, and blends the result over the picture.
//
// The mesh steps run on the caller's thread and are declared here so that tests
// can check them one by one; the band tasks follow the host framework.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/MP_Params.h"
#include "engine/MP_tasks.h"

// Capacities of the polygon tables; a grid of at most 200 cells a side stays inside.
constexpr int32_t MP_POLYGONIZE_MAX_POINTS = 44000;
constexpr int32_t MP_POLYGONIZE_MAX_TRIANGLES = 88000;
constexpr int32_t MP_POLYGONIZE_MAX_GRID = 200;

// Cells along the longer side (G) and along each side (nx, ny). Every side has
// at least one cell, and a side one pixel long has exactly one.
struct MP_PolygonizeGrid {
    int32_t G;
    int32_t nx;
    int32_t ny;
};
MP_PolygonizeGrid MP_polygonizeGrid(int32_t sizex, int32_t sizey, float fineness);
// 3 (triangles) below a slider value of 0.99, 4 (quadrilaterals) from there on.
int32_t MP_polygonizeCorners(float slider);
// Colour distance per channel below which polygons merge: trunc(slider x 4096), 0..4096.
int32_t MP_polygonizeDissolveThreshold(float slider);

// Grid points pulled onto the strongest gradient of their cell, as fractions of
// (sizex - 1, sizey - 1) in x, y pairs; draws from the engine's random generator,
// which the caller seeds. Returns the number of points stored.
int32_t MP_polygonizePlacePoints(const uint16_t* gradient, int32_t sizex, int32_t sizey, const MP_PolygonizeGrid& grid,
                                 float* points);
// Two triangles per grid cell, three point indices each. Returns the triangle count.
int32_t MP_polygonizeTriangulate(const MP_PolygonizeGrid& grid, int32_t* triangles);
// Draws the triangles into the label map (cleared first) with polygon number t,
// or t >> 1 when corners is 4, and clears accumulator t of every triangle.
// Returns the largest polygon number drawn, -1 when there is none.
int32_t MP_polygonizeRasterise(const float* points, const int32_t* triangles, int32_t triangleCount, int32_t corners,
                               int32_t sizex, int32_t sizey, int32_t* labels, float* accumulators);
// Adds every pixel's R, G, B and 1 into the four floats of its polygon.
void MP_polygonizeAccumulate(const uint16_t* image, const int32_t* labels, size_t pixels, float* accumulators);
// Mean colour of polygons 0..count-1 from their accumulators (black when empty).
void MP_polygonizeMeanColours(const float* accumulators, int32_t count, uint16_t* colours);
// Merge map of polygons 0..last: polygon k joins the first earlier polygon that
// joined no other and whose colour differs from k's by less than threshold in
// each channel. scratch holds MP_polygonizeMergeScratchEntries() ints.
void MP_polygonizeMergeMap(const uint16_t* colours, int32_t last, int32_t threshold, int32_t* merge, int32_t* scratch);
int32_t MP_polygonizeMergeScratchEntries();

int32_t MP_calcPixelPolygonize(int32_t sizex, int32_t sizey, float* source, float* dest, uint32_t inbytes,
                               uint32_t outbytes, MP_Params* params);

void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams t);  // work image = colour of each pixel's polygon
void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams t); // the picture's luminance into the work image
void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams t);    // outlines on both sides of every polygon edge
