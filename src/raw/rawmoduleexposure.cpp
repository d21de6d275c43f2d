/*
 * Shows the exposures of the current series as a scrolling strip of thumbnails, one of which can
 * be selected by a click. Init builds an entry per usable exposure and Exit deletes them, so the
 * strip must be initialised again when the series changes. Entries have two indices: their place
 * in the strip, used for selection, and their source index in the series, used for calculation and
 * titles. Calculation is lazy: an update marks thumbnails as pending, but only those in view
 * start, and scrolling asks for another update while some are still waiting.
 */
#include "raw/rawmoduleexposure.h"

#include "model/exposureseries.h"
#include "raw/rawmoduledata.h"
#include "raw/rawmodulehost.h"
#include "widgets/GUI_Painting.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

// A static member, so the thumbnails share one buffer and its contents belong to no single label.
Helper::CGrowingBuffer<unsigned short> CRawModuleExposureLabel::g_usImageBuffer;

namespace {

// The exposure at a series index; null without a series or outside its list.
CExposure* SeriesExposure(const CExposureSeries* series, unsigned int uiIdx)
{
    // Also catches the unsigned(-1) that Init gives an entry without a source, as it is larger
    // than any list size.
    if (!series || uiIdx >= unsigned(series->m_vecExposures.size()))
        return nullptr;
    return series->m_vecExposures.at(int(uiIdx));
}

} // namespace

// ---- Thumbnail ----

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* pExposure, RawModule::IPanelHost& host)
    : CRawModuleLabel(pExposure, true, host), m_pExposure(pExposure)
{
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Init()
{
    Exit();
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit()
{
    setPixmap(QPixmap());
}

void CRawModuleExposureLabel::Update(bool bCalc, const SRawModuleData& data)
{
    // A request to calculate only sets the pending mark; whether work starts is decided below.
    // Without a request, a finished thumbnail is just repainted, while a pending one gets another
    // chance to start. That is how an update with bCalc false brings in thumbnails that were out
    // of view before.
    if (bCalc)
        SetNeedsCalc(true);
    else if (!NeedsCalc()) {
        repaint();
        return;
    }
    // Out of view it stays pending until a scroll move shows it.
    if (visibleRegion().isEmpty())
        return;
    StartCalc(m_pExposure->m_uiSourceIdx, data);
}

// ---- Entry ----

CRawModuleExposure::CRawModuleExposure(QWidget* parent, RawModule::IPanelHost& host)
    : QGroupBox(parent), m_Host(host)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    m_pLabel = new CRawModuleExposureLabel(this, host);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    // Comes last because Init uses both labels created above.
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    m_bSelected = false;
    m_bMaster = false;
    // No source yet: until SetSourceIdx is called, UpdateTitle finds no exposure and leaves the
    // title alone.
    m_uiSourceIdx = unsigned(-1);
    m_pLabel->Init();
    m_pMasterLabel->hide();
    setTitle(QString::fromLatin1(RawModule::pcEMPTY));
}

void CRawModuleExposure::Exit()
{
    m_pLabel->Exit();
}

void CRawModuleExposure::Update(bool bCalc, const SRawModuleData& data)
{
    m_pLabel->Update(bCalc, data);
}

void CRawModuleExposure::Select(bool bSelected)
{
    // DeselectAll calls this for the whole strip, so the early return limits repainting to entries
    // whose state changes.
    if (m_bSelected == bSelected)
        return;
    m_bSelected = bSelected;
    m_pLabel->update();
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposure* exposure = SeriesExposure(m_Host.CurrentSeries(), m_uiSourceIdx);
    if (!exposure)
        return;
    const QString name = exposure->m_strFileName;
    // The text is cut to the present width, so resizeEvent and showEvent both redo it; the tooltip
    // carries the full name.
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    setToolTip(RawModule::RichToolTip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    // Directly connected handlers run before the base class call below, so none of them may delete
    // this entry.
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    // Init hides the label, and the master flag is applied to it on each show.
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

// ---- Strip ----

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* parent, RawModule::IPanelHost& host)
    : QScrollArea(parent), m_Host(host)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    GUI::AdjustLayout(m_pLayout);
    // Makes the inner widget follow the size of its entries as they come and go; the scroll area
    // does not resize it by itself.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    // Turns an entry's SigClicked, which does not say who sent it, into the entry's strip index
    // for OnExposureClicked.
    m_pSignalMapper = new QSignalMapper(this);
    connect(m_pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries()
{
    // Done here, while the mapper and the layout that Exit uses still exist; QObject deletes the
    // children only after this body.
    Exit();
}

void CRawModuleExposureSeries::Init()
{
    Exit();
    const CExposureSeries* series = m_Host.CurrentSeries();
    if (series) {
        for (int i = 0; i < series->m_vecExposures.size(); ++i) {
            const CExposure* exposure = series->m_vecExposures.at(i);
            // Skipped exposures make the two indices differ: with a synthetic exposure at 1 in a
            // series of three, strip entries 0 and 1 have source indices 0 and 2.
            if (!exposure || exposure->m_bSynthetic)
                continue;
            auto* entry = new CRawModuleExposure(widget(), m_Host);
            connect(entry->m_pLabel, &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigThumbnailUpdate);
            entry->SetSourceIdx(unsigned(i));
            if (exposure->m_bMaster)
                entry->SetMaster(true);
            m_pLayout->addWidget(entry);
            m_vExposures.append(entry);
        }
        // Maps strip positions, not source indices. If several exposures are masters, the last one
        // stays selected; if there is none, nothing is selected.
        for (int j = 0; j < m_vExposures.size(); ++j) {
            m_pSignalMapper->setMapping(m_vExposures[j], j);
            connect(m_vExposures[j], &CRawModuleExposure::SigClicked, m_pSignalMapper,
                    qOverload<>(&QSignalMapper::map));
            if (m_vExposures[j]->m_bMaster)
                SelectExposure(j);
        }
    }
    // A strip hidden here also ignores Update, so its thumbnails start no calculation.
    setVisible(GetNumExposures() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_vExposures.isEmpty()) {
        CRawModuleExposure* entry = m_vExposures.first();
        // The entry leaves the mapper, the layout and the list before it is deleted, so none of
        // them still refers to it while its destructor waits.
        m_pSignalMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        m_vExposures.remove(0);
        // The thumbnail's destructor waits for a calculation it still runs.
        delete entry;
    }
}

void CRawModuleExposureSeries::Update(bool bCalc, const SRawModuleData& data)
{
    // The request is not remembered: bCalc does not reach the thumbnails of a hidden strip, so
    // they are not marked as pending.
    if (!isVisible())
        return;
    for (CRawModuleExposure* entry : m_vExposures)
        entry->Update(bCalc, data);
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int i = 0; i < m_vExposures.size(); ++i)
        if (m_vExposures[i]->m_bSelected)
            return i;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int i = GetSelectedExposureIdx();
    // Translates the strip index into the position in the series, the one to use with
    // m_vecExposures.
    return i < 0 ? -1 : int(m_vExposures[i]->m_uiSourceIdx);
}

void CRawModuleExposureSeries::SelectExposure(int iIdx)
{
    // An invalid index keeps the present selection. No signal is sent from here; only a click
    // reports the change.
    if (iIdx < 0 || iIdx >= m_vExposures.size())
        return;
    DeselectAll();
    m_vExposures[iIdx]->Select(true);
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure* entry : m_vExposures)
        entry->Select(false);
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    int n = 0;
    // Counts pending thumbnails whether or not they are in view.
    for (const CRawModuleExposure* entry : m_vExposures)
        n += entry->NeedsCalc() ? 1 : 0;
    return n;
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    // Selection comes before the signal, so a receiver that asks for the selected exposure gets
    // the new one.
    SelectExposure(iIdx);
    emit SigUpdate(RawModule::eUPDATE_IMAGE_CONTROLS);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Scrolling may have brought a pending thumbnail into view. Once none is pending, scrolling
    // sends nothing.
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(RawModule::eUPDATE_CONTROLS);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    AdjustScrollAera();
    QScrollArea::showEvent(event);
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int i = GetSelectedExposureIdx();
    if (i < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    // ensureWidgetVisible moves no further than it must, so the starting point decides where the
    // entry ends up. Coming from the bottom, an entry above the view stops near the upper edge,
    // with a margin of 50 pixels, and later entries show beneath it. Each change of the scroll
    // value also runs OnSliderValueChanged.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureWidgetVisible(m_vExposures[i], 50, 50);
}
