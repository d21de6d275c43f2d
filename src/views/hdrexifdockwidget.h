// The EXIF dock: one collapsible section per metadata model of an exposure, and
// a button that opens the master exposure's GPS position on a web map.
//
// The dock keeps its own copy of the header and table texts it shows: the
// exposure they came from is destroyed by a new project while the dock may
// still be resized or repainted.
#pragma once

#include "widgets/hdrdockwidget.h"

#include <QMap>
#include <QUrl>
#include <array>
#include <functional>

class CExposure;
class HDRCollapsible;
class QPushButton;
class QTextBrowser;

class HDRExifDockwidget : public HDRDockWidget {
    Q_OBJECT
public:
    static constexpr int kSections = 8;

    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Shows the exposure's metadata; null shows the default sections without data.
    void UpdateExif(CExposure* exposure);
    // Opens sections 0 and 1, collapses the others and forgets the shown data.
    void ShowDefaultCategories();
    // The current master exposure, null without a document; it decides the GPS button.
    void SetMasterSource(std::function<CExposure*()> source) { m_MasterSource = std::move(source); }
    // The web-map address for a decimal latitude and longitude.
    static QUrl MapUrl(const QString& latitude, const QString& longitude);
    void GetInfoText(QString& text) override;

    std::array<HDRCollapsible*, kSections> m_pSections{};
    std::array<QTextBrowser*, kSections> m_pBrowsers{};
    QPushButton* m_pGPSButton = nullptr;
    // The file path of the exposure shown last; empty when none is shown.
    QString m_sShownFile;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_bHasExif = false;
    QMap<unsigned int, QString> m_mapTitle;
    QMap<unsigned int, QString> m_mapText;
    std::function<CExposure*()> m_MasterSource;
};
