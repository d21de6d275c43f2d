// Shared preset file work of the library (see presetfiles.h).
#include "postprocessing/presetfiles.h"

#include "pipeline/postprocessing.h"
#include "pipeline/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace PresetFiles {

namespace {
const QLatin1String kPrefix("noctaropp_vu_");
const QLatin1String kSuffix(".ini");
} // namespace

long long UserPresetNumber(const QString& fileName)
{
    if (!fileName.startsWith(kPrefix) || !fileName.endsWith(kSuffix))
        return -1;
    const QString digits = fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,15}$"));
    if (!decimal.match(digits).hasMatch())
        return -1;
    return digits.toLongLong();
}

QString NextUserPresetPath(const QString& folder)
{
    long long next = 0;
    const QStringList names = QDir(folder).entryList({kPrefix + "*" + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        next = std::max(next, UserPresetNumber(name) + 1);
    QString path;
    for (;; ++next) {
        path = folder + QString::asprintf("noctaropp_vu_%06lld.ini", next);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

bool Write(CPostProcessing& preset, const QString& path, bool asUser, bool mustBeNew, QString* reason)
{
    const QFileInfo info(path);
    const bool existed = info.exists() || info.isSymLink();
    if (mustBeNew && existed) {
        if (reason)
            *reason = QStringLiteral("%1 already exists").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (existed && !info.isFile()) {
        if (reason)
            *reason = QStringLiteral("%1 is no regular file").arg(QDir::toNativeSeparators(path));
        return false;
    }
    preset.ToSettings(path, asUser);
    QSettings check(path, QSettings::IniFormat);
    const bool ok = QFileInfo(path).isFile() && check.status() == QSettings::NoError
        && check.value("DisplayName").toString() == preset.m_sDisplayName
        && check.childGroups().size() == preset.m_vecOperators.size();
    if (!ok) {
        if (!existed)
            QFile::remove(path);
        if (reason)
            *reason = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(path));
    }
    return ok;
}

void CountUse(const char* counter)
{
    Services::IMainWindow* window = Services::MainWindow();
    if (window && window->HasStatistic())
        window->HandleStatisticValue(QString::fromLatin1(counter), 1);
}

} // namespace PresetFiles
