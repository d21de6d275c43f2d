/*
 * Runs the crop dialog modally and packs the accepted data into a result, while caption drawing is
 * delegated to CropCaption.
 */
#include "mainwindow/pending/cropwindow.h"

#include "tools/cropcaption.h"

SCropResult CCropWindow::Show()
{
    ++m_iShowCount;
    SCropResult result;
    // Any other outcome returns the result as constructed, without the accepted data.
    if (exec() == QDialog::Accepted) {
        result.CropData = m_AcceptedData;
        // Without a selection the rectangle is the whole image.
        if (!result.CropData.bCropUsed)
            result.CropData.SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
        result.bCancelled = false;
    }
    return result;
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const { CropCaption::Draw(painter, data); }
