// The selective painter's part of a project: a folder "SelectivePainter" inside
// the project's data folder with its own settings file and the containers'
// buffer files. A save empties that folder first, so only a real folder is
// used: a link in its place could point anywhere, and emptying it would delete
// files elsewhere. Inside it, regular files and links are removed (the links'
// targets stay); subfolders and anything else stay untouched.
#include "tools/selectivepainter/selectivepainter.h"

#include "pipeline/saferemoval.h"
#include "pipeline/userfile.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Buffers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

const QString CSelectivePainter::STR_DIR_NAME = QStringLiteral("SelectivePainter");
const QString CSelectivePainter::ID_FILE_VERSION_MAJOR = QStringLiteral("VersionMajor");
const QString CSelectivePainter::ID_FILE_VERSION_MINOR = QStringLiteral("VersionMinor");

namespace {

// The folder ready for a new save: made when missing, emptied of its files.
// False when it is a link or not a folder, or cannot be made.
bool PrepareFolder(const QString& dataFolder, const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || (info.exists() && !info.isDir())) {
        ToolLog::Write("CSelectivePainter::SaveProject() -> Not a folder, nothing saved: " + folder);
        return false;
    }
    if (!info.exists() && !QDir(dataFolder).mkdir(CSelectivePainter::STR_DIR_NAME)) {
        ToolLog::Write("CSelectivePainter::SaveProject() -> Could not create " + folder);
        return false;
    }
    QString error;
    const bool emptied = SafeRemoval::RemoveContents(
        folder, [](const QString&, SafeRemoval::EKind kind) {
            return kind == SafeRemoval::EKind::File || kind == SafeRemoval::EKind::Link;
        },
        &error);
    // A file of the last save left in place could be read back as this one's.
    if (!emptied)
        ToolLog::Write("CSelectivePainter::SaveProject() -> Not emptied, nothing saved: " + error);
    return emptied;
}

} // namespace

QString CSelectivePainter::DirPath(const QString& dataFolder) { return dataFolder + "/" + STR_DIR_NAME; }

QString CSelectivePainter::SettingsFilepath(const QString& folder) { return folder + "/SelectivePainter.ini"; }

void CSelectivePainter::SaveProject(QSettings&, const QString& dataFolder)
{
    ToolLog::Write("CSelectivePainter::SaveProject() -> " + dataFolder);
    try {
        const QString folder = DirPath(dataFolder);
        // A project that claims a save it does not hold would lose the masks on its next load.
        if (!PrepareFolder(dataFolder, folder)) {
            IProject::ReportSaveFailure();
            return;
        }
        QSettings settings(SettingsFilepath(folder), QSettings::IniFormat);
        settings.clear();
        settings.setValue(ID_FILE_VERSION_MAJOR, iFILE_VERSION_MAJOR);
        settings.setValue(ID_FILE_VERSION_MINOR, iFILE_VERSION_MINOR);
        ToolLog::Write(QString("CSelectivePainter::SaveProject() -> Saving data version  V%1.%2")
                           .arg(iFILE_VERSION_MAJOR)
                           .arg(iFILE_VERSION_MINOR));
        pMaskContainer->tSave(settings, folder);
        pImageContainer->tSave(settings, folder);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw Helper::CExceptionIOFailure();
    } catch (const std::exception& e) {
        IProject::ReportSaveFailure();
        ProcessException(e, false);
    }
}

void CSelectivePainter::LoadProject(QSettings&, const QString& dataFolder)
{
    ToolLog::Write("CSelectivePainter::tLoadProject() -> " + dataFolder);
    Clear();
    try {
        const QString folder = DirPath(dataFolder);
        const QString file = SettingsFilepath(folder);
        if (!QFileInfo(folder).isDir() || !QFileInfo::exists(file))
            return;
        // A FIFO or an oversized file under the settings' name is never handed to QSettings.
        QString reason;
        if (!UserFile::IsReadable(file, UserFile::MAX_PROJECT_BYTES, &reason)) {
            ToolLog::Write("CSelectivePainter::tLoadProject() -> " + file + ": " + reason);
            throw Helper::CExceptionIOFailure();
        }
        QSettings settings(file, QSettings::IniFormat);
        const int major = settings.value(ID_FILE_VERSION_MAJOR, -1).toInt();
        const int minor = settings.value(ID_FILE_VERSION_MINOR, -1).toInt();
        ToolLog::Write(
            QString("CSelectivePainter::tLoadProject() -> Found data version  V%1.%2").arg(major).arg(minor));
        if (major != iFILE_VERSION_MAJOR)
            return;
        // Stored sizes are trusted only up to the document the masks belong to.
        const Helper::SImageMetric source = GetSourceImage();
        const Helper::CSize document(source.width, source.height);
        pMaskContainer->tLoad(settings, folder, document);
        pImageContainer->tLoad(settings, folder, document);
        pPainter->PrepareData(false);
    } catch (const std::exception& e) {
        ProcessException(e, true);
    }
}
