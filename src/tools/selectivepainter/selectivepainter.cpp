// The selective painter dialog's owned parts and its access to the main
// window's images and the painter's record.
#include "tools/selectivepainter/selectivepainter.h"

#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    pMaskContainer = new CSePa_MaskContainer(this);
    pImageContainer = new CSePa_ImageContainer(this);
    pPainter = new CSePa_Painter(this);
}

CSelectivePainter::~CSelectivePainter()
{
    delete pMaskDisplayControls;
    delete pPaintControls;
    delete pPainter;
    delete pImageContainer;
    delete pMaskContainer;
}

Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    ISePa_Host* host = SePaHost();
    return host ? host->GetActualPPBuffer() : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    ISePa_Host* host = SePaHost();
    return host ? host->GetActualHDRBuffer() : Helper::SImageMetric();
}

const SSePa_Data& CSelectivePainter::GetData() const { return pPainter->sData; }
