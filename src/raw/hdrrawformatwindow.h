// The list of supported cameras: the compiled-in camera table grouped by maker,
// narrowed to one maker through a combo box, and exported as an HTML page that
// opens in the desktop's browser. The table is authored data (one entry a line:
// maker word, a blank, the model name) read once at construction.
#pragma once

#include "widgets/hdrdialogs.h"

#include <QSize>
#include <QStringList>

class QLabel;
class QPushButton;
class QTextBrowser;
namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);

    // Ends a running dialog from program code, as rejected.
    void CloseControlled() { reject(); }
    // Fills the entry list from the camera table and derives the maker list.
    void CreateData();
    // Rebuilds the HTML text for the maker filter in force and shows it.
    void CreateText();
    // The text area for a screen of the given size: the largest of 13 shrinking tries
    // whose height stays below the screen width.
    static QSize TextAreaSize(const QSize& screen);
    // The entries of maker word `maker`, each shown without its maker word.
    QStringList ModelsOf(const QString& maker) const;
    // Where the export writes.
    QString ExportPath() const;

    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;
    QStringList m_listModels;
    QStringList m_listProducers;

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
