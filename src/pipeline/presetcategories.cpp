/*
 * Pairs each button's untranslated label with its stored key in a fixed table and translates at
 * every lookup, so a newly installed translator takes effect on the next call.
 */
#include "pipeline/presetcategories.h"

#include <QCoreApplication>

namespace PresetCategories {

namespace {

// The row position is the category index: FAVOURITES (8) is the last row, and the row for every
// preset must stay first because the key search skips it.
const SCategory kCategories[COUNT] = {
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), ""},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), "user"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Prozentual"), "percent"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Schärfen"), "sharpen"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Jpg"), "jpg"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "RAW"), "raw"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Mobile"), "mobile"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Web"), "web"},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten"), "favourites"},
};

} // namespace

const SCategory& At(int i) { return kCategories[i]; }

QString Caption(int i)
{
    if (i < 0 || i >= COUNT)
        return QString();
    return QCoreApplication::translate("HDRPresetsDockWidget", kCategories[i].label);
}

QString CaptionOfKey(const QString& key)
{
    // Starts at 1 since row 0 is no category of its own.
    for (int i = 1; i < COUNT; ++i)
        if (key == QLatin1String(kCategories[i].key))
            return Caption(i);
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate("PPPresetCategory", utf8.constData());
}

} // namespace PresetCategories
