// The retouch window's two display images: 0 the image retouched as the
// window's switches say (the stencils copied in, the variation view), 1 the
// unretouched image for the radar. They are made from a working copy and kept
// until something invalidates them; the buffers live only while the window runs.
#pragma once

#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_HelperTypes.h"

#include <QPixmap>

struct SStencilRawData;

class CStencilImages {
public:
    // How image 0 is made from the unretouched image.
    struct SLook {
        bool bStencilsActive = true;
        bool bVariation = false;
        float fVariationIntensity = 0.5f;
    };

    ~CStencilImages() { Free(); }

    // The working and display buffers for a w x h image; false when they cannot be made.
    bool Create(unsigned int w, unsigned int h);
    void Free();
    bool IsValid() const;
    // The next Get() makes both images anew.
    void Invalidate() { m_bRecreate = true; }
    // Image 0 or 1 of `image`, made anew when invalidated; null without buffers, for a
    // missing image, an image larger than the buffers or another index.
    QPixmap* Get(unsigned int index, const Helper::SImageMetric& image, const SStencilRawData& stencils,
                 const SLook& look);

private:
    Helper::CGrowingBuffer<unsigned int> m_ARGBBuffer;
    Helper::CGrowingBuffer<unsigned short> m_WorkBuffer;
    QPixmap m_aPixmaps[2];
    bool m_bReady = false;
    bool m_bRecreate = true;
};
