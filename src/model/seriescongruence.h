// How well a candidate photo fits a group of photos of one size: the score a
// series of the document gives a candidate, for photos kept in any list (the
// batch scan keeps its own).
#pragma once

#include <QVector>

class CExposure;

// 0 when the candidate's full size differs from width x height or its file ending
// from the first photo's; otherwise the mean congruence of its preview with the
// photos' previews (previewWidth x previewHeight), weakened by an ISO outside theirs.
float SeriesCongruence(const QVector<const CExposure*>& photos, unsigned width, unsigned height,
                       unsigned previewWidth, unsigned previewHeight, const CExposure& candidate);
