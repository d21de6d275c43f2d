/*
 * Shows the EXIF texts of one exposure in collapsible sections, with a button that opens the
 * master exposure's position on a map. UpdateExif copies titles and texts and shows or hides the
 * sections; resizeContent then derives the heights from the number of table rows, and runs again
 * when a section signals a collapse or the dock is shown. The button asks m_MasterSource, whose
 * exposure need not be the one displayed.
 */
#include "views/hdrexifdockwidget.h"

#include "model/cexposure.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrdialogs.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kRowHeight = 17;
constexpr int kOpenExtra = 67;
constexpr int kCollapsedHeight = 50;
constexpr int kSectionWidth = 580;
constexpr int kDockedWidth = 312;
} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(kDockedWidth, kDockedWidth);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ContentLayout()->setContentsMargins(1, 1, 1, 1);
    ContentLayout()->setSpacing(1);
    ContentLayout()->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 0; k < kSections; ++k) {
        auto* section = new HDRCollapsible(ContentWidget());
        section->setStyleSheet("padding-top: 0px;");
        auto* browser = new _QTextBrowser(section);
        browser->setStyleSheet("padding-top: 6px;");
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        section->AddWidget(browser, true, true);
        ContentLayout()->addWidget(section);
        connect(section, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
        m_pSections[k] = section;
        m_pBrowsers[k] = browser;
    }

    auto* gap = new QLabel(ContentWidget());
    gap->setFixedHeight(10);
    ContentLayout()->addWidget(gap);

    m_pGPSButton = new QPushButton(tr("GPS auf Google Maps öffnen"), ContentWidget());
    m_pGPSButton->setFixedHeight(30);
    m_pGPSButton->setToolTip("<H3><p>" + tr("tooltip GPS auf Google Maps öffnen") + "</p></H3><p></p>");
    ContentLayout()->addWidget(m_pGPSButton);
    connect(m_pGPSButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);

    ShowDefaultCategories();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int k = 0; k < kSections; ++k) {
        // Without the blocker, a collapse signal from here would run resizeContent while the
        // previous exposure's texts are still stored.
        const QSignalBlocker block(m_pSections[k]);
        m_pSections[k]->Collapse(k < 2);
    }
    m_bHasExif = false;
    m_mapTitle.clear();
    m_mapText.clear();
    m_sShownFile.clear();
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    if (!exposure) {
        setWindowTitle(m_sTitle);
        ShowDefaultCategories();
        return;
    }
    setWindowTitle(m_sTitle + ": " + exposure->m_strFileName);
    m_sShownFile = exposure->m_strFilePath;
    exposure->GetExif();
    m_mapTitle = exposure->m_mapExifTitle;
    m_mapText = exposure->m_mapExifText;
    m_bHasExif = true;
    for (int k = 0; k < kSections; ++k) {
        // Map keys start at 1 and sections at 0, so section 0 shows key 1. A missing key hides its
        // section, which keeps its old text.
        const unsigned int model = unsigned(k + 1);
        const bool present = m_mapTitle.contains(model);
        if (present) {
            m_pSections[k]->SetHeader(m_mapTitle.value(model));
            m_pBrowsers[k]->setHtml(m_mapText.value(model));
        }
        m_pSections[k]->setVisible(present);
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasExif)
        return;
    int sum = 0;
    for (int k = 0; k < kSections; ++k) {
        HDRCollapsible* section = m_pSections[k];
        // isHidden() is true only for a section that was hidden itself. isVisible() would also be
        // false while the dock is not yet shown, and every section would be skipped.
        if (section->isHidden())
            continue;
        // Counts only row tags written without attributes. Ten rows give an open section 10 × 17 +
        // 67 = 237 pixels; a closed one takes 50.
        const int rows = int(m_mapText.value(unsigned(k + 1)).count(QLatin1String("<tr>"), Qt::CaseInsensitive));
        section->setFixedHeight(section->IsOpened() ? rows * kRowHeight + kOpenExtra : kCollapsedHeight);
        section->setFixedWidth(kSectionWidth);
        sum += section->height();
    }
    ContentWidget()->setFixedWidth(m_pSections[0]->width() + 20);
    // The sum covers only the sections, so the extra 50 has to hold the 10-pixel gap and the
    // 30-pixel button below them.
    ContentWidget()->setFixedHeight(sum + 50);
    setMaximumWidth(ContentWidget()->width() + 20);
}

QUrl HDRExifDockwidget::MapUrl(const QString& latitude, const QString& longitude)
{
    // The strings go in unchanged, latitude first, after the zoom level 17.
    return QUrl(QStringLiteral("https://www.openstreetmap.org/#map=17/") + latitude + '/' + longitude);
}

void HDRExifDockwidget::gpsButtonClicked()
{
    // Asked again on each click, since the master may have changed after showEvent decided whether
    // the button is visible.
    CExposure* master = m_MasterSource ? m_MasterSource() : nullptr;
    if (!master || master->GetGPSNSvalue().isEmpty())
        return;
    QDesktopServices::openUrl(MapUrl(master->GetGPSNSvalue(), master->GetGPSWEvalue()));
}

void HDRExifDockwidget::GetInfoText(QString&) {}

void HDRExifDockwidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    QDockWidget::closeEvent(e);
}

void HDRExifDockwidget::showEvent(QShowEvent* e)
{
    CExposure* master = m_MasterSource ? m_MasterSource() : nullptr;
    m_pGPSButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    QDockWidget::showEvent(e);
    // Has to run before the widths are set below: with EXIF data it changes the maximum width,
    // which would undo the fixed 312 of the docked state.
    resizeContent();
    if (!isVisible())
        return;
    if (!isFloating()) {
        setFixedWidth(kDockedWidth);
    } else {
        // An earlier docked showing fixed both minimum and maximum at 312, so the maximum must be
        // raised again here, even when resizeContent returned early for lack of EXIF data.
        setMinimumWidth(kDockedWidth);
        setMaximumWidth(ContentWidget()->width() + 20);
    }
}
