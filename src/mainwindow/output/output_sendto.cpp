// The target file of a send: in the private temporary export folder, beside the
// source with prefix, suffix and (when the name exists) a date-time stamp, or in
// filter mode where the plug-in expects it. Names the plug-in hands over are
// refused when they could leave the export folder or name no known format.
#include "mainwindow/output/output_sendto.h"

#include "mainwindow/output/resultwriter.h"
#include "pipeline/saferemoval.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace Output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

QString Stamp(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}

// The filter plug-in's place: ExportPath and the name and extension of ExportImage.
SSendTarget FilterTarget(const SSendRequest& r)
{
    SSendTarget t;
    t.filterMode = true;
    if (r.exportPath.isEmpty()) {
        t.error = Tr("Das Filter-Plugin hat keinen Exportpfad angegeben.");
        return t;
    }
    const QString& image = r.exportImage;
    const int dot = int(image.lastIndexOf(QLatin1Char('.')));
    if (image.isEmpty() || image.contains(QLatin1Char('/')) || image.contains(QLatin1Char('\\')) ||
        image.contains(QLatin1String("..")) || dot <= 0) {
        t.error = Tr("Ungültiger Exportname des Filter-Plugins:") + QStringLiteral(" ") + image;
        return t;
    }
    const QString format = image.mid(dot);
    if (!ResultWriter::FindFormat(format)) {
        t.error = Tr("Unbekanntes Exportformat des Filter-Plugins:") + QStringLiteral(" ") + format;
        return t;
    }
    QString folder = r.exportPath + QLatin1Char('\\');
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.endsWith(QLatin1String("//")))
        folder.chop(1);
    t.target = folder + image.left(dot) + format;
    return t;
}

} // namespace

QString SendFormat(int index)
{
    return index == 0 ? QStringLiteral(".tif") : index == 1 ? QStringLiteral(".jpg") : QStringLiteral(".tiff");
}

QString WrittenTarget(const QString& target)
{
    return target.endsWith(QLatin1String(".tif32")) ? target.left(target.size() - 2) : target;
}

SSendTarget SendTarget(const SSendRequest& r)
{
    if (r.pluginType == QLatin1String("FILTER"))
        return FilterTarget(r);
    QString folder = r.tempFolder;
    QString name = r.name;
    if (r.useOriginalPath) {
        QString source = r.sourcePath.isEmpty() ? r.masterPath : r.sourcePath;
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const int slash = int(source.lastIndexOf(QLatin1Char('/')));
        folder = slash < 0 ? QString() : source.left(slash + 1);
        std::printf("MasterPath: %s\n", qPrintable(folder));
        if (!r.prefix.isEmpty())
            name = r.prefix + QStringLiteral("_") + name;
        if (!r.suffix.isEmpty())
            name = name + QStringLiteral("_") + r.suffix;
        std::printf("MasterName: %s\n", qPrintable(name));
    }
    SSendTarget t;
    t.target = folder + name + r.format;
    if (QFileInfo::exists(WrittenTarget(t.target)))
        t.target = folder + name + Stamp(r.now) + r.format;
    return t;
}

QString PrepareSendFolder()
{
    const uint uid = uint(::getuid());
    const QString path = QDir::tempPath() + QStringLiteral("/NoctaroExport-") + QString::number(uid) + QLatin1Char('/');
    const QFileInfo info(path.chopped(1));
    if (info.exists() || info.isSymLink()) {
        // Another user's folder, or a link planted in its place, is never used.
        if (info.isSymLink() || !info.isDir() || info.ownerId() != uid)
            return QString();
    } else if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return QString();
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The last hand-overs' pictures; a folder under such a name stays.
    const QStringList patterns = {QStringLiteral("*.ti*"), QStringLiteral("*.jp*")};
    QString error;
    const bool emptied = SafeRemoval::RemoveContents(path, [&](const QString& name, SafeRemoval::EKind kind) {
        const bool remove = kind != SafeRemoval::EKind::Folder && QDir::match(patterns, name);
        if (remove)
            std::printf("Remove File: %s%s\n", qPrintable(path), qPrintable(name));
        return remove;
    }, &error);
    if (!emptied)
        std::printf("Not removed: %s\n", qPrintable(error));
    return path;
}

} // namespace Output
