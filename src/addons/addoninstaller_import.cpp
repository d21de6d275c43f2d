// Importing a package: checks that it fits this program and that every file it
// would write lies inside the add-on folder, copies its files and writes its
// installed-file list. The running program is not changed: the next start reads it.
#include "addons/addoninstaller.h"

#include "addons/addonpaths.h"
#include "addons/addonprompter.h"
#include "addons/texturecatalogue.h"
#include "app/options.h"
#include "pipeline/userfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <iostream>
#include <vector>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

const char* const kExtension = ".lmaddon";

// The files of `folder` matching `pattern`, files only, in name order.
QStringList FilesOf(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

qint64 SizeOf(const QString& path)
{
    return UserFile::Check(path, UserFile::NO_SIZE_CAP) == UserFile::ECheck::Ok ? QFileInfo(path).size() : 0;
}

QString RestartText()
{
    return QStringLiteral("\r\n\r\n\r\n") + Tr("NEUSTART erforderlich:") + QStringLiteral("\r\n\r\n") +
           Tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.");
}

struct SCopy {
    QString source;
    QString destination;
    qint64 maxBytes = -1; // a texture: the most the texture library reads of it
};

QString Megabytes(qint64 bytes) { return QString::number(double(bytes) / 1048576.0, 'f', 1) + QStringLiteral(" MB"); }

// The texture copies of `copies` from `first` on whose source is larger than the
// library ever reads are taken out and named in `refused` with both sizes.
void DropOversizedTextures(std::vector<SCopy>& copies, size_t first, QStringList& refused)
{
    for (size_t i = first; i < copies.size();) {
        SCopy& c = copies[i];
        c.maxBytes = qint64(TextureCatalogue::MostBytesRead(QFileInfo(c.source).fileName().toStdString()));
        const qint64 size = SizeOf(c.source);
        if (size <= c.maxBytes) {
            ++i;
            continue;
        }
        refused << c.source + QStringLiteral(" (") + Megabytes(size) + QStringLiteral(", ") + Tr("höchstens") +
                       QLatin1Char(' ') + Megabytes(c.maxBytes) + QLatin1Char(')');
        copies.erase(copies.begin() + qsizetype(i));
    }
}

} // namespace

CAddonInstaller::CAddonInstaller(const QString& userFolder, IAddonPrompter& prompter, CAddonRegistry::LogSink log)
    : m_strUserFolder(userFolder), m_Prompter(prompter), m_log(std::move(log))
{
    if (!m_log)
        m_log = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
}

QString CAddonInstaller::Filter() { return QStringLiteral("Noctaro Addon (*") + kExtension + QLatin1Char(')'); }

QString CAddonInstaller::ProgramName()
{
    return QStringLiteral("%1 %2").arg(ProgramTexts::Name(), ProgramTexts::Edition());
}

void CAddonInstaller::ImportCommand(const QString& startFolder, QStringList& imported)
{
    AddonImport(m_Prompter.OpenFileName(Tr("Addon importieren"), startFolder, Filter()), imported);
}

bool CAddonInstaller::CopyFile(const QString& source, const QString& destination, qint64 maxBytes)
{
    // The same file under two names: deleting the destination would destroy the source.
    if (AddonPaths::Located(source) == AddonPaths::Located(destination))
        return QFileInfo(source).isFile();
    QFile in;
    if (!UserFile::OpenRegular(in, source, UserFile::NO_SIZE_CAP, nullptr))
        return false;
    // A link in the destination's place is replaced, never written through.
    if (QFileInfo(destination).isSymLink() && !QFile::remove(destination))
        return false;
    // The old destination stays whole until the new copy is complete.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block;
    qint64 copied = 0;
    while (!(block = in.read(1 << 20)).isEmpty()) {
        copied += block.size();
        if ((maxBytes >= 0 && copied > maxBytes) || out.write(block) != block.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

void CAddonInstaller::AddonImport(QString path, QStringList& imported)
{
    if (path.isEmpty())
        return;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A description that cannot be read is named with what is wrong with it, not called incompatible.
    QString unreadable;
    if (!UserFile::IsReadable(path, CAddonRegistry::kMaxFileBytes, &unreadable)) {
        const QFileInfo link(path);
        if (link.isSymLink())
            unreadable += QStringLiteral(" (") + Tr("Verknüpfung auf") + QLatin1Char(' ') + link.symLinkTarget() +
                          QLatin1Char(')');
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Die Addon-Beschreibung kann nicht gelesen werden:") + QStringLiteral("\r\n\r\n") + path +
                              QStringLiteral("\r\n") + unreadable,
                          false);
        return;
    }
    sAddon addon;
    CAddonRegistry::AddonLoadToStructure(path, &addon);

    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString sourceFolder = path.left(slash + 1);
    const QString packageName = path.mid(slash + 1);
    const QString folder = AddonFolder();
    const QString incompatible = Tr("Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + ProgramName();

    // Only a description the start-up scan would list, for this family and product.
    if (addon.iFamily != CAddonRegistry::kFamily || addon.iHash != kHash || !packageName.endsWith(kExtension) ||
        packageName.size() == qsizetype(qstrlen(kExtension))) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"), incompatible, false);
        return;
    }
    if (CAddonRegistry::VersionNumber(addon) > CAddonRegistry::kProgramVersion) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Dieses Addon benötigt mindestens die Programmversion") +
                              QStringLiteral(" V%1.%2.%3")
                                  .arg(addon.iMajorVersion)
                                  .arg(addon.iMinorVersion)
                                  .arg(addon.iBuildVersion) +
                              QStringLiteral("\r\n\r\n") + Tr("Ihre Programmversion ist") + QLatin1Char(' ') +
                              QLatin1String(ProgramTexts::kVersionText),
                          false);
        return;
    }

    // The plan: entry 0 the description, 1 the catalogue, then presets and textures.
    std::vector<SCopy> copies;
    copies.push_back({path, folder + packageName});
    copies.push_back({sourceFolder + addon.strXml + QLatin1Char('/') + addon.strPPXml,
                      folder + QStringLiteral("xml/") + addon.strPPXml});
    const QString presetSource = sourceFolder + addon.strSettings;
    const QString textureSource = sourceFolder + addon.strTextures;
    QStringList skipped;
    const QString package = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    const auto plan = [&](const QString& from, const QString& pattern, const QString& to) {
        for (const QString& f : FilesOf(from, pattern)) {
            const QString source = from + QLatin1Char('/') + f;
            // A file linked in from outside the package is no part of it.
            if (AddonPaths::IsInside(source, package))
                copies.push_back({source, folder + to + f});
            else
                skipped << source;
        }
    };
    plan(presetSource, QStringLiteral("*.ini"), QStringLiteral("settings/"));
    const size_t presetsEnd = copies.size();
    plan(textureSource, QStringLiteral("*.dat"), QStringLiteral("textures/"));
    // A texture beyond what the library reads would fill the disk for nothing.
    QStringList oversized;
    DropOversizedTextures(copies, presetsEnd, oversized);

    // Every destination inside the add-on folder, links resolved, before anything is made.
    const QString listPath = CAddonRegistry::InstalledListPath(folder + packageName);
    bool inside = CAddonRegistry::IsPlainName(addon.strPPXml) && AddonPaths::IsInside(listPath, folder);
    for (const SCopy& c : copies)
        inside = inside && AddonPaths::IsInside(c.destination, folder);
    for (const char* sub : {"xml/", "settings/", "textures/"})
        inside = inside && AddonPaths::IsInside(folder + QLatin1String(sub), folder);
    if (!inside) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"), incompatible, false);
        return;
    }

    for (const char* sub : {"xml/", "settings/", "textures/"})
        QDir().mkpath(folder + QLatin1String(sub));
    // The description and the catalogue keep their places in the list; a preset or
    // texture that was not copied is not the package's to check or to keep.
    std::vector<SInstalledFile> installed;
    for (size_t i = 0; i < copies.size(); ++i) {
        const bool copied = (i == 1 && addon.strPPXml.isEmpty()) ||
                            ((i != 1 || AddonPaths::IsInside(copies[i].source, package)) &&
                             CopyFile(copies[i].source, copies[i].destination, copies[i].maxBytes));
        if (!copied)
            skipped << copies[i].source;
        if (!copied && i > 1)
            continue;
        const QString& destination = copies[i].destination;
        installed.push_back({destination, SizeOf(destination), i <= 1, i <= 1 || i >= presetsEnd});
    }

    const bool listWritten = UserFile::WriteIni(listPath, [&](QSettings& list) {
        list.setValue(QStringLiteral("Amount"), int(installed.size()));
        for (size_t i = 0; i < installed.size(); ++i) {
            list.setValue(QStringLiteral("name%1").arg(i), installed[i].strName);
            list.setValue(QStringLiteral("size%1").arg(i), installed[i].iSize);
            list.setValue(QStringLiteral("remove%1").arg(i), installed[i].bRemove);
            list.setValue(QStringLiteral("checksize%1").arg(i), installed[i].bCheckSize);
        }
    }, CAddonRegistry::kMaxFileBytes);
    if (!listWritten) {
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          Tr("Das Addon konnte nicht importiert werden, seine Dateiliste ließ sich nicht schreiben:") +
                              QStringLiteral("\r\n\r\n") + listPath,
                          false);
        return;
    }
    QStringList problems;
    if (!skipped.isEmpty())
        problems << Tr("Diese Dateien des Addons konnten nicht kopiert werden:") + QStringLiteral("\r\n\r\n") +
                        skipped.join(QStringLiteral("\r\n"));
    if (!oversized.isEmpty())
        problems << Tr("Diese Texturen sind größer, als das Programm sie lesen kann, und wurden nicht kopiert:") +
                        QStringLiteral("\r\n\r\n") + oversized.join(QStringLiteral("\r\n"));
    if (problems.isEmpty())
        m_Prompter.Inform(IAddonPrompter::eInformation, Tr("Addon importiert"),
                          Tr("Das Addon wurde erfolgtreich importiert.") + RestartText(), false);
    else
        m_Prompter.Inform(IAddonPrompter::eWarning, Tr("Warnung"),
                          problems.join(QStringLiteral("\r\n\r\n")) + RestartText(), false);
    imported.removeAll(packageName);
    imported << packageName;
}
