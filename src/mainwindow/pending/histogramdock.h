// The histogram dock: the picture the main window draws and the five channel
// switches, each of which asks for a new histogram.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QPixmap>

class QCheckBox;

class HDRHistogramDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void SetPixmap(const QPixmap& pixmap) { m_pPicture->setPixmap(pixmap); }
    QCheckBox* m_pLuminance = nullptr;   // "Luminanz"
    QCheckBox* m_pRed = nullptr;         // "R"
    QCheckBox* m_pGreen = nullptr;       // "G"
    QCheckBox* m_pBlue = nullptr;        // "B"
    QCheckBox* m_pCumulative = nullptr;  // "kumulativ"
    QLabel* m_pPicture = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};
