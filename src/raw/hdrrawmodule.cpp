/*
 * Builds the RAW dialog's panels, connects them to one another and keeps them in step with one
 * settings record, m_CurrentData. Change signals from the panels end in Update(), which refreshes
 * the panels and passes each picture view a flag telling whether its pictures are affected. Show()
 * runs one session: it needs a series, initialises the panels, blocks until the dialog ends and
 * gives the values to the host only after acceptance. Panels reach the shared state through the
 * host interface implemented here, and can hold it while later panels are still unbuilt, hence the
 * null checks in several getters.
 */
#include "raw/hdrrawmodule.h"

#include "app/ShortcutHelper.h"
#include "model/exposureseries.h"
#include "raw/rawmodulecontrols.h"
#include "raw/rawmoduleexposure.h"
#include "raw/rawmodulehistogramm.h"
#include "raw/rawmodulehost.h"
#include "raw/rawmoduleimage.h"
#include "raw/rawmoduleoptions.h"
#include "raw/rawmoduleprofilecontrols.h"
#include "raw/rawmoduleselector.h"
#include "raw/rawmodulevalues.h"
#include "widgets/GUI_Painting.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// QRect::right() is left + width - 1, so the + 1 restores the full width; the same holds for the
// height. A 1366 x 768 screen gives 1229.4 and 691.2, truncated to 1229 x 691. A default QRect has
// right -1 and left 0 and gives 0 x 0, and the clamp keeps an inverted rectangle from yielding a
// negative size.
QSize CRawModule::DialogSize(const QRect& screenGeometry)
{
    const int w = int(float(screenGeometry.right() - screenGeometry.left() + 1) * 0.9f);
    const int h = int(float(screenGeometry.bottom() - screenGeometry.top() + 1) * 0.9f);
    return QSize(std::max(w, 0), std::max(h, 0));
}

CRawModule::CRawModule(QWidget* parent) : GUI::CDialog(parent)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = DialogSize(screen ? screen->geometry() : QRect());
    m_iWidth = size.width();
    m_iHeight = size.height();

    setWindowTitle(tr("Raw Adjust Window"));
    // This replaces the whole set of flags: with CustomizeWindowHint the title bar carries just
    // what is listed, a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowOpacity(1.0);

    auto* page = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    page->addLayout(row);
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    row->addLayout(left);
    row->addLayout(middle);
    row->addLayout(right);

    // The second argument passes this dialog as the panels' host interface. It is still under
    // construction here, so a panel's constructor may use only what has been set up by then.
    m_pExposureSeries = new CRawModuleExposureSeries(this, *this);
    left->addWidget(m_pExposureSeries);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigThumbnailUpdate, this, &CRawModule::OnUpdate);
    m_pProfileControls = new CRawModuleProfileControls(this, *this);
    middle->addWidget(m_pProfileControls);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    m_pImage = new CRawModuleImage(this, *this);
    middle->addWidget(m_pImage);
    connect(m_pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    // Built before the selector and the controls panel, which build their buttons from the available values.
    m_pValueContainer = new CRawModuleValueContainer(this);
    // Takes the image view by reference, so the view has to exist first, although it sits in
    // another column.
    m_pOptions = new CRawModuleOptions(this, *m_pImage);
    right->addWidget(m_pOptions);
    connect(m_pOptions, &CRawModuleOptions::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    m_pTopControls = new CRawModuleTopControls(this);
    right->addWidget(m_pTopControls);
    connect(m_pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);
    m_pSelector = new CRawModuleSelector(this, *this);
    right->addWidget(m_pSelector);
    m_pControls = new CRawModuleControls(this, *this);
    right->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    // The pipette works in both directions: the controls panel switches it on in the view, and the
    // view returns the picked colour and its pipette state to the panel.
    connect(m_pControls, &CRawModuleControls::SigPipette, m_pImage, &CRawModuleImage::OnPipette);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPipette, m_pControls, &CRawModuleControls::OnPipette);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    auto* buttons = new QHBoxLayout();
    GUI::AdjustLayout(buttons);
    page->addLayout(buttons);
    CreatePageControls(buttons);
}

void CRawModule::CreatePageControls(QHBoxLayout* row)
{
    struct SButton {
        // A reference to the member pointer, so the loop below stores each new button directly in
        // the dialog's own field.
        QPushButton*& button;
        QString text;
        int width;
        // QT_TR_NOOP only marks the text for the translation tools; the lookup happens in the loop
        // through tr().
        const char* tooltip;
        int stretch;
        void (CRawModule::*slot)();
    };
    const SButton table[] = {
        {m_pDefaultsButton, tr("Unbearbeitet"), 212, QT_TR_NOOP("tooltip Raw Adjust Window Reset To Defaults"), 0,
         &CRawModule::OnResetToDefaults},
        {m_pApplyButton, tr("Anwenden"), 212, QT_TR_NOOP("tooltip Raw Adjust Window Anwenden"), 1,
         &CRawModule::OnFinish},
        {m_pCloseButton, tr("Schließen"), 106, QT_TR_NOOP("tooltip Raw Adjust Window Schließen"), 0,
         &CRawModule::OnClose},
    };
    for (const SButton& b : table) {
        b.button = new QPushButton(b.text, this);
        b.button->setFixedSize(b.width, 34);
        b.button->setToolTip(RawModule::RichToolTip(tr(b.tooltip)));
        // Only the first row's address equals the table's start, so the defaults button goes left
        // and the others right. The stretch of 1 gives the apply button's cell the spare width,
        // which puts that button next to the close button.
        row->addWidget(b.button, b.stretch, &b == table ? Qt::AlignLeft : Qt::AlignRight);
        connect(b.button, &QPushButton::clicked, this, b.slot);
    }
}

CRawModule::~CRawModule()
{
    // The views go first: a thumbnail or the preview may still wait for its calculation.
    delete m_pImage;
    // Deleting a child also takes it off its parent's list, so Qt does not delete it again later.
    // Both views have to go inside this body, because m_CalcSlot and m_CurrentData are destroyed
    // before the base class deletes the remaining children.
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    // Gives back the override cursor if the lock is still held; it belongs to the application and
    // would outlive the dialog.
    EnableControls();
}

const SRawModuleData& CRawModule::DefaultData() const
{
    // Static, so the returned reference stays valid; it serves callers that ask before the
    // controls panel is built.
    static const SRawModuleData empty;
    return m_pControls ? m_pControls->m_DefaultData : empty;
}

void CRawModule::Show()
{
    CExposureSeries* series = CurrentSeries();
    if (!series || series->m_vecExposures.isEmpty())
        return;
    // Runs before the counts are logged and before the panels' Init() calls, so both see the
    // active values for this series.
    m_pValueContainer->SetValuesActive();
    const CRawModuleValueContainer& v = *m_pValueContainer;
    const auto line = [](const char* what, int n, int of) {
        RawModule::Log(QStringLiteral("CRawModule::Show() -> %1: %2/%3").arg(QLatin1String(what)).arg(n).arg(of));
    };
    line("Available float-values", v.sDBG_GetNumberOfAvailableFloatValues(), SRawModuleData::eVALUE_FLOAT_COUNT);
    line("Available bool-values", v.sDBG_GetNumberOfAvailableBoolValues(), SRawModuleData::eVALUE_BOOL_COUNT);
    line("Available groups", v.sDBG_GetNumberOfAvailableGroups(), 10);
    line("Active float-values", v.DBG_GetNumberOfActiveFloatValues(), v.sDBG_GetNumberOfAvailableFloatValues());
    line("Active bool-values", v.DBG_GetNumberOfActiveBoolValues(), v.sDBG_GetNumberOfAvailableBoolValues());
    line("Active groups", v.DBG_GetNumberOfActiveGroups(), v.sDBG_GetNumberOfAvailableGroups());

    m_pOptions->Init();
    m_pControls->Init();
    m_pSelector->Init();
    m_pImage->Init();
    m_pExposureSeries->Init();
    m_pTopControls->Init();
    // Last: it reads the controls panel's defaults and the series' profile name.
    m_pProfileControls->Init();

    // Blocks until the dialog ends, so everything below works on the settings as the user left
    // them.
    const int answer = GUI::CDialog::Show();
    // A program's close the locked dialog refused leaves the kit's mark set; the
    // user's later "Anwenden" still ends the loop accepted and is applied.
    if (answer == eACCEPTED || result() == QDialog::Accepted) {
        // A rejected dialog skips this, and the host keeps the values it had.
        const MP_RAWADJUST_DATA block = m_CurrentData.Block();
        if (RawModule::Host())
            RawModule::Host()->UpdateRAWAdjust(block);
    }
    // These calls run however the dialog ended, as the counterpart of the two views' Init() above.
    m_pImage->Exit();
    m_pExposureSeries->Exit();
}

void CRawModule::Update(quint32 uiFlags)
{
    // The buttons, the options and the selector are refreshed whatever the flags say. The controls
    // panel, the view and the strip are called each time too, but learn from a bool whether their
    // part was asked for.
    UpdateControls();
    m_pOptions->Update();
    m_pControls->Update((uiFlags & RawModule::eUPDATE_CONTROLS) != 0);
    // The view first, so of several pending calculations the preview starts first.
    m_pImage->Update((uiFlags & RawModule::eUPDATE_IMAGE) != 0, unsigned(SelectedExposure()), m_CurrentData);
    m_pExposureSeries->Update((uiFlags & RawModule::eUPDATE_THUMBNAILS) != 0, m_CurrentData);
    m_pSelector->Update();
}

void CRawModule::UpdateControls()
{
    m_pProfileControls->UpdateControls();
    // Judged against the defaults and not against the values at opening, so returning every
    // setting to its default by hand disables both buttons again.
    const bool changed = !m_CurrentData.AreSettingsEqual(DefaultData());
    m_pDefaultsButton->setEnabled(changed);
    m_pApplyButton->setEnabled(changed);
}

void CRawModule::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // The category is state of the shared helper, so the caller's is put back for the shortcuts it
    // registers afterwards.
    const QString previous = helper->Category();
    helper->SetCategory(QStringLiteral("RawModule"));
    m_pImage->CreateShortcuts(helper);
    helper->SetCategory(previous);
}

CExposureSeries* CRawModule::CurrentSeries() const
{
    // Without a host there is no series, and Show() then returns before touching a panel.
    const RawModule::IHost* host = RawModule::Host();
    return host ? host->CurrentSeries() : nullptr;
}

QString CRawModule::CurrentProfileName() const
{
    const RawModule::IHost* host = RawModule::Host();
    return host ? host->CurrentProfileName() : QString();
}

bool CRawModule::IsGroupModified(int iGroup) const
{
    return m_pControls && m_pControls->IsGroupModified(iGroup);
}

RawModule::SGrid CRawModule::Grid() const
{
    // Before the controls panel exists, the caller gets a default-constructed grid.
    if (!m_pControls)
        return {};
    return {m_pControls->IsGridEnabled(), m_pControls->GridSize(), m_pControls->GridOpacity()};
}

// Unlike Grid(), this has no null check: the strip, the profile row and the view are built before
// m_pOptions and must not ask from their constructors. The same goes for SmoothTransform().
bool CRawModule::PreviewMode() const
{
    return m_pOptions->m_bPreviewMode;
}

bool CRawModule::SmoothTransform() const
{
    return m_pOptions->m_bSmoothTransform;
}

// Update() converts this to unsigned, so the -1 for no selection reaches the image view as the
// largest unsigned value.
int CRawModule::SelectedExposure() const
{
    return m_pExposureSeries->GetSelectedExposureSourceIdx();
}

CRawModuleHistogramm* CRawModule::Histogramm() const
{
    return m_pTopControls->m_pHistogramm;
}

// Passes the picture on to the top controls, so a panel that knows only the host interface can
// still reach the histogram.
void CRawModule::UpdateHistogramm(const SRawModuleImageParam& param)
{
    m_pTopControls->UpdateHistogramm(param);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    // The record is replaced first, so the panel calls and the Update() below work with the new
    // profile's settings.
    m_CurrentData = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    // Without bUpdateImages only the controls are brought up to date, and the view and the strip
    // are told that their pictures are not affected.
    Update(bUpdateImages ? RawModule::eUPDATE_ALL : RawModule::eUPDATE_CONTROLS);
}

void CRawModule::OnResetToDefaults()
{
    const RawModule::SQuestion question{tr("Einstellungen zurücksetzen"),
                                        tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"),
                                        tr("Ja"), tr("Nein")};
    if (!RawModule::Confirm(this, question,
                            QStringLiteral("CRawModule::OnResetToDefaults() -> Security query suppressed.")))
        return;
    // A plain assignment would also overwrite the profile's name and hash.
    m_CurrentData.CopySettings(DefaultData());
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(true);
    // Any value may have changed, so the preview and the thumbnails are refreshed along with the
    // controls.
    Update(RawModule::eUPDATE_ALL);
}

void CRawModule::accept()
{
    // Asked while the dialog is still open, because QDialog::accept() ends the modal loop and lets
    // Show() go on to read the settings.
    m_pProfileControls->SaveProfileQuestion();
    QDialog::accept();
}

void CRawModule::reject()
{
    // The title bar's close button arrives here as a close event, which the lock's event filter
    // does not swallow. Returning early keeps the dialog open under a running calculation and also
    // holds back the question about the profile.
    if (m_bControlsDisabled)
        return;
    m_pProfileControls->SaveProfileQuestion();
    QDialog::reject();
}

void CRawModule::showEvent(QShowEvent* event)
{
    m_pProfileControls->OnSetAutoProfile();
    // Focus goes to the dialog itself, so no single control starts out receiving the keys.
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}
