// The pictures of an undo point: the size its picture takes inside the timeline
// image size, and the raw 160 x 120 thumbnail ("undo.dat") with its time stamp
// ("datetime.ini") from which the timeline of an opened project is rebuilt.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

namespace Documents {
// w x h scaled into tw x th with its aspect kept, never enlarged, both sides at
// least 1; a missing picture (w or h 0) takes the whole tw x th.
QSize FitThumbnail(int w, int h, int tw, int th);

// The raw thumbnail: 160 x 120 RGB48 samples, little-endian, no header.
constexpr int UNDO_THUMB_WIDTH = 160;
constexpr int UNDO_THUMB_HEIGHT = 120;
constexpr int UNDO_THUMB_SAMPLES = UNDO_THUMB_WIDTH * UNDO_THUMB_HEIGHT * 3;
QByteArray EncodeUndoThumbnail(const unsigned short* rgb48);

// One tile of the timeline as its undo folder holds it.
struct STimelineEntry {
    std::vector<unsigned short> rgb48;  // UNDO_THUMB_SAMPLES, or empty when "undo.dat" is missing or short
    QString dateTime;                   // "datetime" of "datetime.ini", empty when missing
};
// Reads "undo.dat" and "datetime.ini" of one undo folder; a FIFO, a folder or a
// file of the wrong size in their place gives an entry without picture or stamp.
STimelineEntry ReadTimelineEntry(const QString& undoFolder);
} // namespace Documents
