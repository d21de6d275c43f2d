// The main window's side of its docks and views: the information dock as the
// widget kit's view host, the overrides that hand over to the dock controller
// (shell/dockcontroller.h), drags over the window, the usage counters and the
// wiring of the central preview.
#include "mainwindow/shell/hdrmainwindow.h"

#include "app/hdrstatistic.h"
#include "mainwindow/shell/dockcontroller.h"
#include "mainwindow/shell/geometrycontroller.h"
#include "mainwindow/shell/processingcontroller.h"
#include "mainwindow/shell/subwindows.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/radararea.h"
#include "views/hdrimagepreview.h"
#include "views/previewlabel.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QMimeData>

// Passes window-level calls on to the object that owns the state: text and visibility go to the
// information dock, the show-info action and the first fit to screen to the dock controller. These
// hand-overs test no pointer, so dock and controller must exist before the first call.
// ConnectImagePreview() is the wiring step: it routes the preview's signals to the processing and
// geometry controllers and the radar.
bool HDRMainWindow::IsShowInfoActChecked() const { return showInfoAct != nullptr && showInfoAct->isChecked(); }

void HDRMainWindow::SetShowInfoActChecked(bool checked) { m_pDockController->SetShowInfoActChecked(checked); }

void HDRMainWindow::showInfoClickedExternal(bool checked) { m_pDockController->showInfoClickedExternal(checked); }

QString HDRMainWindow::InfoDockHtml() const { return m_pInfoDockWidget->Html(); }

void HDRMainWindow::SetInfoDockVisible(bool visible) { m_pInfoDockWidget->setVisible(visible); }

void HDRMainWindow::UpdateInfoText(const QString& text) { m_pInfoDockWidget->UpdateText(text); }

void HDRMainWindow::FitToScreenOnFirstCalculation() { m_pDockController->FitToScreenOnFirstCalculation(); }

bool HDRMainWindow::eventFilter(QObject* object, QEvent* event)
{
    // The dock controller sees the event first; if it returns true, the event stops here and
    // QMainWindow's filter is not asked.
    return m_pDockController->FilterApplicationEvent(object, event) || QMainWindow::eventFilter(object, event);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag left unaccepted here gets no drop on the window; drags without URLs, such as plain
    // text, are turned away.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::HandleStatisticValue(const QString& name, int value)
{
    // Without a statistic object the value is dropped, so callers need no check of their own.
    if (m_pHDRStatistic != nullptr)
        m_pHDRStatistic->HandleValue(name, value);
}

// Call once: a second call would connect every lambda again, and one mirror request would then
// mirror twice.
void HDRMainWindow::ConnectImagePreview()
{
    HDRImagePreview* preview = m_pImagePreview;
    // The lambdas below refer to the controller itself, not to this local name, so it must outlive
    // the connections.
    Processing::CProcessingController& processing = ProcessingController();
    connect(preview, &HDRImagePreview::previewModeSwitched, this,
            [&processing](bool on) { processing.PreviewModeToggled(on); });
    connect(preview, &HDRImagePreview::realTimeModeSwitched, this,
            [&processing](bool on) { processing.RealTimeModeToggled(on); });
    connect(preview, &HDRImagePreview::refreshRequested, this, [&processing] { processing.RefreshClicked(); });
    Geometry::CGeometryController& geometry = GeometryController();
    connect(preview, &HDRImagePreview::mirrorRequested, this, [&geometry] { geometry.Mirror(); });
    connect(preview, &HDRImagePreview::flipRequested, this, [&geometry] { geometry.Flip(); });
    connect(preview, &HDRImagePreview::rotateLeftRequested, this, [&geometry] { geometry.RotateLeft(); });
    connect(preview, &HDRImagePreview::rotateRightRequested, this, [&geometry] { geometry.RotateRight(); });
    connect(preview, &HDRImagePreview::swapImageRequested, this, [&processing, preview](bool source) {
        const QPixmap pixmap = source ? processing.GetSourceImage() : processing.GetResultImage();
        // A null pixmap leaves the present picture in place.
        if (!pixmap.isNull())
            preview->SetPixmap(pixmap);
    });
    connect(preview, &HDRImagePreview::radarPositionChanged, m_pPostProcessingDockWidget->Radar(),
            &HDRRadarArea::UpdateRadarLabel);
    // Reads the picking mode at each call, so later mode changes take effect without rewiring.
    _QPreviewLabel::s_pColourPicking = [] {
        return HDRPositionPicker::s_ePickingMode == HDRPositionPicker::eModeColor;
    };
}
