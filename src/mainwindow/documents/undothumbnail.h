// The size an undo point's picture takes inside the timeline image size.
#pragma once

#include <QSize>

namespace Documents {
// w x h scaled into tw x th with its aspect kept, never enlarged, both sides at
// least 1; a missing picture (w or h 0) takes the whole tw x th.
QSize FitThumbnail(int w, int h, int tw, int th);
} // namespace Documents
