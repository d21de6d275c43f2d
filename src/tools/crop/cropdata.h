// The crop window's two records. SCropData carries what the user chose in a
// crop window (selection, aspect ratio, guides, caption) to whoever acts on it:
// the result writer crops and captions a saved image with it, the main window
// crops the exposure series with it. SCropResult is what a crop window's
// Show() returns: the data plus whether the dialog was accepted.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QString>

struct SCropData {
    SCropData() { Reset(); }
    // No crop, no caption, free ratio, no guides: the caption at the bottom in
    // size class 1, font "Arial".
    void Reset()
    {
        bCropUsed = false;
        bTextBottom = true;
        bTextBackground = false;
        bShowCenter = false;
        bSpiralFlipX = false;
        bSpiralFlipY = false;
        bSpiralFrames = true;
        fAspectRatio = -1.f;
        fHelpLineRatio = -1.f;
        iHelpLineMode = 0;
        iTextSize = 1;
        strText.clear();
        strFont = QStringLiteral("Arial");
        SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
    }

    bool bCropUsed = false;       // a selection was made in the crop window
    bool bTextBottom = true;      // caption centred at the bottom; clear: at the top
    bool bTextBackground = false; // caption on a darkened box
    bool bShowCenter = false;     // centre mark in the view
    bool bSpiralFlipX = false;    // golden spiral mirrored left to right
    bool bSpiralFlipY = false;    // golden spiral mirrored top to bottom
    bool bSpiralFrames = true;    // the spiral's segments outlined besides its arcs
    float fAspectRatio = -1.f;    // width over height; 0 or less: free
    float fHelpLineRatio = -1.f;  // share of the help lines and the spiral's split
    int iHelpLineMode = 0;        // 0 none, 1 help lines, 2 golden spiral
    int iTextSize = 1;            // 0, 1, 2: font size = shorter side / 40, / 30, / 20
    QString strText;              // empty: no caption
    QString strFont;              // the caption's font family
    // The selection, each edge a fraction 0..1 of the image (default: all of it).
    Helper::SRangedRectRel SelectionRel;
};

struct SCropResult {
    SCropResult() { Reset(); }
    void Reset()
    {
        bCancelled = true;
        CropData.Reset();
    }

    bool bCancelled = true; // stays set unless the dialog was accepted
    SCropData CropData;
};
