// The selective painter dialog's common ground: the fields through which its
// containers, painter and panels reach each other, the update flags every part
// reports its changes with, and the dialog's access to the main window's
// images and to the painter's effect record. The images come through the
// registered main-window interface.
#pragma once

#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperTypes.h"

struct SSePa_Data;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_Painter;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PageControls;

class CSelectivePainter : public GUI::CDialog {
    Q_OBJECT

public:
    // What a part changed; 0 asks for a refresh only.
    enum EUpdate : quint32 {
        eUPDATE_IMAGE = 0x01,
        eUPDATE_RADAR = 0x02,
        eUPDATE_BRUSH = 0x04,
        eUPDATE_PICK = 0x08,
        eUPDATE_PARTIAL = 0x10,
    };

    int iWindowWidth = 0;
    int iWindowHeight = 0;
    CSePa_MaskContainer* pMaskContainer = nullptr;
    CSePa_ImageContainer* pImageContainer = nullptr;
    CSePa_Painter* pPainter = nullptr;
    CSePa_CentralControls* pCentralControls = nullptr;
    CSePa_PaintControls* pPaintControls = nullptr;
    CSePa_MainControls* pMainControls = nullptr;
    CSePa_MaskDisplayControls* pMaskDisplayControls = nullptr;
    CSePa_MaskControls* pMaskControls = nullptr;
    CSePa_PageControls* pPageControls = nullptr;

    // Creates the containers and the painter; the panels are made by the dialog's layout.
    explicit CSelectivePainter(QWidget* parent = nullptr);
    ~CSelectivePainter() override;
    CSelectivePainter(const CSelectivePainter&) = delete;
    CSelectivePainter& operator=(const CSelectivePainter&) = delete;

    // The painter's effect record.
    const SSePa_Data& GetData() const;
    // The main window's post-processing result; empty when there is none.
    Helper::SImageMetric GetSourceImage() const;
    // The main window's merged HDR image; empty when there is none.
    Helper::SImageMetric GetHDRImage() const;
};
