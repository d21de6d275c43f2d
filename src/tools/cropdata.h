// The crop window's two records. SCropData carries what the user chose in a
// crop window (selection, aspect ratio, caption) to whoever acts on it: the
// result writer crops and captions a saved image with it, the main window
// crops the exposure series with it. SCropResult is what a crop window's
// Show() returns: the data plus whether the dialog was accepted.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QString>
#include <functional>

class QPainter;
class QSize;

struct SCropData {
    SCropData() { Reset(); }
    // Every field back to "no crop, no caption, free ratio": the caption at the
    // bottom in size class 1, font "Arial".
    void Reset()
    {
        bCropUsed = false;
        bCaptionBottom = true;
        bCaptionBackground = false;
        fAspect = -1.f;
        iCaptionSize = 1;
        strText.clear();
        strFontFamily = QStringLiteral("Arial");
        SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
        drawText = nullptr;
    }

    bool bCropUsed = false;          // a selection was made in the crop window
    bool bCaptionBottom = true;      // caption centred at the bottom; clear: at the top
    bool bCaptionBackground = false; // caption on a darkened box
    float fAspect = -1.f;            // width over height; 0 or less: free
    int iCaptionSize = 1;            // 0, 1, 2: font size = shorter side / 40, / 30, / 20
    QString strText;                 // empty: no caption
    QString strFontFamily;           // the caption's font family
    // The selection, each edge a fraction 0..1 of the image (default: all of it).
    Helper::SRangedRectRel SelectionRel;
    // Paints the caption in white on a black image of the given size in place of
    // the crop window's caption rule (CropCaption::Draw); empty: that rule.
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
