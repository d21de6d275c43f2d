// The base of the image-editing tool windows: a fixed share of the primary
// screen in the tools' dialog frame, the top layout every window starts from,
// the twelve move shortcuts' nudges, and shortcuts that start blocked until the
// window enables them.
#pragma once

#include "app/ShortcutHelper.h"
#include "tools/common/tooldialogframe.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_Painting.h"

#include <QShortcut>

class CToolDialog : public GUI::CDialog {
public:
    static constexpr int kMOVE_SHORTCUTS = ToolDialogFrame::kMOVE_SHORTCUTS;
    // The pixel step of a move shortcut id 0..11; (0, 0) for any other id.
    static QPoint MoveStep(int id) { return ToolDialogFrame::MoveStep(id); }
    // The window's fixed size as the frame gave it; 0 without a screen.
    int WindowWidth() const { return m_FrameSize.width(); }
    int WindowHeight() const { return m_FrameSize.height(); }

protected:
    CToolDialog(QWidget* parent, float scale, const QString& title)
        : GUI::CDialog(parent), m_FrameSize(ToolDialogFrame::SetUpOnPrimaryScreen(this, scale, title))
    {
    }
    // The size the frame gave the window; (0, 0) without a screen.
    QSize FrameSize() const { return m_FrameSize; }
    // The window's top layout of type L, aligned top left; with `spaced` at the tools' spacing.
    template <typename L>
    L* CreateTopLayout(bool spaced)
    {
        auto* top = new L(this);
        if (spaced)
            GUI::AdjustLayout(top);
        top->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return top;
    }
    // The shortcut the helper's file binds to `name` on this window, blocked, running
    // `reaction` once unblocked; null when the file does not bind the name.
    template <typename F>
    QShortcut* CreateBlockedShortcut(CShortcutHelper* helper, const char* name, CShortcutHelper::EModifier modifier,
                                     F reaction)
    {
        QShortcut* s = helper->CreateShortcut(this, name, modifier);
        if (s) {
            s->blockSignals(true);
            connect(s, &QShortcut::activated, this, reaction);
        }
        return s;
    }

private:
    QSize m_FrameSize;
};
