// The EXIF dock: shows the file name of the exposure it was given and reports
// its closing.
#pragma once

#include <QDockWidget>

class CExposure;

class HDRExifDockwidget : public QDockWidget {
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    // Shows the exposure's data (its file name); null shows nothing.
    void UpdateExif(CExposure* exposure);
    CExposure* m_pShownExposure = nullptr;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};
