// SProgramSettings: the readers that interpret the stored values.
#include "app/programsettings.h"

#include <QDir>

QString SProgramSettings::Path(int path) const
{
    if (path < 0 || path >= ePATH_COUNT)
        return QString();
    const QString& text = paths[path];
    // A folder that no longer exists is no start folder: the caller uses its own.
    if (text.isEmpty() || !QDir(text).exists())
        return QString();
    return text;
}

QString SProgramSettings::SelectedExternal() const
{
    return externalIndex >= 0 && externalIndex < kExternalCount ? externals[externalIndex] : QString();
}

int SProgramSettings::UndoLimitOfIndex(int index)
{
    static const int limits[] = {1, 5, 10, 20, 50, 0x7FFFFFF};
    return index >= 0 && index < 6 ? limits[index] : limits[5];
}
