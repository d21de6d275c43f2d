// The editor export buttons of the post-processing dock.
#include "postprocessing/editorexportarea.h"

#include <QBoxLayout>
#include <QPushButton>

// Creates the export buttons through EditorExport and routes their clicks back to it. The button
// set returned by Create is kept, because the later calls for visibility and styles work on that
// same set. The area itself holds no state about the editor: the application and plug-in type are
// passed straight through.
HDREditorExportArea::HDREditorExportArea(QWidget* owner, QBoxLayout* row)
    : QObject(owner)
{
    // The translation context stays the dock's, where the button texts live.
    m_ExportButtons = EditorExport::Create(owner, row, "HDRPostProcessingDockWidget");
    connect(m_ExportButtons.lightroom, &QPushButton::clicked, this, &HDREditorExportArea::exportLRButtonClicked);
    connect(m_ExportButtons.photoshop, &QPushButton::clicked, this, &HDREditorExportArea::exportPSButtonClicked);
    connect(m_ExportButtons.elements, &QPushButton::clicked, this, &HDREditorExportArea::exportPSEButtonClicked);
    connect(m_ExportButtons.cancel, &QPushButton::clicked, this, &HDREditorExportArea::exportCancelButtonClicked);
}

void HDREditorExportArea::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    EditorExport::SetByImportApplication(m_ExportButtons, application, pluginType);
}

void HDREditorExportArea::ApplyStyles() { EditorExport::ApplyStyles(m_ExportButtons); }

// The three export slots do the same: Send takes no argument, so the button clicked has no
// influence on where the result goes.
void HDREditorExportArea::exportLRButtonClicked() { EditorExport::Send(); }
void HDREditorExportArea::exportPSButtonClicked() { EditorExport::Send(); }
void HDREditorExportArea::exportPSEButtonClicked() { EditorExport::Send(); }
void HDREditorExportArea::exportCancelButtonClicked() { EditorExport::Cancel(); }
