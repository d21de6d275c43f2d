// The retouch window's keyboard shortcuts from the helper's "StencilPainter"
// group. They are made on the window and start blocked: zoom always works, the
// stencils switch while the mouse is inside the window, the rest only while the
// view also allows editing.
#pragma once

#include "tools/common/tooldialogframe.h"

#include <QList>

#include <functional>

class CShortcutHelper;
class QShortcut;
class QWidget;

class CStencilShortcuts {
public:
    // What the shortcuts do.
    struct SReactions {
        std::function<void()> zoomIn, zoomOut, enableStencils, newStencil, deleteSelected, sizePlus, sizeMinus;
        // 0 the previous stencil, 1 the next.
        std::function<void(int)> selectOther;
        // A move shortcut's id 0..11.
        std::function<void(int)> move;
    };

    // Nothing for a null helper; a name the file does not bind gives no shortcut.
    void Create(CShortcutHelper* helper, QWidget* window, const SReactions& reactions);
    bool IsCreated() const { return m_bCreated; }
    // Lets through what fits where the mouse is and whether the view allows editing.
    void Update(bool mouseInside, bool editing);
    // Every shortcut, null where the file binds none.
    QList<QShortcut*> All() const;

    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pEnableStencilsShortcut = nullptr;
    QShortcut* m_pNewStencilShortcut = nullptr;
    QShortcut* m_pDeleteSelectedShortcut = nullptr;
    QShortcut* m_pSizePlusShortcut = nullptr;
    QShortcut* m_pSizeMinusShortcut = nullptr;
    QShortcut* m_apSelectShortcuts[2] = {};
    QShortcut* m_apMoveShortcuts[ToolDialogFrame::kMOVE_SHORTCUTS] = {};

private:
    bool m_bCreated = false;
};
