// The base of the simple tool windows: a window-modal dialog with a title that
// the main window creates, shows and closes. HDRToolShortcutDialog also records
// which shortcut category the window took from the registry.
#pragma once

#include <QDialog>
#include <QString>

class CShortcutHelper;

class HDRToolDialog : public QDialog {
    Q_OBJECT
public:
    HDRToolDialog(const QString& title, QWidget* parent);
};

class HDRToolShortcutDialog : public HDRToolDialog {
    Q_OBJECT
public:
    HDRToolShortcutDialog(const QString& title, QWidget* parent) : HDRToolDialog(title, parent) {}
    void CreateShortcuts(CShortcutHelper* helper);
    // The registry category the window was asked for, empty before.
    QString m_strShortcutCategory;
};
