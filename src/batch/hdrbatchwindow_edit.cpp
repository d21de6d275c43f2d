// The batch dialog's photo-level list edits: a photo moved into a series of its
// own, cut from one series and pasted into another, or removed. The rows carry
// them as actions but no menu offers them in this edition. Edits go through the
// list editor, which refuses what would lose a photo; each changed row is drawn
// again and its preview recomputed.
#include <QScrollArea>
#include <QScrollBar>

#include "batch/batchscanner.h"
#include "batch/batchseriesedit.h"
#include "batch/hdrbatchwindow.h"

namespace {
// The row a signal came from, or null.
HDRBatchExposureWidget* Row(QObject* sender) { return qobject_cast<HDRBatchExposureWidget*>(sender); }

// The position of a row in the list; -1 for none (the list keeps null slots).
int IndexOf(const QVector<QWidget*>& rows, HDRBatchExposureWidget* row) { return row ? rows.indexOf(row) : -1; }
} // namespace

void HDRBatchWindow::ClearCut()
{
    if (m_pCutLabel)
        m_pCutLabel->setEnabled(true);
    m_pCutRow = nullptr;
    m_pCutLabel = nullptr;
}

void HDRBatchWindow::RefreshRow(int index)
{
    HDRBatchExposureWidget* row = SeriesWidget(index);
    if (!row)
        return;
    row->RefreshExposureSeries();
    if (!m_pScanner->Series()[size_t(index)]->enabled) {
        row->setChecked(false);
        removeBatchExposure(quint32(index));
    }
    UpdateImagesTitle();
}

void HDRBatchWindow::contextCreateNewSeries(_HDRExposureLabel* label)
{
    HDRBatchExposureWidget* row = Row(sender());
    const int from = IndexOf(m_SeriesRows, row);
    const int photo = row ? row->PhotoIndexOf(label) : -1;
    if (from < 0 || photo < 0)
        return;
    // The row's thumbnails move up: a photo cut from it would no longer be the one shown.
    if (row == m_pCutRow.data())
        ClearCut();
    const int created = BatchSeriesEdit::MoveToNewSeries(m_pScanner->Series(), from, photo);
    if (created < 0)
        return;
    RefreshRow(from);
    AddSeriesRow(created);
    UpdateImagesTitle();
    // The new row is shown at the top of the list.
    m_pScrollArea->verticalScrollBar()->setValue(0);
    startPreviewCalculation(created, -1, true);
}

void HDRBatchWindow::contextMenuCutExposure(_HDRExposureLabel* label)
{
    HDRBatchExposureWidget* row = Row(sender());
    if (IndexOf(m_SeriesRows, row) < 0 || row->PhotoIndexOf(label) < 0)
        return;
    // One photo is cut at a time.
    ClearCut();
    label->setEnabled(false);
    m_pCutRow = row;
    m_pCutLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int to = IndexOf(m_SeriesRows, Row(sender()));
    HDRBatchExposureWidget* cutRow = m_pCutRow;
    const int from = IndexOf(m_SeriesRows, cutRow);
    const int photo = cutRow ? cutRow->PhotoIndexOf(m_pCutLabel) : -1;
    ClearCut();
    // A full series refuses the photo, which then stays where it was.
    if (to < 0 || from < 0 || photo < 0 || !BatchSeriesEdit::Move(m_pScanner->Series(), from, photo, to))
        return;
    RefreshRow(from);
    RefreshRow(to);
    startPreviewCalculation(from, to, true);
}

void HDRBatchWindow::contextMenuRemoveExposure(_HDRExposureLabel* label)
{
    HDRBatchExposureWidget* row = Row(sender());
    const int index = IndexOf(m_SeriesRows, row);
    const int photo = row ? row->PhotoIndexOf(label) : -1;
    if (index < 0 || photo < 0)
        return;
    if (row == m_pCutRow.data())
        ClearCut();
    if (!BatchSeriesEdit::Remove(m_pScanner->Series(), index, photo))
        return;
    RefreshRow(index);
    if (m_pScanner->Series()[size_t(index)]->enabled)
        startPreviewCalculation(index, -1, true);
}
