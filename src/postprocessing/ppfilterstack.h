// HDRPPFilterStack: the chosen-operator group "gewählte Filter" of the
// post-processing dock. It owns the list of the current preset's chain, the four
// hidden stack buttons that carry the list menu's bulk activation commands, and
// the hidden panorama and radius-display controls; its title counts the switched-on
// rows. The dock binds the list's signals to its chain edits and carries out a
// bulk command it is asked for (bulkCommandRequested) through ApplyBulkCommand.
#pragma once

#include <QGroupBox>

class QCheckBox;
class QPushButton;
class _QListWidget;

class HDRPPFilterStack : public QGroupBox {
    Q_OBJECT
public:
    // The bulk commands, by stack button.
    enum EBulk { eAllOn, eUpToSelected, eOnlySelected, eAllOff, BULK_COMMANDS };

    // The buttons and the list also highlight the dock in `mainWindow`.
    HDRPPFilterStack(QWidget* dock, QWidget* mainWindow);

    _QListWidget* List() const { return m_pList; }
    QPushButton* StackButton(int i) const { return m_apStackButtons[i]; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }
    QPushButton* RadiusDisplayButton() const { return m_pRadiusDisplayButton; }
    int MaxListRows() const { return m_iMaxListRows; }

    // Sets the rows' check states for a bulk command with the list's signals blocked.
    void ApplyBulkCommand(int which);

signals:
    // A stack button was pressed (from the list's menu).
    void bulkCommandRequested(int which);

public slots:
    // The title "gewählte Filter (checked/rows)" and the list's height for its rows.
    void UpdateHeader();
    // Asks for the bulk command of the stack button that sent the click.
    void choosenFilterButtonClicked();

private:
    _QListWidget* m_pList = nullptr;
    int m_iMaxListRows = 0;
    QPushButton* m_apStackButtons[BULK_COMMANDS] = {};
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
};
