// CShortcutHelper: turns the shortcut names the code uses ("zoomIn" in the
// category "Other") into key sequences configured in shortcuts.ini, hands out
// QShortcut objects for widgets, and keeps the list of every sequence handed out
// (by category and name) for the shortcut list window. Values take one of three
// forms: "QKeySequence::<StandardKey>", "Qt::<Key_Name>" or key text for Qt's parser.
// GUI thread only.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper {
public:
    // Keyboard-modifier bits combined with the configured key.
    using EModifier = int;
    static constexpr EModifier eNone = 0;
    static constexpr EModifier eShift = 0x02000000;
    static constexpr EModifier eControl = 0x04000000;

    struct SKeyEntry {
        QString strName;
        QList<QKeySequence> sequences;
    };
    struct SCategoryEntry {
        QString strName;
        QList<SKeyEntry*> keys;
    };

    explicit CShortcutHelper(const QString& filePath);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    void SetCategory(const QString& category);
    const QString& Category() const { return m_strCategory; }
    // The configured sequence of the name in the current category (recorded when not empty).
    QKeySequence GetShortcut(const QString& name, EModifier modifier);
    // A window shortcut on the parent, or null when nothing usable is configured.
    QShortcut* CreateShortcut(QWidget* parent, const QString& name, EModifier modifier);

    int GetNumberOfShortcuts(const QString& category, const QString& name) const;
    QKeySequence GetShortcut(const QString& category, const QString& name, int index) const;
    void PrintShortcutList() const;
    const QList<SCategoryEntry*>& Categories() const { return m_Categories; }

    static QKeySequence::StandardKey TranslateStandardKey(const QString& name);
    static int TranslateKey(const QString& name);

private:
    SCategoryEntry* FindCategory(const QString& category) const;
    static SKeyEntry* FindKey(const SCategoryEntry* category, const QString& name);
    void AddShortcutToList(const QString& name, const QKeySequence& sequence);
    void DestroyShortcutList();
    QString ReadValue(const QString& key) const;

    QSettings* m_pSettings;
    QString m_strCategory;
    QList<SCategoryEntry*> m_Categories;
};
