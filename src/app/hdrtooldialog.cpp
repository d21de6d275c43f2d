#include "app/hdrtooldialog.h"

#include "app/ShortcutHelper.h"

HDRToolDialog::HDRToolDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
}

void HDRToolShortcutDialog::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper != nullptr)
        m_strShortcutCategory = helper->Category();
}
