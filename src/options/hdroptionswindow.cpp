// The options dialog's frame: construction order, tab widget and button row,
// help per tab, showing and closing, and the operations other parts call.
#include "options/hdroptionswindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

HDROptionsWindow* g_pOptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme("properties", QIcon()));
    setWindowTitle(tr("Einstellungen"));
    auto* main = new QVBoxLayout();
    MainLayout()->addLayout(main);
    main->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // All five pages come first because the default, load and apply steps further down work on
    // their controls. The calculation and automatics pages never enter the tab widget, so the
    // destructor has to delete them.
    BuildProgramPage();
    BuildExportPage();
    BuildCalcPage();
    BuildFileformatPage();
    BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    main->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(m_pPropertiesProgram, tr("Programm"));
    m_pTabWidget->addTab(m_pPropertiesExport, tr("Export"));
    m_pTabWidget->addTab(m_pPropertiesFileformat, tr("Speicherformate"));
    m_pTabWidget->setObjectName("options_programm_tab");
    // Connected after the tabs are added: inserting the first tab already emits currentChanged,
    // which would replace the info text while the dialog is still being built.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    BuildButtonRow(main);

    g_pOptionsWindow = this;
    Services::SetOptionsWindow(this);
    // The source captures this window, so the destructor must take it back before the controls are
    // gone.
    COptions::getInstance()->SetProgramSettingsSource([this] { return Settings(); });
    PublishCalculationValues();
    // Order matters here: each page's defaults first, then the stored settings over them, then one
    // apply for the combined values. Without a settings file the bare defaults are applied once
    // beforehand.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    if (!QFileInfo::exists(SettingsFile()))
        applyClicked();
    FromSettings();
    applyClicked();
    m_pOKButton->setFocus(Qt::OtherFocusReason);
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // Nobody asks for the values of controls about to go.
    if (g_pOptionsWindow == this) {
        // Cleared only while it still names this window, so that destroying an older one does not
        // unhook its successor. The options object is fetched by pointer because it may already be
        // gone.
        g_pOptionsWindow = nullptr;
        if (COptions* options = COptions::getInstancePtr())
            options->SetProgramSettingsSource({});
    }
    if (Services::OptionsWindow() == this)
        Services::SetOptionsWindow(nullptr);
    delete[] m_pucColorCircleBuffer;
    m_pucColorCircleBuffer = nullptr;
    // The two hidden pages have no parent.
    delete m_pPropertiesCalc;
    delete m_pPropertiesAutomatics;
    if (COptions* options = COptions::getInstancePtr())
        options->WithdrawCalculationValues(this);
}

void HDROptionsWindow::BuildButtonRow(QVBoxLayout* main)
{
    auto* row = new QHBoxLayout();
    main->addLayout(row);
    // A button with an icon sits at the lower left of its cell; a text button gets no alignment.
    // The tip is passed as an untranslated key, because ToolTip does the translating.
    auto button = [this, row](const QString& text, const char* icon, const char* tip, QSize size) {
        auto* b = new QPushButton(icon ? QIcon::fromTheme(icon, QIcon()) : QIcon(), text, this);
        b->setFixedSize(size);
        b->setToolTip(ToolTip(tip));
        row->addWidget(b, 0, icon ? Qt::AlignLeft | Qt::AlignBottom : Qt::Alignment());
        return b;
    };
    m_pDefaultButton = button(QString(), "SetDefault", "Einstellungen auf Standardwerte zurücksetzen", QSize(34, 34));
    m_pOKButton = button(tr("OK"), nullptr, "Einstellungen Bestätigen", QSize(106, 34));
    m_pCancelButton = button(tr("Abbrechen"), nullptr, "Einstellungen Abbrechen", QSize(106, 34));
    m_pApplyButton = button(tr("Übernehmen"), nullptr, "Einstellungen Übernehmen", QSize(106, 34));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOKButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

QString HDROptionsWindow::ToolTip(const char* key) const
{
    return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>");
}

// The two parts are joined without a separator, so the folder text has to end with one.
QString HDROptionsWindow::SettingsFile() { return Platform::PerUserFolder() + QStringLiteral("options.ini"); }

void HDROptionsWindow::tabChanged(int index)
{
    // Each shown page has its own help.
    QString text;
    // The cases follow the addTab order in the constructor; moving or adding a tab means changing
    // both places. Other indexes, such as -1 for no current tab, leave the help as it is.
    switch (index) {
    case 0:
        text = tr("HDROptionsWindow Programm") + tr("HDROptionsWindow ToolTips") + tr("HDROptionsWindow Undo");
        break;
    case 1:
        text = tr("HDROptionsWindow Export");
        break;
    case 2:
        text = tr("HDROptionsWindow Fileformat");
        break;
    default:
        return;
    }
    Kit::IViewHost* views = Kit::ViewHost();
    if (views)
        views->UpdateInfoText(text);
    // With a view host the browser shows the dock's text read back after the update, so both show
    // the same; without one it gets the plain help text.
    if (InfoBrowser())
        InfoBrowser()->setHtml(views ? views->InfoDockHtml() : text);
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    m_bSettingsApplied = false;
    // Has to be read before the tab handling below overwrites the info text with this dialog's
    // help; done() puts it back.
    if (Kit::IViewHost* views = Kit::ViewHost())
        m_strSavedInfoText = views->InfoDockHtml();
    // setCurrentIndex emits currentChanged only on a real change, so when the first tab is already
    // current its help is set by a direct call.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(e);
}

void HDROptionsWindow::done(int r)
{
    // QDialog's accept and reject both end in done, so restoring the info text here covers
    // confirming as well as cancelling.
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->UpdateInfoText(m_strSavedInfoText);
    HDRInfoDialog::done(r);
}

void HDROptionsWindow::CloseControlled() { close(); }

QString HDROptionsWindow::GetPath(EPaths path) { return Settings().Path(path); }

QString HDROptionsWindow::GetExternal(EExternals external) const
{
    if (external < 0 || external >= eEXTERNAL_COUNT)
        return QString();
    return m_pExternalLineEdit[external]->text();
}

void HDROptionsWindow::SetExternalCheckboxByIndex(unsigned int n)
{
    // A negative index converted to unsigned becomes very large and is rejected here as well.
    if (n >= unsigned(eEXTERNAL_COUNT))
        return;
    // Sets every box rather than just box n, which leaves exactly one editor selected.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i)
        m_pExternalCheckBox[i]->setChecked(unsigned(i) == n);
    m_iExternalIndex = int(n);
}

void HDROptionsWindow::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    // Without the blockers the first slider's change would trigger the live reactions while the
    // other two still hold old weights. They stay in force until the method returns, so the
    // snapshot has to be stored by hand.
    const QSignalBlocker br(m_pLuminanceRSlider), bg(m_pLuminanceGSlider), bb(m_pLuminanceBSlider);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    // Must come before the engine call, which reads the snapshot and not the sliders.
    StoreLuminanceSnapshot();
    SetLuminanceRGBBySliderValues();
}

void HDROptionsWindow::SetLuminanceRGBBySliderValues()
{
    MP_UI_SetLuminanzConvRGB(m_afLuminance[0].load(), m_afLuminance[1].load(), m_afLuminance[2].load());
}

void HDROptionsWindow::StoreLuminanceSnapshot()
{
    // Reads widgets, so it belongs on the GUI thread; other threads use the atomics it fills.
    m_afLuminance[0].store(m_pLuminanceRSlider->GetValueF());
    m_afLuminance[1].store(m_pLuminanceGSlider->GetValueF());
    m_afLuminance[2].store(m_pLuminanceBSlider->GetValueF());
    PublishCalculationValues();
}

void HDROptionsWindow::PublishCalculationValues()
{
    // The window passes itself as the owner of the values; the destructor withdraws them under the
    // same pointer.
    COptions::getInstance()->PublishCalculationValues(this, m_afLuminance[0].load(), m_afLuminance[1].load(),
                                                      m_afLuminance[2].load(), m_bGammaViewSnapshot.load());
}

int HDROptionsWindow::JpegQualityOfFraction(float f)
{
    // Tested before the clamp, because std::clamp lets NaN through and converting that to int is
    // undefined. NaN or infinity therefore gives 10, a fraction of 0.5 gives 55, and -0.2 is
    // raised from -8 to 1.
    if (!std::isfinite(f))
        f = 0.0f;
    const float q = std::clamp(f * 90.0f + 10.0f, 1.0f, 100.0f);
    return int(q);
}

int HDROptionsWindow::UndoLimitOfIndex(int index) { return SProgramSettings::UndoLimitOfIndex(index); }

double HDROptionsWindow::VolumeTotalGB()
{
    QString path = QDir::cleanPath(Platform::PerUserFolder());
    // Climbs to the nearest existing folder, since the per-user folder may not have been made yet;
    // the root and an empty path end the climb.
    while (!QFileInfo(path).isDir() && path != QLatin1String("/") && !path.isEmpty())
        path = QFileInfo(path).path();
    double total = -1.0, free = -1.0;
    // The temporary byte array lives until the end of this statement, so the pointer is valid for
    // the whole call but must not be kept.
    MP_UI_GetDiskSpaceInformationInGB((path + "/").toLocal8Bit().constData(), &total, &free);
    return total;
}

int HDROptionsWindow::UndoLimit() const { return UndoLimitOfIndex(m_pUndoMaxAmount->currentIndex()); }
