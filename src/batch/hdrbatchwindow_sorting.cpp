// The batch dialog's bulk edits of the series list and its file-sorting rows:
// with sorting checked a run copies the series' originals into the target
// folder under names from the name mask instead of computing them. No control
// of this edition shows the sorting check box or offers the bulk edits; they
// work as soon as one does.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "batch/batchdialogrows.h"
#include "batch/batchresort.h"
#include "batch/batchrun.h"
#include "batch/batchscanner.h"
#include "batch/batchseriesedit.h"
#include "batch/hdrbatchwindow.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrdialogs.h"

using namespace BatchDialogRows;

namespace {
// A check box behind the empty label that lines it up with the fields.
QCheckBox* CheckRow(QVBoxLayout* box, QLabel*& spacer, const QString& text, const QString& tip, QWidget* parent)
{
    QHBoxLayout* row = Row(box);
    spacer = FixedLabel(" ", kLabelWidth, parent);
    row->addWidget(spacer);
    auto* check = new QCheckBox(text, parent);
    check->setToolTip(Tip(tip));
    row->addWidget(check);
    return check;
}

QPushButton* MaskButton(const char* icon, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(QIcon::fromTheme(icon), QString(), parent);
    button->setFixedSize(18, 18);
    button->setFlat(true);
    button->setToolTip(Tip(tip));
    return button;
}
} // namespace

void HDRBatchWindow::BuildResortRows(QVBoxLayout* target)
{
    m_pResortCheckBox = CheckRow(target, m_pResortSpacerLabel, tr("Dateien auf Festplatte umsortieren"),
                                 tr("tooltip Dateien auf Festplatte umsortieren"), this);
    // Nothing in this edition offers sorting: the check box and its spacer stay hidden.
    m_pResortSpacerLabel->hide();
    m_pResortCheckBox->hide();
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);

    QHBoxLayout* row = Row(target);
    m_pResortMaskLabel = FixedLabel(tr("Namensmaske:"), kLabelWidth, this);
    row->addWidget(m_pResortMaskLabel);
    m_pResortMaskEdit = new GUI::QLineEditExt(this);
    m_pResortMaskEdit->setFixedWidth(kFieldWidth);
    m_pResortMaskEdit->setToolTip(Tip(tr("tooltip Namensmaske LineEdit")));
    connect(m_pResortMaskEdit, &QLineEdit::textChanged, this, &HDRBatchWindow::resortMaskLineEditTextChanged);
    row->addWidget(m_pResortMaskEdit);
    m_pResortMaskResetButton = MaskButton("BatchMaskReset", tr("Tooltip RenameMask Reset Button"), this);
    connect(m_pResortMaskResetButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskResetButtonClicked);
    row->addWidget(m_pResortMaskResetButton);
    m_pResortMaskDefaultButton = MaskButton("BatchMaskDefault", tr("Tooltip RenameMask Default Button"), this);
    connect(m_pResortMaskDefaultButton, &QPushButton::clicked, this,
            &HDRBatchWindow::resortMaskDefaultButtonClicked);
    row->addWidget(m_pResortMaskDefaultButton);

    m_pDeleteOriginalsCheckBox = CheckRow(target, m_pDeleteOriginalsSpacerLabel, tr("Originaldateien löschen"),
                                          tr("tooltip Originaldateien löschen"), this);
    m_pSubfolderPerSequenceCheckBox =
        CheckRow(target, m_pSubfolderSpacerLabel, tr("Unterverzeichnis pro Sequenz anlegen"),
                 tr("tooltip Unterverzeichnis anlegen"), this);
    m_pSubfolderPerSequenceCheckBox->setChecked(true);
    SetResortOptionsVisible();
}

void HDRBatchWindow::SetResortOptionsVisible()
{
    const bool r = m_pResortCheckBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_pResortMaskLabel, m_pResortMaskEdit, m_pResortMaskResetButton, m_pResortMaskDefaultButton,
             m_pDeleteOriginalsSpacerLabel, m_pDeleteOriginalsCheckBox, m_pSubfolderSpacerLabel,
             m_pSubfolderPerSequenceCheckBox})
        w->setVisible(r);
    m_pTargetFormatLabel->setVisible(!r);
    m_pTargetFormatComboBox->setVisible(!r);
}

void HDRBatchWindow::resortOnlyClicked()
{
    if (m_pResortCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.exec();
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    // Written back silently, also unchanged, so the field does not report its own change.
    const QSignalBlocker block(m_pResortMaskEdit);
    m_pResortMaskEdit->setText(BatchResort::SanitizeMask(m_pResortMaskEdit->text()));
}

void HDRBatchWindow::resortMaskResetButtonClicked() { m_pResortMaskEdit->setText(QString()); }

void HDRBatchWindow::resortMaskDefaultButtonClicked() { m_pResortMaskEdit->setText(BatchResort::DefaultMask()); }

SBatchSorting HDRBatchWindow::Sorting() const
{
    SBatchSorting sorting;
    sorting.enabled = m_pResortCheckBox->isChecked();
    sorting.mask = m_pResortMaskEdit->text();
    sorting.deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();
    sorting.subfolderPerSeries = m_pSubfolderPerSequenceCheckBox->isChecked();
    return sorting;
}

// ---- Bulk edits -----------------------------------------------------------------------

void HDRBatchWindow::SetAllRowsChecked(bool checked)
{
    // Greyed rows keep their mark (their series left the batch); empty slots are passed over.
    // Each row hands its mark on to its series.
    for (int i = 0; i < m_SeriesRows.size(); ++i)
        if (HDRBatchExposureWidget* row = SeriesWidget(i); row && row->isEnabled())
            row->setChecked(checked);
}

void HDRBatchWindow::allActiveClicked() { SetAllRowsChecked(true); }

void HDRBatchWindow::allInactiveClicked() { SetAllRowsChecked(false); }

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_SeriesRows.size(); ++i)
        if (HDRBatchExposureWidget* row = SeriesWidget(i);
            row && row->isEnabled() && m_pScanner->Series()[size_t(i)]->photos.size() == 1) {
            BatchSeriesEdit::Disable(m_pScanner->Series(), i);
            RefreshRow(i);
        }
}

// Loading a selection of series is not part of this edition's dialog.
void HDRBatchWindow::loadSelectedClicked() {}
