// The base of the image-editing tool windows: a fixed share of the primary
// screen in the tools' dialog frame, and the twelve move shortcuts' nudges.
#pragma once

#include "tools/common/tooldialogframe.h"
#include "widgets/GUI_Dialog.h"

class CToolDialog : public GUI::CDialog {
public:
    static constexpr int kMOVE_SHORTCUTS = ToolDialogFrame::kMOVE_SHORTCUTS;
    // The pixel step of a move shortcut id 0..11; (0, 0) for any other id.
    static QPoint MoveStep(int id) { return ToolDialogFrame::MoveStep(id); }

protected:
    CToolDialog(QWidget* parent, float scale, const QString& title)
        : GUI::CDialog(parent), m_FrameSize(ToolDialogFrame::SetUpOnPrimaryScreen(this, scale, title))
    {
    }
    // The size the frame gave the window; (0, 0) without a screen.
    QSize FrameSize() const { return m_FrameSize; }

private:
    QSize m_FrameSize;
};
