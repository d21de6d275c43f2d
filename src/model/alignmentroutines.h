// The routines of the job pool that reach the series-analysis engine: each maps
// the job's fields onto one engine function, as the job table lists them.
#pragma once

struct SAlignmentRoutines;

// Sets the entries of the shift, rotation and zoom searches and the fusion bands.
void FillAlignmentRoutines(SAlignmentRoutines& routines);
// Puts the entries above and the mesh, re-exposure and brush entries into the job
// pool's routine table, keeping the others.
void RegisterAlignmentRoutines();
