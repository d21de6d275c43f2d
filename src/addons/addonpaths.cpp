#include "addons/addonpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace AddonPaths {

QString Located(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // Lexical clean-up of ".." would disagree with the file system behind a link.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    }
    QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    while (absolute.size() > 1 && absolute.endsWith(QLatin1Char('/')))
        absolute.chop(1);
    const QFileInfo info(absolute);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    if (absolute == QLatin1String("/"))
        return absolute;
    // Missing, or a link that leads nowhere: its folder located, its name as written.
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    const QString parent = Located(slash <= 0 ? QStringLiteral("/") : absolute.left(slash));
    if (parent.isEmpty())
        return QString();
    return (parent == QLatin1String("/") ? QString() : parent) + QLatin1Char('/') + absolute.mid(slash + 1);
}

bool IsInside(const QString& path, const QString& folder)
{
    const QString inner = Located(path);
    const QString outer = Located(folder);
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix) && inner.size() > prefix.size();
}

} // namespace AddonPaths
