// HDREditorExportArea: the post-processing dock's editor export buttons, in the
// title area after the editing-mode buttons. They send the result back to the
// editor that handed the images over, or cancel that hand-over; only the button
// of that editor is shown.
#pragma once

#include "app/editorexport.h"

#include <QObject>

class QBoxLayout;
class QWidget;

class HDREditorExportArea : public QObject {
    Q_OBJECT
public:
    // Builds the buttons into `row`, as children of `owner`.
    HDREditorExportArea(QWidget* owner, QBoxLayout* row);

    const EditorExport::SButtons& ExportButtons() const { return m_ExportButtons; }
    // Shows the export button of the editor that handed the images over.
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    void ApplyStyles();

public slots:
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    EditorExport::SButtons m_ExportButtons;
};
