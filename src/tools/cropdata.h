// The crop window's two records. SCropData carries what the user chose in a
// crop window (selection, aspect ratio, caption) to whoever acts on it: the
// result writer crops and captions a saved image with it, the main window
// crops the exposure series with it. SCropResult is what a crop window's
// Show() returns: the data plus whether the dialog was accepted.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QFont>
#include <QString>
#include <functional>

class QPainter;
class QSize;

struct SCropData {
    SCropData() { Reset(); }
    // Every field back to "no crop, no caption, free ratio".
    void Reset()
    {
        bCropUsed = false;
        bCaptionBackground = false;
        fAspect = -1.f;
        strText.clear();
        SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
        font = QFont();
        drawText = nullptr;
    }

    bool bCropUsed = false;         // a selection was made in the crop window
    bool bCaptionBackground = false; // caption on a darkened box
    float fAspect = -1.f;           // width over height; 0 or less: free
    QString strText;                // empty: no caption
    // The selection, each edge a fraction 0..1 of the image (default: all of it).
    Helper::SRangedRectRel SelectionRel;
    QFont font;
    // Paints the caption in white on a black image of the given size; empty: the
    // writer's own placement (centred near the bottom).
    std::function<void(QPainter&, const QSize&, const SCropData&)> drawText;
};

struct SCropResult {
    SCropResult() { Reset(); }
    void Reset()
    {
        bCancelled = true;
        CropData.Reset();
    }

    bool bCancelled = true;   // stays set unless the dialog was accepted
    SCropData CropData;
};
