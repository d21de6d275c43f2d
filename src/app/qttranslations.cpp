/*
 * Keeps a single translator, created on first use, which Load refills for a locale, trying
 * "qtbase_de_DE" before the shorter "qtbase_de".
 */
#include "app/qttranslations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslations {

QTranslator& Translator()
{
    static QTranslator translator;
    return translator;
}

bool Load(const QString& locale)
{
    return Translator().load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace QtTranslations
