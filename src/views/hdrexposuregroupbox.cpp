/*
 * Builds the controls of one box, fills them from an exposure and turns clicks and slider moves
 * into signals. SetExposure is the way in: it brings the controls to a common state, lets
 * ShowExposure or ShowNone adapt them, and finally stores the pointer the slots send out.
 * Selection marks go through the host s_pHost, and a move swaps two entries of g_pExposureSeries
 * before asking the host for a new result. Both globals may be null and are tested before use.
 */
#include "views/hdrexposuregroupbox.h"

#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "views/hdrexposurelabel.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

IExposureGroupBoxHost* HDRExposureGroupBox::s_pHost = nullptr;

namespace {
QString Tip(const QString& text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }
} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    // QGroupBox sends clicked for a user's click but not for setChecked(), so filling the box does
    // not come back as an activation request.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);

    // The layout must exist before the Create methods run: they fetch it with layout() and cast it
    // to QVBoxLayout. Their order is the order of the rows.
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->setContentsMargins(4, 5, 4, 5);
    column->setSpacing(5);
    CreateThumbnailRow();
    CreateFlagRow();
    CreateSliders();
    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    column->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::CreateThumbnailRow()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 1, 0, 1);
    row->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(Tip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new HDRExposureLabel(this);
    m_pWeightmapLabel->setToolTip(Tip(tr("tooltip Gewichtungsbild")));
    for (HDRExposureLabel* label : {m_pColourLabel, m_pWeightmapLabel}) {
        row->addWidget(label);
        connect(label, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void HDRExposureGroupBox::CreateFlagRow()
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    row->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(Tip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    row->addWidget(m_pSyntheticCheckBox);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete"), QIcon()));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(Tip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    row->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void HDRExposureGroupBox::CreateSliders()
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    m_pGlobalWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), tr("%"), 0, 100,
                                          5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pGlobalWeightSlider->setToolTip(Tip(tr("tooltip Global weight slider")));
    m_pGlobalWeightSlider->SetCenterValueInt(50);
    connect(m_pGlobalWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    column->addWidget(m_pGlobalWeightSlider);

    m_pExposureValueSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), tr("%"), -100,
                                           100, 10, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pExposureValueSlider->setToolTip(Tip(tr("tooltip EV slider")));
    m_pExposureValueSlider->SetCenterValueInt(0);
    connect(m_pExposureValueSlider, &HDRSlider::valueUpdated, this,
            &HDRExposureGroupBox::sliderSynExposureValueChanged);
    column->addWidget(m_pExposureValueSlider);
}

void HDRExposureGroupBox::showEvent(QShowEvent* e)
{
    // Show events come each time the box reappears, for instance after SetExposure has hidden and
    // shown it; the flag limits the styling and adjustSize to the first one.
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(
            Kit::ReplaceStyleSheetCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(e);
}

void HDRExposureGroupBox::SetExposure(CExposure* exposure, bool refresh)
{
    if (refresh) {
        if (exposure != nullptr)
            RedrawThumbnails(exposure);
        return;
    }
    // Undoes what the previous call hid, such as the delete button of a master exposure, before
    // the two cases below make their own changes.
    m_pMasterLabel->show();
    m_pSyntheticCheckBox->hide();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeleteButton, m_pColourLabel, m_pWeightmapLabel,
                                                      m_pGlobalWeightSlider, m_pExposureValueSlider})
        w->show();
    if (exposure != nullptr)
        ShowExposure(exposure);
    else
        ShowNone();
    m_pSpacer->hide();
    // The box keeps the bare pointer and does not own it. It has to be given another exposure or
    // null before this one is destroyed, as the slots go on sending it.
    m_pExposure = exposure;
}

void HDRExposureGroupBox::ShowExposure(CExposure* exposure)
{
    show();
    // Has to come before setChecked(), which QGroupBox ignores while it is not checkable.
    setCheckable(true);
    setChecked(exposure->m_bActive);
    // The box itself stays enabled for an inactive exposure too, or its title could not be clicked
    // to activate it again; the controls inside follow `active`.
    setEnabled(true);
    setTitle(exposure->m_strFileName);
    const bool active = isChecked();
    m_pMasterLabel->setVisible(exposure->m_bMaster);
    m_pSyntheticCheckBox->setVisible(true);
    m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
    m_pSyntheticCheckBox->hide();
    m_pDeleteButton->setVisible(!exposure->m_bMaster);
    m_pDeleteButton->setEnabled(active);
    m_pColourLabel->setEnabled(active);
    m_pWeightmapLabel->setEnabled(active);
    RedrawThumbnails(exposure);
    m_pGlobalWeightSlider->SetEnabled(active);
    m_pGlobalWeightSlider->SetValueF(exposure->m_fGlobalWeight);
    m_pExposureValueSlider->SetEnabled(active);
    m_pExposureValueSlider->SetValueF(exposure->m_fExposureValue);
}

void HDRExposureGroupBox::ShowNone()
{
    hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    setTitle(QString());
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox->show();
    m_pSyntheticCheckBox->setChecked(false);
    m_pDeleteButton->show();
    m_pDeleteButton->setEnabled(true);
    m_pColourLabel->clear();
    m_pWeightmapLabel->clear();
}

void HDRExposureGroupBox::RedrawThumbnails(CExposure* exposure)
{
    // The labels get a fixed size in their constructor, 104 by 60, so width() and height() are
    // valid before the box is first shown. The exposure must not be null.
    m_pColourLabel->setPixmap(exposure->CreatePixmap(m_pColourLabel->width(), m_pColourLabel->height()));
    m_pWeightmapLabel->setPixmap(
        exposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
}

void HDRExposureGroupBox::SetLabelHighlights(bool colour, bool weightmap)
{
    m_pColourLabel->SetChecked(colour);
    m_pWeightmapLabel->SetChecked(weightmap);
}

void HDRExposureGroupBox::MakeSyntheticClickable()
{
    // isVisible() is also false for a spacer inside a hidden box, so the box is emptied here only
    // when both are shown.
    if (m_pSpacer->isVisible())
        SetExposure(nullptr, false);
    // Comes last because SetExposure hides the spacer.
    m_pSpacer->show();
}

void HDRExposureGroupBox::ClearSelectedStates()
{
    if (s_pHost != nullptr)
        s_pHost->ClearAllSelectedExposureDockStates();
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    // The last active exposure cannot be deactivated: the series needs one to merge.
    if (!checked && g_pExposureSeries != nullptr && g_pExposureSeries->GetNumActive() == 1) {
        // The click has already removed the check mark, so it is put back; the blocker keeps
        // toggled() from announcing a change that did not happen.
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pGlobalWeightSlider->SetEnabled(checked);
    m_pExposureValueSlider->SetEnabled(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    if (m_pExposure == nullptr)
        ClearSelectedStates();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    ClearSelectedStates();
    // The receiver may destroy the exposure, so nothing after this emit may use m_pExposure.
    emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked()
{
    if (m_pExposure == nullptr)
        return;
    // The pressed thumbnail toggles only after this slot, so its selection is the opposite of its state now.
    if (sender() == m_pColourLabel) {
        // Comes before the new mark because it clears the mark of each box in the dock, this one
        // included.
        ClearSelectedStates();
        m_bSelected = !m_pColourLabel->m_bChecked;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightmapLabel) {
        ClearSelectedStates();
        m_bSelected = !m_pWeightmapLabel->m_bChecked;
        emit displayExposureWeightmap(m_pExposure);
    }
}

// Does not test sender(), because the dock also calls it directly after a preset choice; the
// exposure-value slot below reacts to its own slider alone.
void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure != nullptr)
        emit globalWeightChanged(m_pExposure, m_pGlobalWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure != nullptr && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}

void HDRExposureGroupBox::upButtonClicked() { MoveBy(-1); }

void HDRExposureGroupBox::downButtonClicked() { MoveBy(1); }

void HDRExposureGroupBox::MoveBy(int step)
{
    // Without a series or for a box the dock does not list there is nothing to swap.
    if (s_pHost == nullptr || g_pExposureSeries == nullptr)
        return;
    // The position in the dock equals the position in the series, as box i shows exposure i. In a
    // series of three, box 1 with step -1 swaps 1 and 0; box 0 with -1 gives -1 and box 2 with 1
    // gives 3, and both stop.
    const int index = s_pHost->GetGroupboxIndexByPointer(this);
    const int target = index + step;
    // The test of index is needed too: an unlisted box gives -1, and -1 + 1 = 0 would pass as a
    // valid target.
    if (index < 0 || target < 0 || target >= g_pExposureSeries->m_vecExposures.size())
        return;
    g_pExposureSeries->ExchangeExposures(index, target);
    s_pHost->UpdateHDRForced(true);
}
