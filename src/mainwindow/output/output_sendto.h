// Handing the result to other programs: the family's installed siblings, the
// target file of a send and the private temporary export folder.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

namespace Output {

// ---- Siblings (output_siblings.cpp) -------------------------------------------------------
struct SSibling {
    QString displayName;
    QString application; // the identifier the sibling is started by
    QString program;     // its executable
};
// The installed siblings registered in the family folder, in send-to order:
// family ascending, within a family version 4 down to 0, else file-name order.
// Left out: this program's own registration (family 5, version 2), versions
// outside 0..4, negative families, registrations without application or display
// name, and those whose program ("Executable", else Path/Display_Name) is no
// executable file.
QVector<SSibling> ReadSiblings(const QString& familyFolder);

// ---- Send target (output_sendto.cpp) -------------------------------------------------------
// The send-to format box's extension: 0 ".tif", 1 ".jpg", 2 and any other ".tiff".
QString SendFormat(int index);

struct SSendRequest {
    QString name;            // the series' default name ("MyImage" when empty)
    QString masterPath;      // the master photo's file
    bool useOriginalPath = false;
    QString prefix, suffix;  // the options' name parts beside the source
    QString format;          // ".tif", ".jpg", ".tiff", ".tif32"
    QString tempFolder;      // the private export folder, with a trailing "/"
    // The hand-over's values; filter mode when pluginType is "FILTER".
    QString sourcePath, pluginType, exportImage, exportPath;
    QDateTime now;           // for the stamp of a name that exists
};
struct SSendTarget {
    QString target;  // the file to write (".tif32" already as written on disk: see WrittenTarget)
    bool filterMode = false;
    QString error;   // a refusal: nothing may be written
};
SSendTarget SendTarget(const SSendRequest& request);
// The file on disk for a target (".tif32" writes ".tif").
QString WrittenTarget(const QString& target);

// QDir::tempPath() + "/NoctaroExport-<uid>/", created with mode 0700 and cleared
// of the TIFF and JPEG files of earlier sends; empty when it cannot be had safely
// (a link, or a folder of another user).
QString PrepareSendFolder();

} // namespace Output
