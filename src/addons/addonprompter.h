// Every file dialog and message box the add-on commands show, behind one small
// interface: the main window passes the real boxes, tests a scripted answer.
#pragma once

#include <QString>

class QWidget;

class IAddonPrompter {
public:
    enum EIcon { eInformation = 0, eWarning = 1, eQuestion = 2 };
    virtual ~IAddonPrompter() = default;

    // The open-file dialog with `filter` also the selected filter; empty when cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    // A box with the one button "Ok"; `richText` renders HTML, else the text shows as written.
    virtual void Inform(EIcon icon, const QString& title, const QString& text, bool richText) = 0;
    // A question with "Ja" and "Nein", "Nein" the default: true for "Ja".
    virtual bool AskYesNo(const QString& title, const QString& text) = 0;
};

// The real dialogs, modal over `parent`.
class CAddonWidgetPrompter : public IAddonPrompter {
public:
    explicit CAddonWidgetPrompter(QWidget* parent) : m_pParent(parent) {}
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    void Inform(EIcon icon, const QString& title, const QString& text, bool richText) override;
    bool AskYesNo(const QString& title, const QString& text) override;

private:
    QWidget* m_pParent;
};
