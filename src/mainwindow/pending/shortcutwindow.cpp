/*
 * Totals the key sequences over all categories and their keys.
 */
#include "mainwindow/pending/shortcutwindow.h"

#include "app/ShortcutHelper.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRToolDialog(tr("Shortcut Window"), parent) {}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    if (helper == nullptr)
        return;
    // Starting from zero keeps repeated calls from adding up.
    m_iShortcutCount = 0;
    for (const auto* category : helper->Categories())
        for (const auto* key : category->keys)
            m_iShortcutCount += key->sequences.size();
}
