// The shortcut list window: an HTML page of the shortcuts in force, category by
// category, built once from the registry's kept list while the main window
// creates its shortcuts, and exported on request to "shortcuts.html" in the
// per-user folder the window is given, which the desktop browser then opens.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QKeySequence>

class CShortcutHelper;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);
    ~HDRShortcutWindow() override;

    // Builds the page from the registry's kept list; a null registry empties it.
    void CreateText(CShortcutHelper* helper);
    void AddShortcutEntryToText(const QString& category, const QString& name, const QString& label,
                                CShortcutHelper* helper);
    // The display text of one sequence: chords joined by ", ", keys of a chord by
    // blanks, modifier and special key names translated as whole tokens.
    static QString DisplayText(const QKeySequence& sequence);
    // The browser size for a screen of that size: 0.7 of its width, half as high,
    // narrowed by 0.05 steps until the height fits.
    static QSize BrowserSize(const QSize& screen);
    void CloseControlled() { reject(); }
    // The folder of the export (ending in "/"); without one the export does nothing.
    void SetUserFolder(const QString& folder) { m_strUserFolder = folder; }

    const QString& Text() const { return m_strText; }
    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* BrowserButton() const { return m_pBrowserButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strText;
    QString m_strUserFolder;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
};
