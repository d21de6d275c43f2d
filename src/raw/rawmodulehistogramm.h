// The histogram picture at the top of the RAW adjust dialog: the luminance and
// the three colour curves of whatever picture the image view shows at the
// moment, drawn by the engine into a buffer the label owns. A picture that
// cannot be drawn leaves the shown histogram as it was.
#pragma once

#include "raw/rawmodulecalcthread.h"
#include "widgets/GUI_Buffers.h"

#include <QLabel>

class CRawModuleHistogramm : public QLabel {
public:
    CRawModuleHistogramm(const QSize& size, QWidget* parent);

    // Shows the empty frame.
    void Init();
    // Shows the histogram of a picture; an invalid one or a failed drawing keeps the pixmap.
    void Update(const SRawModuleImageParam& param);

    const QSize m_Size;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

private:
    void ShowBuffer();
};
