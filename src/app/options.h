// COptions: the process-wide options object. It carries the two processing
// switches most of the user interface consults (preview-size buffers, real-time
// recomputation), the interface language (the chosen locale and the translator
// loaded for it, kept per user in language.ini) and the door to the options
// dialog's values as one record.
#pragma once

#include "app/programsettings.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <atomic>
#include <functional>
#include <optional>

// The keys of the translation context "Program" that name the program.
namespace ProgramTexts {
inline constexpr const char* kContext = "Program";
inline constexpr const char* kNameKey = "PROGRAM_NAME";
inline constexpr const char* kEditionKey = "PROGRAM_EDITION";
// Every usable translation file translates this key.
inline constexpr const char* kVersionNameKey = "PROGRAM_VERSIONNAME";
inline constexpr const char* kVersionText = "V1.21.02653";
// The installed translation of a key, or the untranslated default when there is none.
QString Name();
QString Edition();
QString VersionName();
} // namespace ProgramTexts

class COptions {
public:
    static COptions* getInstance();
    static COptions* getInstancePtr();
    static void destroy();

    // The supported locales, in the order the options dialog lists them.
    static const QStringList& Locales();

    // Flags, locale choice, translator, log line, language.ini.
    void init();
    static bool CheckValidLocale(const QString& locale);
    // Whether the locale's translation file exists and translates the version-name key.
    bool IsLocaleAvailable(const QString& locale) const;
    // Stores a valid locale in language.ini and makes it current (the translator is
    // reloaded only by the next init).
    void SetLocale(const QString& locale);

    // The translation file of a locale (without suffix): <resources>/translations/hdrlumetra_<locale>.
    static QString TranslationFile(const QString& locale);
    // The candidate locale for a system locale name, after the regional replacements.
    static QString MapSystemLocale(const QString& systemName);

    // The options dialog's values, filled by the dialog when asked; none while there
    // is no dialog (before it is built and after it is gone).
    std::optional<SProgramSettings> ProgramSettings() const;
    // Installs (or, with an empty function, removes) the dialog's filler.
    void SetProgramSettingsSource(std::function<SProgramSettings()> source);

    const QString& Locale() const { return m_strLocale; }
    QTranslator& Translator() { return m_Translator; }

    bool m_bPreviewBuffer = true;
    bool m_bRealTime = true;
    // What the options dialog publishes for the calculation: its luminance weights
    // and "HDR-Gamma in der Bildanzeige". Read from any thread; unpublished while
    // no dialog exists.
    void PublishCalculationValues(const void* dialog, float r, float g, float b, bool hdrGammaInView);
    void WithdrawCalculationValues(const void* dialog);
    bool LuminanceWeights(float rgb[3]) const;
    bool IsHDRGammaInView() const;
    QString m_strLocale;
    QTranslator m_Translator;

    static COptions* m_pInstance;

private:
    std::function<SProgramSettings()> m_programSettingsSource;
    std::atomic<const void*> m_pCalculationPublisher{nullptr};
    std::atomic<float> m_afLuminance[3] = {{0.0f}, {0.0f}, {0.0f}};
    std::atomic<bool> m_bHDRGammaInView{false};

    COptions() = default;
    ~COptions() = default;
    // The system locale name; replaceable for tests.
    static QString SystemLocaleName();
public:
    // Non-empty: used instead of QLocale::system().name() (tests).
    static QString s_systemLocaleOverride;
    // Non-empty: the folder of the translation files instead of <resources>/translations/ (tests).
    static QString s_translationsFolderOverride;
};

// Registers COptions as the pipeline's options service.
void RegisterOptionsService();
