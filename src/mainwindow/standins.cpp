// Stand-ins for the main window's docks and tool windows whose subsystems are
// not built yet (see standins.h). Only what the main window relies on is here.
#include "mainwindow/standins.h"

#include "app/ShortcutHelper.h"
#include "widgets/kithost.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

HDROptionsWindow* g_pOptionsWindow = nullptr;
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

HDRStandInDialog::HDRStandInDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
}

// ---- Options dialog --------------------------------------------------------
HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRStandInDialog(tr("Einstellungen..."), parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), this);
    m_pToolTipsCheckBox->setChecked(true);
    layout->addWidget(m_pToolTipsCheckBox);
    m_strEditorNames[0] = tr("Bildbearbeiter");
    m_strEditorNames[1] = tr("Bildbearbeiter CS6");
    m_strEditorNames[2] = tr("Bildbearbeiter LR4");
    m_strEditorNames[3] = tr("Bildbearbeiter ELE11");
    g_pOptionsWindow = this;
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    m_bApplied = false;
    QDialog::showEvent(e);
}

// ---- Docks -----------------------------------------------------------------
HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::GetInfoText(QString& text) { text = tr("Belichtungsreihe"); }
void HDRExposureDockWidget::ClearAllSelectedStates(CExposureSeries*) {}
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries*, bool) {}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDROperatorDockWidget = this;
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDR Algorithmen"); }

void HDROperatorDockWidget::GetParameterValues(float* values) const
{
    for (int i = 0; i < 11 * 256; ++i)
        values[i] = 0.0f;
}

void HDROperatorDockWidget::SetDynamicStylesheets() {}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    ContentWidget()->setStyleSheet(Kit::ReplaceStyleSheetCodes("QWidget { background-color: #STYLE_BACKGROUND; }"));
}

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QLabel(this));
}

void HDRExifDockwidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    m_pPicture = new QLabel(content);
    m_pPicture->setFixedSize(256, 160);
    layout->addWidget(m_pPicture);
    m_pLuminance = new QCheckBox(tr("Luminanz"), content);
    m_pLuminance->setChecked(true);
    m_pRed = new QCheckBox("R", content);
    m_pGreen = new QCheckBox("G", content);
    m_pBlue = new QCheckBox("B", content);
    m_pCumulative = new QCheckBox(tr("kumulativ"), content);
    for (QCheckBox* box : {m_pLuminance, m_pRed, m_pGreen, m_pBlue, m_pCumulative}) {
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
    }
    setWidget(content);
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPresetsDockWidget = this;
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text) { text = tr("Voreinstellungen"); }

void HDRPresetsDockWidget::CreateAllPreviews(bool) { m_Timer.start(20); }

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setOpenExternalLinks(true);
    setWidget(m_pBrowser);
}

void HDRInfoDockWidget::EnableFixedSize(bool fixed)
{
    m_bFixedSize = fixed;
    if (fixed) {
        setFixedSize(size());
    } else {
        setMinimumSize(1, 1);
        setMaximumSize(16777215, 16777215);
    }
}

void HDRInfoDockWidget::UpdateText(const QString& text)
{
    m_strText = text;
    m_pBrowser->setHtml(text);
}

QString HDRInfoDockWidget::Html() const { return m_pBrowser->toHtml(); }

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}

// ---- Windows -----------------------------------------------------------------
HDRWelcomeWindow::HDRWelcomeWindow(const QString& text, const QString&, bool, QWidget* parent)
    : HDRStandInDialog(QString(), parent), m_strText(text)
{
}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    if (helper == nullptr)
        return;
    m_iShortcutCount = 0;
    for (const auto* category : helper->Categories())
        for (const auto* key : category->keys)
            m_iShortcutCount += key->sequences.size();
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : HDRStandInDialog(tr("RAW-Entwicklung noctaro..."), parent)
{
    g_pRAWDevelopment = this;
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

void HDRStyleSelectWindow::SetData(int colour, bool rounded)
{
    m_iColor = m_iWorkColor = colour;
    m_bRounded = m_bWorkRounded = rounded;
}

void HDRStyleSelectWindow::confirmClicked()
{
    m_iColor = m_iWorkColor;
    m_bRounded = m_bWorkRounded;
    accept();
}

void HDRStandInShortcutDialog::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper != nullptr)
        m_strShortcutCategory = helper->Category();
}

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(tr("Compare Window"), parent, flags)
{
    setWidget(new QLabel(this));
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QLabel(this));
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

