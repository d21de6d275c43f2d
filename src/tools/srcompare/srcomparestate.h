// What the super-resolution compare window's parts share: the flags of a
// refresh, and the display choices of the top row as the picture and the
// captions read them. Each part is handed what it reads; none sees the window.
#pragma once

#include <QtGlobal>

namespace SRCompare {
// What a refresh of the compare window renders anew.
enum EUpdate : quint32 {
    eUPDATE_PLACE = 0x01,          // place the picture anew (at the current centre)
    eUPDATE_PLACE_AT_START = 0x02, // with eUPDATE_PLACE: at the record's start centre
    eUPDATE_CHECKERBOARD = 0x04,
    eUPDATE_IMAGE = 0x08,          // the compared image
    eUPDATE_RADAR = 0x10,          // the radar picture
    eUPDATE_ALL = eUPDATE_PLACE | eUPDATE_PLACE_AT_START | eUPDATE_CHECKERBOARD | eUPDATE_IMAGE | eUPDATE_RADAR,
};
} // namespace SRCompare

// The top row's choices.
class ISRCompareDisplay {
public:
    virtual ~ISRCompareDisplay() = default;
    // A CSuRe_TopControls::EDisplayMode.
    virtual int DisplayMode() const = 0;
    // 1 for the quality rendering, else 0.
    virtual int QualityMode() const = 0;
    virtual bool IsRadarEnabled() const = 0;
};
