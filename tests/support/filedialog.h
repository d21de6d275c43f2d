// Answers an open or save file dialog as a user does: the path typed into the
// name field, then accepted.
#pragma once
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QString>

namespace testsupport {

// The field is written directly, not through selectFile: selectFile leaves a
// focused name field alone, and the field takes the focus whenever the window
// manager activates the dialog, which left the start name in it and the dialog
// waiting on its own "file not found" box. False, to be tried again, while the
// dialog does not read the path back yet (its folder model loads in the
// background).
inline bool TypeIntoFileDialog(QFileDialog* dialog, const QString& path)
{
    auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!edit || !dialog->isVisible())
        return false;
    edit->setText(path);
    if (dialog->selectedFiles().value(0) != path)
        return false;
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

} // namespace testsupport
