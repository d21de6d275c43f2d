/*
 * Resolves paths through the file system and then decides by string prefix whether one lies below
 * another. Located does the resolving and, for a missing entry, calls itself on the parent folder.
 * The two public tests differ in what they hand to LocatedInside: IsInside passes the path with
 * its last link followed, EntryIsInside the located folder with the last name put back as written.
 * A path that cannot be located travels as an empty string, which the tests answer with false.
 */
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
    // With only "/data/Addons" existing, "/data/Addons/new/a.dat" recurses twice, and "new" and
    // "a.dat" are appended again on the way back.
    const QString parent = Located(slash <= 0 ? QStringLiteral("/") : absolute.left(slash));
    if (parent.isEmpty())
        return QString();
    return (parent == QLatin1String("/") ? QString() : parent) + QLatin1Char('/') + absolute.mid(slash + 1);
}

namespace {
bool LocatedInside(const QString& inner, const QString& folder)
{
    const QString outer = Located(folder);
    if (inner.isEmpty() || outer.isEmpty())
        return false;
    // The closing slash keeps "/data/Addons2/a" from counting as inside "/data/Addons".
    const QString prefix = outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/');
    return inner.startsWith(prefix) && inner.size() > prefix.size();
}
} // namespace

bool IsInside(const QString& path, const QString& folder) { return LocatedInside(Located(path), folder); }

bool EntryIsInside(const QString& path, const QString& folder)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    const QString name = trimmed.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QString parent =
        Located(slash < 0 ? QDir::currentPath() : slash == 0 ? QStringLiteral("/") : trimmed.left(slash));
    if (parent.isEmpty())
        return false;
    return LocatedInside((parent == QLatin1String("/") ? QString() : parent) + QLatin1Char('/') + name, folder);
}

} // namespace AddonPaths
