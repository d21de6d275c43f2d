// One series row of the batch dialog: thumbnails, processed preview, title,
// check mark and context menu.
#include "batch/hdrbatchexposurewidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "batch/batchmerge.h"
#include "batch/batchscanner.h"
#include "batch/batchseriesprocessor.h"
#include "model/exposurebatch.h"
#include "pipeline/postprocessing.h"

namespace {
// Shows one batch series as a row and turns mouse actions on it into signals for the dialog.
// SetSeries stores the series and rebuilds thumbnails and title, while CalculatePreview fills the
// processed picture separately. Thumbnails and processed picture report enter and leave to the
// row, which drives the hover preview shared with the other rows. The context menu's actions end
// in one slot that tells them apart by sender. m_bReady holds back hovering, opening and removal
// until it is set.
constexpr int kThumbWidth = 44, kThumbHeight = 34;
constexpr int kPreviewWidth = 84, kPreviewHeight = 68;
// Only the first three thumbnails ever show a photo: a series holds at most three.
constexpr int kShownLabels = 3;
} // namespace

// Replaces QLabel's own drawing, so without a pixmap nothing is painted. A margin of one pixel
// remains: in a 44 x 34 label a 120 x 80 picture becomes 42 x 28 and is drawn at (1, 3).
void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap image = pixmap();
    if (image.isNull())
        return;
    const QPixmap scaled =
        image.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

void _HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void _HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void _HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}

// Forgetting the current thumbnail matters as much as hiding the picture: labelEntered ignores a
// thumbnail that is still current, so the same one could not be shown again.
void SBatchHoverPreview::Clear()
{
    if (label) {
        label->clear();
        label->setFixedSize(1, 1);
    }
    current = nullptr;
}

// The base handler runs as well, so one double click sends SigDoubleClicked first and
// doubleClicked after it.
void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

HDRBatchExposureWidget::HDRBatchExposureWidget(int windowMode, QWidget* parent)
    : QGroupBox(parent), m_iWindowMode(windowMode)
{
    setCheckable(windowMode == 0);
    setChecked(true);
    setToolTip("<H3><p>" + (windowMode == 0 ? tr("Batch gefundene Bildreihe") : tr("Browser gefundene Bildreihe")) +
               "</p></H3><p></p>");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(-2);
    column->addLayout(row);
    outer->addLayout(column);
    // All labels are created hidden and connected once; RefreshExposureSeries later only fills and
    // shows the first three.
    for (int i = 0; i < NUM_LABELS; ++i) {
        auto* label = new _HDRExposureLabel(this);
        label->setScaledContents(true);
        label->setFixedSize(kThumbWidth, kThumbHeight);
        label->setLineWidth(0);
        label->setVisible(false);
        row->addWidget(label);
        m_ExposureLabels.append(label);
        connect(label, &_HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &_HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    }
    outer->addSpacing(81);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(kPreviewWidth, kPreviewHeight);
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    connect(m_pPreviewLabel, &_HDRExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &_HDRExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);

    // The actions are children of the row and share one slot, so a new action also needs its
    // branch in contextMenuClicked.
    const auto action = [this](const char* icon, const QString& text) {
        auto* a = new QAction(QIcon::fromTheme(icon, QIcon()), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAsProjectAction = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pDeactivateAction = action("BatchSeriesDeactivate", tr("Bild deaktivieren"));
    m_pRemoveSeriesAction = action("BatchSeriesDelete", tr("Bild entfernen"));
    m_pNewSeriesAction = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pCutAction = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pPasteAction = action("BatchImagePaste", tr("Bild einfügen"));
    m_pRemoveImageAction = action("BatchImageDelete", tr("Bild entfernen"));
}

// The child labels are deleted by the QWidget destructor, after this class's own members are gone.
// A leave signal at that point would run labelLeft on a half-destroyed row.
HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    for (_HDRExposureLabel* label : m_ExposureLabels)
        disconnect(label, nullptr, this, nullptr);
    disconnect(m_pPreviewLabel, nullptr, this, nullptr);
}

_HDRExposureLabel* HDRBatchExposureWidget::FindExposureLabel(QObject* label) const
{
    // The processed preview is not in m_ExposureLabels, so it is compared before the index search.
    // A sender that is no QLabel becomes null in the cast and yields -1.
    if (label && label == m_pPreviewLabel)
        return m_pPreviewLabel;
    const int i = PhotoIndexOf(qobject_cast<QLabel*>(label));
    return i >= 0 ? m_ExposureLabels[i] : nullptr;
}

int HDRBatchExposureWidget::PhotoIndexOf(const QLabel* label) const
{
    // The limit holds for both lists, so a result of 0 or more is a valid index into photos and
    // into labels. With two photos the third thumbnail yields -1, as does every label when no
    // series is set.
    const int n = m_pSeries ? std::min(int(m_pSeries->photos.size()), kShownLabels) : 0;
    for (int i = 0; label && i < n; ++i)
        if (m_ExposureLabels[i] == label)
            return i;
    return -1;
}

// Works only as a slot, since the label is taken from sender(). A thumbnail without a picture
// leaves the hover preview as it was.
void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bReady || !m_pHover || !m_pHover->label || m_pHover->contextMenuOpen)
        return;
    _HDRExposureLabel* label = FindExposureLabel(sender());
    if (!label || label == m_pHover->current.data())
        return;
    const QPixmap image = label->pixmap();
    if (image.isNull())
        return;
    m_pHover->label->setPixmap(image);
    m_pHover->label->setFixedSize(image.size());
    m_pHover->current = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bReady || !m_pHover || m_pHover->contextMenuOpen)
        return;
    QObject* from = sender();
    // Clears only for the thumbnail being shown: if another one has already taken over the
    // preview, a late leave of the old one must not wipe it.
    if (from && from == m_pHover->current.data())
        m_pHover->Clear();
}

// The pointer is kept, not the data, and hovering reads it again later. The owner must therefore
// set another series or null before it destroys this one.
void HDRBatchExposureWidget::SetSeries(SBatchSeries* series)
{
    m_pSeries = series;
    RefreshExposureSeries();
}

// Everything is reset before the photos are filled in, so a series that lost a photo shows no
// stale picture. The processed preview is left alone; only CalculatePreview changes it.
void HDRBatchExposureWidget::RefreshExposureSeries()
{
    // Thumbnails 1 and 2 keep their place even when empty; the third only shows a photo.
    for (int i = 0; i < kShownLabels; ++i) {
        _HDRExposureLabel* label = m_ExposureLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
        label->setVisible(i < 2);
    }
    if (!m_pSeries)
        return;
    const int n = std::min(int(m_pSeries->photos.size()), kShownLabels);
    for (int i = 0; i < n; ++i) {
        CExposureBatch* photo = m_pSeries->photos[i];
        _HDRExposureLabel* label = m_ExposureLabels[i];
        label->setPixmap(photo->CreatePixmap(int(photo->m_uiPreviewWidth), int(photo->m_uiPreviewHeight)));
        label->setLineWidth(2);
        label->setVisible(true);
    }
    // An emptied series keeps the title it was known by.
    if (n > 0)
        setTitle(m_pSeries->Title());
}

// Runs merge, denoising and conversion to a pixmap in turn; if a step fails, the old preview stays
// and the counter does not move. Merging works on a local image and so needs no lock.
void HDRBatchExposureWidget::CalculatePreview(CBatchSeriesProcessor& processor)
{
    if (!m_pSeries || m_pSeries->photos.isEmpty() || !isVisible())
        return;
    // The series merged at its small size, as the run merges it at full size.
    BatchMerge::SImage merged;
    if (!BatchMerge::MergedPreview(m_pSeries->photos, merged))
        return;
    // The shared working buffer serves one computation at a time.
    std::lock_guard<std::recursive_mutex> lock(CPostProcessing::BufferLock());
    if (!processor.DenoiseBuffer(merged.rgb.data(), merged.width, merged.height))
        return;
    // Size and pixels are read from the shared buffer under the same lock as the denoising;
    // released earlier, another computation could overwrite the result before it is turned into a
    // pixmap.
    const QSize size = CPostProcessing::GetBufferSize();
    m_pPreviewLabel->setPixmap(IExposure::CreatePixmap(CPostProcessing::GetBuffer(), unsigned(size.width()),
                                                       unsigned(size.height()), kPreviewWidth, kPreviewHeight));
    ++m_iPreviewsComputed;
}

// A ready batch row offers open, deactivate and remove, one not yet ready only deactivate. The
// browser offers open once ready and before that an empty list, for which no menu appears.
QList<QAction*> HDRBatchExposureWidget::ContextActions() const
{
    QList<QAction*> actions;
    if (m_bReady)
        actions << m_pOpenAsProjectAction;
    if (m_iWindowMode == BatchWindowMode::eBatchProcessing) {
        actions << m_pDeactivateAction;
        if (m_bReady)
            actions << m_pRemoveSeriesAction;
    }
    return actions;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The hover preview goes and stays away while the menu is open.
    if (m_pHover) {
        m_pHover->Clear();
        m_pHover->contextMenuOpen = true;
    }
    // Found anew at each opening and null when the mouse is over no photo. The actions triggered
    // from the menu read it, so it has to be set before exec.
    m_pContextLabel = nullptr;
    for (int i = 0; m_bReady && i < NUM_LABELS && !m_pContextLabel; ++i)
        if (PhotoIndexOf(m_ExposureLabels[i]) >= 0 && m_ExposureLabels[i]->testAttribute(Qt::WA_UnderMouse))
            m_pContextLabel = m_ExposureLabels[i];
    const QList<QAction*> actions = ContextActions();
    if (!actions.isEmpty()) {
        QMenu menu(this);
        for (QAction* a : actions) {
            menu.addAction(a);
            if (a == m_pOpenAsProjectAction && actions.size() > 1)
                menu.addSeparator();
        }
        // exec blocks in its own event loop until the menu closes, and enter and leave events
        // still arrive meanwhile. That is why the flag is raised before it and lowered after it.
        menu.exec(event->globalPos());
    }
    if (m_pHover)
        m_pHover->contextMenuOpen = false;
    // QWidget's handler ignores the event, so it travels on to the parent widget.
    QGroupBox::contextMenuEvent(event);
}

// Deactivating only clears the check mark and keeps the row, whereas removing is left to the
// receiver of the signal. The photo signals pass m_pContextLabel, which may be null.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* from = sender();
    if (from == m_pOpenAsProjectAction)
        emit openSeriesAsProject();
    else if (from == m_pDeactivateAction)
        setChecked(false);
    else if (from == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (from == m_pNewSeriesAction)
        emit createNewSeries(m_pContextLabel);
    else if (from == m_pCutAction)
        emit cutExposure(m_pContextLabel);
    else if (from == m_pPasteAction)
        emit pasteExposure();
    else if (from == m_pRemoveImageAction)
        emit removeExposure(m_pContextLabel);
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    // The same condition under which ContextActions offers the open action.
    if (m_bReady)
        emit openSeriesAsProject();
}
