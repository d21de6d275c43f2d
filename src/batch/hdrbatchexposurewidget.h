// One series of the batch dialog's list: up to three photo thumbnails, the
// preview of the processed result, the title its output is saved under, the
// check mark that says whether the series takes part in the run, and a context
// menu. The series itself stays with the scanner (detached: it is no document
// and no project participant); the widget shows it and computes its preview
// with the choice of the moment handed in by the dialog.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QVector>

#include "batch/batchwindowmode.h"

class CBatchSeriesProcessor;
class QAction;
struct SBatchSeries;

// A thumbnail drawn scaled into the label, centred, keeping its aspect ratio;
// it says when the mouse enters and leaves it.
class _HDRExposureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void doubleClicked();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The dialog's hover preview, shared by its rows: a label showing the thumbnail
// under the mouse at the size of its picture, 1 x 1 (out of sight) otherwise.
struct SBatchHoverPreview {
    QPointer<QLabel> label;
    QPointer<QLabel> current;     // the thumbnail shown
    bool contextMenuOpen = false; // hovering changes nothing while a row's menu is open
    // Hides the preview.
    void Clear();
};

// The processed preview; a double click asks to open the series.
class HDRPreviewLabel : public _HDRExposureLabel {
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;
signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int NUM_LABELS = 15;

    // BatchWindowMode::eBatchProcessing: checkable; otherwise the image-data browser.
    explicit HDRBatchExposureWidget(int windowMode, QWidget* parent = nullptr);
    // Its labels say nothing more: leaving them while they are destroyed must not reach the dialog.
    ~HDRBatchExposureWidget() override;

    // The dialog's hover preview; without one, hovering shows nothing.
    void SetHoverPreview(SBatchHoverPreview* hover) { m_pHover = hover; }
    // The thumbnail of one of the series' photos or the processed preview; null for any other label.
    _HDRExposureLabel* FindExposureLabel(QObject* label) const;
    // The photo a thumbnail shows, -1 for any other label.
    int PhotoIndexOf(const QLabel* label) const;
    // The thumbnail under the mouse when the context menu last opened.
    _HDRExposureLabel* ContextLabel() const { return m_pContextLabel; }

    // The series shown (owned by the scanner); null shows nothing.
    void SetSeries(SBatchSeries* series);
    SBatchSeries* Series() const { return m_pSeries; }
    // Rebuilds thumbnails and title from the series.
    void RefreshExposureSeries();
    // The preview through the handed-in choice; nothing without photos or while hidden.
    void CalculatePreview(CBatchSeriesProcessor& processor);
    // How many previews were computed (the dialog's previews run counts them).
    int PreviewsComputed() const { return m_iPreviewsComputed; }

    // The actions the context menu offers in the widget's present state.
    QList<QAction*> ContextActions() const;

    const QVector<_HDRExposureLabel*>& ExposureLabels() const { return m_ExposureLabels; }
    HDRPreviewLabel* PreviewLabel() const { return m_pPreviewLabel; }

    // The series is complete and may be inspected (menu, double click).
    bool m_bReady = false;

    QAction* m_pOpenAsProjectAction = nullptr;
    QAction* m_pDeactivateAction = nullptr;
    QAction* m_pRemoveSeriesAction = nullptr;
    // Photo-level edits on the thumbnail under the mouse; no menu offers them.
    QAction* m_pNewSeriesAction = nullptr;
    QAction* m_pCutAction = nullptr;
    QAction* m_pPasteAction = nullptr;
    QAction* m_pRemoveImageAction = nullptr;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(_HDRExposureLabel* label);
    void cutExposure(_HDRExposureLabel* label);
    void pasteExposure();
    void removeExposure(_HDRExposureLabel* label);

public slots:
    void contextMenuClicked();
    void OnPreviewDoubleClicked();
    void labelEntered();
    void labelLeft();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QVector<_HDRExposureLabel*> m_ExposureLabels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    SBatchSeries* m_pSeries = nullptr;
    SBatchHoverPreview* m_pHover = nullptr;
    _HDRExposureLabel* m_pContextLabel = nullptr;
    int m_iWindowMode = 0;
    int m_iPreviewsComputed = 0;
};
