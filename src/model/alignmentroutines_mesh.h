// The job pool's routines for the mesh searches (jobs 2 and 3), the
// re-exposure of one exposure (job 11) and the manual-weight brushes (jobs 12
// and 13): each maps the job's fields onto its engine function.
#pragma once

struct SAlignmentRoutines;

// Sets the detail, micro-detail, re-exposure and brush entries of `routines`.
void FillMeshAlignmentRoutines(SAlignmentRoutines& routines);
