// The merge record of a series (the engine's MP_HDR_DATA) as the series' merge
// and the 32-bit result writers fill it, and the job-pool routines of the record:
// the fusion, normalisation, luminance-map and depth-map bands.
#pragma once

struct MP_HDR_DATA;
struct SAlignmentRoutines;
class CExposure;
class CExposureSeries;

// The exposure the series result starts from among the active ones: the (last)
// active master, else the last active one darker than 0.5, else the middle one.
// Null without an active exposure.
const CExposure* ChooseMergeSource(const CExposureSeries& series);

// Zeroes the record and fills it from the series' active exposures (the first
// three, in series order): sizes, images, weight maps, manual maps, synthetic
// flags, global weights, average luminances and the master, at preview size
// when `preview` is set. The result, depth map and bitmap stay null; the
// compression value is 0.5. False when no active exposure has buffers of the
// record's size.
bool FillMergeRecord(const CExposureSeries& series, bool preview, MP_HDR_DATA& record);

// Sets the fusion (7), normalisation (8), luminance-map (22) and depth-map (25)
// entries: the job's m_pHDRData over rows m_iRowStart..m_iRowEnd, with m_iMode
// as the fallback selector or the invert flag.
void FillFusionRoutines(SAlignmentRoutines& routines);
