// Dialog bases that give the program's windows their common shape: the fixed
// size, window-modal info dialog with its optional help area, the question box
// with an optional yes button and a default no button, the one-line input
// dialog, the file dialog, and a text browser without context menu.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class _QTextBrowser : public QTextBrowser {
public:
    explicit _QTextBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

class HDRInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent = nullptr);

    // Appends the help button and the help text browser right of the content.
    void CreateInfoArea();
    // Fits the dialog to its layout; with `centre` also centres it on the main window.
    void Resize(bool centre);

    QHBoxLayout* MainLayout() const { return m_pMainLayout; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    _QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* e) override;

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

class HDRMessageBox : public QMessageBox {
public:
    // No yes button for an empty yesText; the no button is the default button.
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);
    bool YesClicked() const;
    void SetYesIsStandardButton();
    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog {
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};

class HDRFileDialog : public QFileDialog {
public:
    // Only the parent is used; the dialog is configured by its caller.
    HDRFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                  QFileDialog::FileMode mode, QFileDialog::Option option);
};
