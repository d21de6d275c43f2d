// The histogram dock: five switches choosing the curves and the picture the main
// window renders with them. The dock draws nothing itself; it asks for a new
// picture when a switch changes and for the preview's histogram when the
// picture is clicked.
#pragma once

#include "widgets/hdrdockwidget.h"

#include <QLabel>

class QCheckBox;
class QPixmap;

// A label that reports a press of any mouse button.
class _QLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRHistogramDockWidget : public HDRDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    void SetPixmap(const QPixmap& pixmap);
    void GetInfoText(QString& text) override;

    QCheckBox* m_pLuminance = nullptr;
    QCheckBox* m_pRed = nullptr;
    QCheckBox* m_pGreen = nullptr;
    QCheckBox* m_pBlue = nullptr;
    QCheckBox* m_pCumulative = nullptr;
    _QLabel* m_pPicture = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};
