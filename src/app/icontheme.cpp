// The program's icon theme (see icontheme.h).
#include "app/icontheme.h"

#include "app/platform.h"

#include <QIcon>
#include <QStringList>

namespace IconTheme {

QString DrawnIconFolder() { return Platform::ResourceFolder() + "/icons"; }

void Install()
{
    QStringList paths = QIcon::themeSearchPaths();
    // The resources come first among the two: their folder holds the theme's index.
    for (const QString& path : {QStringLiteral(":/icons"), DrawnIconFolder()})
        if (!paths.contains(path))
            paths << path;
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("silk"));
}

} // namespace IconTheme
