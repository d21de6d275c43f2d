// The editor export area both side docks carry: three "Export -> ..." buttons
// and a cancel button, shown after an image editor handed the images over. Each
// dock builds its own four buttons with texts in its own translation context;
// the visibility rule, the styles and what the buttons do are shared here.
#pragma once

#include <QString>

class QBoxLayout;
class QObject;
class QPushButton;
class QWidget;

namespace EditorExport {

// What the area needs of the main window; registered when the window is built.
class IHost {
public:
    virtual ~IHost() = default;
    // Sends the result back to the editor remembered from the hand-over.
    virtual void SendToImportApplication() = 0;
    // Closes the main window through its normal close handling.
    virtual void Exit() = 0;
    virtual void SetButtonStyleGreen(QPushButton* button) = 0;
    virtual void SetButtonStyleRed(QPushButton* button) = 0;
};
IHost* Host();
void SetHost(IHost* host);

struct SButtons {
    QPushButton* lightroom = nullptr;
    QPushButton* photoshop = nullptr;
    QPushButton* elements = nullptr;
    QPushButton* cancel = nullptr;
};

// Builds the four flat, hidden buttons with the dock's texts (translated in
// `context`), parent `parent`, appended to `layout`.
SButtons Create(QWidget* parent, QBoxLayout* layout, const char* context);
// Shows the button of the named editor ("Lightroom", "Photoshop", "Photoshop
// Elements", compared whole and case-sensitively) and the cancel button for a
// filter plug-in ("FILTER").
void SetByImportApplication(const SButtons& buttons, const QString& application, const QString& pluginType);
// Green for the three send buttons, red for the cancel button.
void ApplyStyles(const SButtons& buttons);
// The send buttons' action.
void Send();
// The cancel button's action: no save question, then the window closes.
void Cancel();

} // namespace EditorExport
