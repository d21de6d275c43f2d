// Stand-in for the retouch window: a modal dialog the main window opens on the
// post-processed image. Until its painting tools exist it answers with the
// user's accept or cancel.
#pragma once

#include "app/hdrtooldialog.h"

#include <QSize>

class CStencilPainter : public HDRToolDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);
    // Runs the window modally on an interleaved 16-bit RGB buffer of width x height;
    // true when accepted. A missing buffer opens nothing and answers false.
    bool Show(unsigned short* buffer, int width, int height);
    // The buffer and size of the current or last run.
    const unsigned short* Buffer() const { return m_pBuffer; }
    QSize ImageSize() const { return m_Size; }

private:
    unsigned short* m_pBuffer = nullptr;
    QSize m_Size;
};
