// The retouch window's shortcuts: made blocked from the helper's file, each
// running its reaction on the window once let through.
#include "tools/retouch/stencilshortcuts.h"

#include "app/ShortcutHelper.h"

#include <QShortcut>
#include <QWidget>

namespace {

// Creates each shortcut with its signals blocked, ties it to a reaction, and later opens or closes
// it by blocking signals instead of rebuilding it. Create has to run once with a helper before
// Update has any effect. Update then derives every shortcut's state afresh from its two arguments,
// so nothing carries over from the previous call.
QShortcut* Blocked(CShortcutHelper* helper, QWidget* window, const char* name, CShortcutHelper::EModifier modifier,
                   std::function<void()> reaction)
{
    QShortcut* s = helper->CreateShortcut(window, name, modifier);
    if (s) {
        s->blockSignals(true);
        // The window is the connection's context, so the reaction is disconnected when the window
        // is destroyed.
        QObject::connect(s, &QShortcut::activated, window, std::move(reaction));
    }
    return s;
}

} // namespace

void CStencilShortcuts::Create(CShortcutHelper* helper, QWidget* window, const SReactions& r)
{
    if (!helper)
        return;
    // The category has to be set before the shortcuts are created, as they are looked up by name
    // within it.
    helper->SetCategory("StencilPainter");
    const auto none = CShortcutHelper::eNone;
    m_pZoomInShortcut = Blocked(helper, window, "zoomIn", none, r.zoomIn);
    m_pZoomOutShortcut = Blocked(helper, window, "zoomOut", none, r.zoomOut);
    m_pEnableStencilsShortcut = Blocked(helper, window, "enableStencils", none, r.enableStencils);
    m_pNewStencilShortcut = Blocked(helper, window, "newStencil", none, r.newStencil);
    m_pDeleteSelectedShortcut = Blocked(helper, window, "deleteSelected", none, r.deleteSelected);
    m_pSizePlusShortcut = Blocked(helper, window, "sizePlus", none, r.sizePlus);
    m_pSizeMinusShortcut = Blocked(helper, window, "sizeMinus", none, r.sizeMinus);

    const char* selectNames[2] = {"selectPrevious", "selectNext"};
    // The lambda copies the reactions, because r is only a reference to the caller's object and
    // may not outlive this call.
    for (int i = 0; i < 2; ++i)
        m_apSelectShortcuts[i] = Blocked(helper, window, selectNames[i], none, [r, i] { r.selectOther(i); });

    const char* moveNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNone, CShortcutHelper::eShift,
                                                     CShortcutHelper::eControl};
    // The remainder picks the direction and the quotient the modifier: id 6 is moveUp with eShift,
    // id 11 moveDown with eControl. The three modifiers cover ids up to 11.
    for (int id = 0; id < ToolDialogFrame::kMOVE_SHORTCUTS; ++id) {
        QShortcut* s = Blocked(helper, window, moveNames[id % 4], modifiers[id / 4], [r, id] { r.move(id); });
        m_apMoveShortcuts[id] = s;
        // Without auto-repeat, holding the key down triggers a single move.
        if (s)
            s->setAutoRepeat(false);
    }
    m_bCreated = true;
}

QList<QShortcut*> CStencilShortcuts::All() const
{
    QList<QShortcut*> all{m_pZoomInShortcut,        m_pZoomOutShortcut,        m_pEnableStencilsShortcut,
                          m_pNewStencilShortcut,    m_pDeleteSelectedShortcut, m_pSizePlusShortcut,
                          m_pSizeMinusShortcut,     m_apSelectShortcuts[0],    m_apSelectShortcuts[1]};
    for (QShortcut* s : m_apMoveShortcuts)
        all << s;
    // Unbound shortcuts stay in the list as null, so callers must test each entry.
    return all;
}

void CStencilShortcuts::Update(bool mouseInside, bool editing)
{
    if (!m_bCreated)
        return;
    for (QShortcut* s : All()) {
        if (!s)
            continue;
        // With the mouse outside, only zoom is let through; inside but without editing, zoom and
        // the stencils switch; with both, everything.
        bool active = mouseInside && editing;
        if (s == m_pZoomInShortcut || s == m_pZoomOutShortcut)
            active = true;
        else if (s == m_pEnableStencilsShortcut)
            active = mouseInside;
        s->blockSignals(!active);
    }
}
