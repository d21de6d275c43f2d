// Stand-ins for the main window's docks and tool windows whose subsystems are
// not built yet (see standins.h). Only what the main window relies on is here.
#include "mainwindow/standins.h"

#include "app/ShortcutHelper.h"
#include "model/cexposure.h"
#include "model/rawdevelopmentoptions.h"
#include "pipeline/postprocessing.h"
#include "tools/cropcaption.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCloseEvent>
#include <QIcon>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

// Supplies reduced docks, dialogs and tool windows that keep the state and send the signals their
// callers work with. Four global pointers lead to the latest options window, operator dock,
// presets dock and RAW window; constructors set them and destructors clear them. A click on a
// preset tile travels through the presets dock to updatePostProcessing, and the same signal
// requests thumbnails, partly paced by a timer. HDRPresetTimerStopHelper stops that timer when its
// first instance appears and starts it when the last one goes. The RAW window reads and writes the
// shared options of Model::RawDevelopmentOptions.
HDROptionsWindow* g_pOptionsWindow = nullptr;
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;
HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;
HDRRAWDevelopmentWindow* g_pRAWDevelopment = nullptr;

HDRStandInDialog::HDRStandInDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    // Blocks the parent window while the dialog is open, but leaves unrelated windows usable.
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
    // A second window may have taken over the pointer since; clearing it unconditionally would
    // lose that newer one.
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
}

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    // Cleared before the dialog appears, so a result from an earlier showing is not taken for a
    // new one.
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

// Records the arguments of the latest call and counts the calls; nothing is drawn. The series is
// only pointed to, not owned.
void HDRExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool refreshOnly)
{
    m_pShownSeries = series;
    m_bLastRefreshOnly = refreshOnly;
    ++m_iDisplayUpdates;
}

void HDRExposureDockWidget::ClickThumbnail(CExposure* exposure, bool weightmap)
{
    // Stored before the signal goes out, so a connected slot already finds the new exposure here.
    m_pHighlighted = exposure;
    if (weightmap)
        emit displayExposureWeightmap(exposure);
    else
        emit displayExposureColour(exposure);
}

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

// Copies the whole parameter array, so the caller's buffer must hold at least as many floats as
// m_fParameters.
void HDROperatorDockWidget::GetParameterValues(float* values) const
{
    std::copy(std::begin(m_fParameters), std::end(m_fParameters), values);
}

// The counter rises on every call, but without a RAW window the sharpness keeps its former value.
void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    ++m_iDeGhostCopies;
    if (g_pRAWDevelopment != nullptr)
        m_fDeGhostSharpness = g_pRAWDevelopment->m_pDeGhostSlider->GetValueF();
}

void HDROperatorDockWidget::SetDynamicStylesheets() {}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    // The sheet holds the text as it was replaced at this moment, so a later change of style shows
    // only after another call.
    ContentWidget()->setStyleSheet(Kit::ReplaceStyleSheetCodes("QWidget { background-color: #STYLE_BACKGROUND; }"));
}

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setWidget(new QLabel(this));
}

void HDRExifDockwidget::UpdateExif(CExposure* exposure)
{
    m_pShownExposure = exposure;
    // The cast relies on the constructor having set a QLabel as content; with another widget type
    // there it would be undefined behaviour. A null exposure empties the label.
    static_cast<QLabel*>(widget())->setText(exposure != nullptr ? exposure->m_strFileName : QString());
}

// Qt handles the event before the signal is sent. Hiding the dock with setVisible(false) sends no
// close event, so listeners hear of a real close and not of every hiding.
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
    // The luminance tick is set before this loop connects the boxes, so building the dock does not
    // set off updateHistogram.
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

HDRPresetGroupBox::HDRPresetGroupBox(CPostProcessing* preset, bool editable, QWidget* parent)
    : QGroupBox(preset ? preset->GetDisplayNameWithCategory() : QString(), parent), m_pPostProcessing(preset)
{
    auto* layout = new QHBoxLayout(this);
    m_pLabel = new QLabel(this);
    m_pLabel->setFixedSize(230, 160);
    layout->addWidget(m_pLabel);
    auto* buttons = new QVBoxLayout();
    layout->addLayout(buttons);
    m_pResetButton = new QPushButton(this);
    m_pResetButton->setEnabled(false);
    buttons->addWidget(m_pResetButton);
    // Only editable tiles get a save button, so code that uses m_pSaveButton has to allow for
    // tiles without one.
    if (editable) {
        m_pSaveButton = new QPushButton(this);
        m_pSaveButton->setEnabled(false);
        buttons->addWidget(m_pSaveButton);
    }
}

// The tile owns its preset. A preset must therefore not be given to two tiles or deleted
// elsewhere; a tile made with null is fine, since deleting null does nothing.
HDRPresetGroupBox::~HDRPresetGroupBox() { delete m_pPostProcessing; }

// CreatePixmap receives nothing from this tile, so the picture depends on when the call is made. A
// null pixmap leaves the previous picture in place, though the counter still rises.
void HDRPresetGroupBox::UpdateLabelPixmap()
{
    ++m_iLabelUpdates;
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

// The signal comes first because the presets dock answers it by clearing every highlight. Set
// afterwards, the highlight remains on this tile alone; the reverse order would leave none.
void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
    SetLabelHighlight(true);
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // String connections: the main window's slots are not visible from here.
    if (parent && parent->metaObject()->indexOfSlot("updatePostProcessing(CPostProcessing*,HDRPresetGroupBox*)") >= 0) {
        // These run only when the parent has the slot, so the dock can also be built under a plain
        // widget. indexOfSlot needs the normalised signature without blanks, while connect
        // normalises the text itself.
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*)));
        connect(this, SIGNAL(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)), parent,
                SLOT(updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool)));
    }
    // Connected but not started: thumbnails begin with CreateAllPreviews or when the last
    // HDRPresetTimerStopHelper goes.
    connect(&m_Timer, &QTimer::timeout, this, &HDRPresetsDockWidget::createOnePreview);
    g_pHDRPresetsDockWidget = this;
    // A library always holds a system preset; until the preset files come, it is the
    // empty chain the user builds in the post-processing dock.
    AddPresetGroupBox(new CPostProcessing(), false);
}

// Deleting a tile deletes its preset too, so pointers to either are dead afterwards. The list is
// cleared at once because it would otherwise keep dangling pointers.
void HDRPresetsDockWidget::ClearPresetGroupBoxes()
{
    qDeleteAll(m_lstPresetGroupBoxes);
    m_lstPresetGroupBoxes.clear();
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text) { text = tr("Voreinstellungen"); }

// The new tile takes over the preset. Its place in the list counts: thumbnails are made in that
// order, and the first tile is the fallback selection.
HDRPresetGroupBox* HDRPresetsDockWidget::AddPresetGroupBox(CPostProcessing* preset, bool editable)
{
    auto* tile = new HDRPresetGroupBox(preset, editable, ContentWidget());
    ContentLayout()->addWidget(tile);
    ContentWidget()->adjustSize(); // the scroll area keeps the size its content had
    m_lstPresetGroupBoxes.append(tile);
    // In this order: the main window applies the preset, then every highlight goes.
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::labelClicked);
    connect(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked), this,
            &HDRPresetsDockWidget::resetLabelHighlights);
    return tile;
}

// Returns the first highlighted tile in list order, or null when there is none.
HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

void HDRPresetsDockWidget::labelClicked(HDRPresetGroupBox* tile)
{
    if (tile)
        emit updatePostProcessing(tile->PostProcessing(), tile);
}

// Selects a tile from code. Old highlights go before the preset is applied and the new one is set
// afterwards, so slots of the signal see no tile highlighted. A null tile just clears the
// selection.
void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    resetLabelHighlights();
    labelClicked(tile);
    if (tile)
        tile->SetLabelHighlight(true);
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void HDRPresetsDockWidget::resetLabelHighlights()
{
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

// Requests thumbnails and then applies the selected preset. With tiles A, B, C and C highlighted,
// selectedFirst true requests C's thumbnail, applies C and leaves A and B to the timer. With
// false, all three thumbnails are requested at once, C is applied and the timer is not started.
void HDRPresetsDockWidget::CreateAllPreviews(bool selectedFirst)
{
    StopAllPreviews();
    if (m_lstPresetGroupBoxes.isEmpty())
        return;
    bool any = false;
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        // A tile marked as calculated is highlighted again, so it can become the selection even if
        // its highlight had been cleared.
        if (tile->m_bCalculated)
            tile->SetLabelHighlight(true);
        any = any || tile->IsLabelHighlighted();
    }
    // Ensures that a non-empty list always has a selection.
    if (!any)
        m_lstPresetGroupBoxes.first()->SetLabelHighlight(true);
    // The loop does not stop at the first hit, so with A and C both highlighted C is chosen.
    HDRPresetGroupBox* selected = m_lstPresetGroupBoxes.first();
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        tile->m_bPreviewMade = false;
        if (tile->IsLabelHighlighted())
            selected = tile;
    }
    if (!selectedFirst) {
        for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            tile->m_bPreviewMade = true;
        }
    } else {
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
        selected->m_bPreviewMade = true;
    }
    // Comes after the thumbnail requests, so the selected preset is the last one handed out and
    // not whichever thumbnail was made last.
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (selectedFirst)
        m_Timer.start(20);
}

// Makes one thumbnail per timer shot and returns to the event loop in between, which keeps the
// window responsive. Tiles skipped while the dock is hidden keep m_bPreviewMade false and are
// picked up once the timer is started again.
void HDRPresetsDockWidget::createOnePreview()
{
    // Nothing to draw (hidden, or every thumbnail made): the timer rests until restarted.
    m_Timer.stop();
    if (!isVisible())
        return;
    for (HDRPresetGroupBox* tile : m_lstPresetGroupBoxes) {
        if (!tile->m_bPreviewMade) {
            // Marked before the signal, so that a slot which lets events run cannot get the same
            // tile a second time.
            tile->m_bPreviewMade = true;
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            // Restarted after the signal, so the 20 ms count from the end of the slot's work. The
            // return then leaves the loop without touching the list again, which the slot may have
            // changed.
            m_Timer.start(20);
            return;
        }
    }
}

// One count for all instances. It is a plain integer and guards a QTimer, so the helpers belong on
// the dock's own thread.
unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

// Helpers may be nested: the outer one takes the count from 0 to 1 and stops the timer, an inner
// one only makes it 2. On the way out 2 to 1 does nothing, and 1 to 0 starts the timer.
HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt != 0)
        --m_uiRefCnt;
    // Started even if it was not running before; when every thumbnail is made, createOnePreview
    // lets it rest again after one shot.
    if (m_uiRefCnt == 0 && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->m_Timer.start(20);
}

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setOpenExternalLinks(true);
    setWidget(m_pBrowser);
}

// Freezes the dock at the size it has now, so a wanted size must be set beforehand; while fixed,
// resize has no effect. 16777215 is Qt's largest widget size and lifts the upper limit again.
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
    // The text is kept exactly as given, whereas Html() returns the browser's own rendering of it,
    // so the two strings differ even for the same content.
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
    // Reset so that repeated calls do not add up. Key sequences are counted, not keys: one key
    // with two sequences and another with one give 3. A null helper leaves the former count.
    m_iShortcutCount = 0;
    for (const auto* category : helper->Categories())
        for (const auto* key : category->keys)
            m_iShortcutCount += key->sequences.size();
}

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent)
    : HDRStandInDialog(tr("RAW-Entwicklung noctaro..."), parent)
{
    const Model::SRawDevelopmentOptions& o = Model::RawDevelopmentOptions();
    auto* layout = new QVBoxLayout(this);
    auto group = [this, layout](const QString& title, bool on) {
        auto* box = new QGroupBox(title, this);
        box->setCheckable(true);
        // The tick is set before the connection is made. StoreOptions reads every option box, and
        // a signal during construction would reach it while some of them do not exist yet. The
        // option lambda keeps the same order.
        box->setChecked(on);
        // Constructing the layout with the box as parent installs it there; option() and the
        // slider further down add to it through box->layout().
        new QVBoxLayout(box);
        layout->addWidget(box);
        connect(box, &QGroupBox::toggled, this, &HDRRAWDevelopmentWindow::StoreOptions);
        return box;
    };
    auto option = [this](QGroupBox* box, const QString& text, bool on) {
        auto* check = new QCheckBox(text, box);
        check->setChecked(on);
        box->layout()->addWidget(check);
        connect(check, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::StoreOptions);
        return check;
    };
    m_pAlignmentGroupBox = group(tr("Ausrichtung"), o.alignmentGroup);
    m_pAlignmentDisplacementCheckBox = option(m_pAlignmentGroupBox, tr("Verschiebung korrigieren"),
                                              o.alignmentDisplacement);
    m_pAlignmentDetailCheckBox = option(m_pAlignmentGroupBox, tr("Bewegung/ Scherung/ Drehung korrigieren"),
                                        o.alignmentDetail);
    m_pAlignmentMicroDetailsCheckBox = option(m_pAlignmentGroupBox, tr("Mikrodetails korrigieren"),
                                              o.alignmentMicroDetails);
    m_pOptimizeGroupBox = group(tr("Optimierung der Belichtung"), o.optimizeGroup);
    // Always starts unticked: this state is neither read from the shared options nor written by
    // StoreOptions.
    m_pDeGhostGroupBox = group(tr("Geisterbildkorrektur"), false);
    m_pDeGhostSlider = new HDRSlider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100, 5, 1,
                                     false, " ", false);
    m_pDeGhostSlider->SetCenterValueF(0.5f);
    m_pDeGhostSlider->SetToCenterValue();
    m_pDeGhostGroupBox->layout()->addWidget(m_pDeGhostSlider);
    // Unticked, so a load shows the window only when the user asked for it.
    m_pShowAgainCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    layout->addWidget(m_pShowAgainCheckBox);
    m_pConfirmButton = new QPushButton(QIcon::fromTheme("Continue"), QString(), this);
    m_pConfirmButton->setFixedSize(34, 34);
    layout->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    // Published last, once the slider exists, because SetDeGhostValuesFromRAWDevelopment reaches
    // through this pointer straight to m_pDeGhostSlider.
    g_pRAWDevelopment = this;
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    // Set before accept(), so code that runs on acceptance already sees it. showEvent clears it,
    // so closing the window in another way leaves it false.
    m_bConfirmed = true;
    accept();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* e)
{
    m_bConfirmed = false;
    QDialog::showEvent(e);
}

// Whichever box was toggled, all five values are written to the shared options, from which the
// next window of this kind takes its ticks.
void HDRRAWDevelopmentWindow::StoreOptions()
{
    Model::SRawDevelopmentOptions& o = Model::RawDevelopmentOptions();
    o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.alignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.alignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.alignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_pRAWDevelopment == this)
        g_pRAWDevelopment = nullptr;
}

// Work values and accepted values start out equal. Editing is meant for the work pair;
// confirmClicked copies it over, so a cancelled dialog leaves m_iColor and m_bRounded unchanged.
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

// A null helper leaves the category of the previous call in place.
void HDRStandInShortcutDialog::CreateShortcuts(CShortcutHelper* helper)
{
    if (helper != nullptr)
        m_strShortcutCategory = helper->Category();
}

// Blocks in exec() until the dialog closes. On rejection the result is returned as
// default-constructed, without the crop data; the counter includes such showings.
SCropResult CCropWindow::Show()
{
    ++m_iShowCount;
    SCropResult result;
    if (exec() == QDialog::Accepted) {
        result.CropData = m_AcceptedData;
        // Without a selection the rectangle is the whole image, as the real window hands it back.
        if (!result.CropData.bCropUsed)
            result.CropData.SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
        result.bCancelled = false;
    }
    return result;
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const { CropCaption::Draw(painter, data); }

CCompareDockWidget::CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(tr("Compare Window"), parent, flags)
{
    setWidget(new QLabel(this));
}

// Acts only on a floating dock, since a docked one gets its size from the main window's layout.
// The default arrangement therefore makes the dock float before calling this.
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

// Does nothing while the timeline is docked, where its size is up to the main window's layout.
void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        adjustSize();
}

// SigClosed follows Qt's own handling, so listeners run after the base class has dealt with the
// event.
void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

