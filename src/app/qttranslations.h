// Qt's own texts (file dialogs, standard buttons) in the interface language: the
// "qtbase" catalogue of Qt's translations folder (Debian: qt6-translations-l10n).
#pragma once

#include <QString>

class QTranslator;

namespace QtTranslations {
// The one translator of Qt's texts; empty until Load found a catalogue.
QTranslator& Translator();
// Loads the catalogue for `locale` ("de_DE"); false (translator empty) when missing.
bool Load(const QString& locale);
} // namespace QtTranslations
