// COptions: locale choice with fallbacks, translator loading and language.ini.
#include "app/options.h"
#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <iostream>

#include "app/platform.h"
#include "pipeline/userfile.h"
#include "engine/MP_calc.h"
#include "pipeline/services.h"

namespace ProgramTexts {
namespace {
QString translated(const char* key, const char* fallback)
{
    const QString t = QCoreApplication::translate(kContext, key);
    return t == QLatin1String(key) ? QString::fromLatin1(fallback) : t;
}
} // namespace
QString Name() { return translated(kNameKey, "Noctaro"); }
QString Edition() { return translated(kEditionKey, "standard"); }
QString VersionName() { return translated(kVersionNameKey, "Noctaro"); }
} // namespace ProgramTexts

COptions* COptions::m_pInstance = nullptr;
QString COptions::s_systemLocaleOverride;
QString COptions::s_translationsFolderOverride;

COptions* COptions::getInstance()
{
    if (m_pInstance == nullptr)
        m_pInstance = new COptions();
    return m_pInstance;
}

COptions* COptions::getInstancePtr() { return m_pInstance; }

void COptions::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

const QStringList& COptions::Locales()
{
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};
    return locales;
}

bool COptions::CheckValidLocale(const QString& locale) { return Locales().contains(locale, Qt::CaseSensitive); }

QString COptions::TranslationFile(const QString& locale)
{
    const QString folder = s_translationsFolderOverride.isEmpty() ? Platform::ResourceFolder("translations")
                                                                  : s_translationsFolderOverride;
    return folder + "hdrlumetra_" + locale;
}

namespace {
bool translatesVersionName(const QTranslator& t)
{
    return !t.isEmpty() && !t.translate(ProgramTexts::kContext, ProgramTexts::kVersionNameKey).isEmpty();
}
QString languageIni() { return Platform::PerUserFolder() + "language.ini"; }
} // namespace

bool COptions::IsLocaleAvailable(const QString& locale) const
{
    QTranslator probe;
    if (!probe.load(TranslationFile(locale)))
        return false;
    return translatesVersionName(probe);
}

QString COptions::MapSystemLocale(const QString& systemName)
{
    struct Replacement {
        const char* to;
        QStringList from;
    };
    static const Replacement table[] = {
        {"de_DE", {"de_AT", "de_CH", "de_LU", "de_LI"}},
        {"en_GB", {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"}},
        {"fr_FR", {"fr_BE", "fr_CA", "fr_LU", "fr_CH"}},
    };
    QString name = systemName;
    for (const Replacement& r : table)
        for (const QString& f : r.from)
            name.replace(f, QLatin1String(r.to), Qt::CaseInsensitive);
    return name;
}

QString COptions::SystemLocaleName()
{
    return s_systemLocaleOverride.isEmpty() ? QLocale::system().name() : s_systemLocaleOverride;
}

void COptions::init()
{
    m_bPreviewBuffer = MP_UI_GetIsBatchMode() != 0;
    m_bRealTime = true;

    QString candidate;
    if (QFileInfo::exists(languageIni()) && UserFile::IniUsable(languageIni())) {
        QSettings ini(languageIni(), QSettings::IniFormat);
        candidate = ini.value("locale").toString();
    } else {
        candidate = MapSystemLocale(SystemLocaleName());
    }
    if (!CheckValidLocale(candidate))
        candidate = "en_GB";

    // load() empties the translator first, so a failed load leaves it empty.
    (void)m_Translator.load(TranslationFile(candidate));
    if (!translatesVersionName(m_Translator)) {
        for (const QString& l : Locales()) {
            if (IsLocaleAvailable(l)) {
                candidate = l;
                (void)m_Translator.load(TranslationFile(l));
                break;
            }
        }
    }
    std::cout << "Selected Locale: " << candidate.toStdString() << std::endl;
    SetLocale(candidate);
    // Without Qt's catalogue its dialogs stay English inside a translated interface.
    if (!QtTranslations::Load(candidate))
        std::cout << "Qt translations not found for " << candidate.toStdString() << std::endl;
}

std::optional<SProgramSettings> COptions::ProgramSettings() const
{
    if (!m_programSettingsSource)
        return std::nullopt;
    return m_programSettingsSource();
}

void COptions::SetProgramSettingsSource(std::function<SProgramSettings()> source)
{
    m_programSettingsSource = std::move(source);
}

void COptions::SetLocale(const QString& locale)
{
    if (!CheckValidLocale(locale))
        return;
    m_strLocale = locale;
    UserFile::WriteIni(languageIni(), [&](QSettings& ini) { ini.setValue("locale", locale); });
}

void COptions::PublishCalculationValues(const void* dialog, float r, float g, float b, bool hdrGammaInView)
{
    m_afLuminance[0].store(r);
    m_afLuminance[1].store(g);
    m_afLuminance[2].store(b);
    m_bHDRGammaInView.store(hdrGammaInView);
    m_pCalculationPublisher.store(dialog);
}

void COptions::WithdrawCalculationValues(const void* dialog)
{
    const void* expected = dialog;
    m_pCalculationPublisher.compare_exchange_strong(expected, nullptr);
}

bool COptions::LuminanceWeights(float rgb[3]) const
{
    if (!m_pCalculationPublisher.load())
        return false;
    for (int i = 0; i < 3; ++i)
        rgb[i] = m_afLuminance[i].load();
    return true;
}

bool COptions::IsHDRGammaInView() const { return m_pCalculationPublisher.load() && m_bHDRGammaInView.load(); }

namespace {
class OptionsService : public Services::IOptions {
public:
    bool IsPreviewBuffer() const override { return COptions::getInstance()->m_bPreviewBuffer; }
    QString LocaleName() const override
    {
        const QString l = COptions::getInstance()->Locale();
        return l.isEmpty() ? QStringLiteral("de_DE") : l;
    }
    bool LuminanceWeights(float rgb[3]) const override { return COptions::getInstance()->LuminanceWeights(rgb); }
    bool IsHDRGammaInView() const override { return COptions::getInstance()->IsHDRGammaInView(); }
};
} // namespace

void RegisterOptionsService()
{
    static OptionsService service;
    Services::SetOptions(&service);
}
