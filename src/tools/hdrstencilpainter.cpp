/*
 * Show() records the buffer and size before it checks them, so the accessors describe even a
 * refused run, and opens the dialog only for a usable image.
 */
#include "tools/hdrstencilpainter.h"

#include <iostream>

CStencilPainter::CStencilPainter(QWidget* parent) : HDRToolDialog(QString(), parent) {}

bool CStencilPainter::Show(unsigned short* buffer, int width, int height)
{
    m_pBuffer = buffer;
    m_Size = QSize(width, height);
    const bool accepted = buffer && width > 0 && height > 0 && exec() == QDialog::Accepted;
    std::cout << "CStencilPainter::Show() -> Return value: " << (accepted ? 1 : 0) << std::endl;
    return accepted;
}
