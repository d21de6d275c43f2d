// The crop window (for the result or the exposure series): run modally, it hands
// back the crop data it holds as accepted, or a cancelled result; it draws the
// caption of crop data as the result writer burns it in.
//
// A stand-in until the crop editor with its view, handles and caption row
// exists: the window offers the one choice it can: go on without crop and caption
// ("Speichern", or "Übernehmen" for the series) or cancel ("Abbrechen").
#pragma once

#include "app/hdrtooldialog.h"
#include "tools/cropdata.h"

class QPainter;
class QPushButton;

class CCropWindow : public HDRToolShortcutDialog {
    Q_OBJECT
public:
    enum EMode { eRESULT_IMAGE = 0, eEXPOSURE_SERIES = 1 };
    CCropWindow(QWidget* parent, EMode mode);
    // Forgets the selection (after a geometry change or for a new document).
    void Reset() { m_AcceptedData.Reset(); }
    // Runs the dialog modally; accepted, it hands back m_AcceptedData, else a
    // cancelled result with default data.
    SCropResult Show();
    // Draws the caption of data in white over the painter's whole device, as the
    // result writer burns it in (CropCaption::Draw); needs no window state.
    void DrawText(QPainter& painter, const SCropData& data) const;
    EMode m_eMode;
    // The selection an accepted run hands back; the window has no view to edit
    // it, so callers (and tests) set it before Show().
    SCropData m_AcceptedData;
    int m_iShowCount = 0;
    // "Speichern" (result) or "Übernehmen" (series), the default button; and "Abbrechen".
    QPushButton* m_pAcceptButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
};
