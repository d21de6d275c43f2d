// Preset files: one INI file per preset, read and written through QSettings.
//
// Top-level keys hold the header; each operator of the chain has a section
// "Operator_%06i" with its flags and one group per parameter set
// ("Parameter_0" .. "Parameter_f"), whose non-zero values are stored as
// thousandths in a QSettings array. The reader is tolerant: a gap in the
// numbering ends the list, unknown kinds are dropped, every array is capped by
// the kind's size so a foreign or damaged file can never overrun a set.
#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "pipeline/operatorcatalogue.h"
#include "pipeline/postprocessing.h"
#include "pipeline/presetcategories.h"
#include "pipeline/services.h"
#include "pipeline/userfile.h"

namespace {

// The most values the reader takes of each parameter kind; -1 for unknown kinds.
int ValuesOfKind(int kind)
{
    static const int limits[7] = {1, 2, 12, 5, 4, 2, 256};
    return (kind >= 0 && kind < 7) ? limits[kind] : -1;
}

// The thousandths written for one value: NaN and negative values become 0, values
// whose thousandths do not fit an unsigned 32-bit integer are clamped to its top.
uint32_t EncodeValue(float value)
{
    const float product = value * 1000.0f;
    if (!(product > 0.0f))
        return 0;
    if (product >= 4294967296.0f)
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(product);
}

// Whether a value is stored at all: the format holds no negative values and no
// NaN, so those are written as 0 (a gap in the array) like a true 0.
bool IsStoredNonZero(float value) { return value > 0.0f; }

const char* const kHeaderKeysOrder[] = {"TimeStamp", "DisplayName", "Category", "SearchTag"};

} // namespace

QString CPostProcessing::GetGroupNameByIndex(int index)
{
    if (index >= 0 && index <= 9)
        return QStringLiteral("Parameter_%1").arg(index, 0, 10);
    if (index >= 10 && index <= 15)
        return QStringLiteral("Parameter_") + QChar('a' + (index - 10));
    return QString();
}

void CPostProcessing::ToSettings(bool asUser)
{
    QSettings settings(m_sSettingsPath, QSettings::IniFormat);
    settings.clear();

    const bool rewriteAsUser = asUser && m_sCategory != QLatin1String("user");
    const uint32_t timeStamp =
        rewriteAsUser ? static_cast<uint32_t>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()) : m_uiTimeStamp;
    settings.setValue(kHeaderKeysOrder[0], timeStamp);
    settings.setValue(kHeaderKeysOrder[1], m_sDisplayName);
    settings.setValue(kHeaderKeysOrder[2], rewriteAsUser ? QStringLiteral("user") : m_sCategory);
    settings.setValue(kHeaderKeysOrder[3], m_sSearchTag);
    settings.setValue("VersionMajor", 1);
    settings.setValue("VersionMinor", 21);
    settings.setValue("VersionBuild", 2653);
    settings.setValue("VersionFamily", 5);

    for (int i = 0; i < m_vecOperators.size(); ++i) {
        const SOperator& op = m_vecOperators[i];
        settings.beginGroup(QString::asprintf("Operator_%06i", i));
        settings.setValue("Kernel", op.sKernel);
        settings.setValue("eType", op.eType);
        settings.setValue("bActive", op.bActive);
        settings.setValue("iprecalcSmooth", op.iprecalcSmooth);
        settings.setValue("bReadBWPoint", op.bReadBWPoint);
        settings.setValue("bCalcBW", op.bCalcBW);
        settings.setValue("bCalcGradation", op.bCalcGradation);
        // Only 16 sets have group names; none of the catalogue's operators has more than 11.
        const int sets = std::min<int>(op.aParameters.size(), 16);
        if (op.aParameters.size() > sets)
            std::printf("%s - parameter sets beyond 16 not written\n", op.sKernel.toUtf8().constData());
        for (int j = 0; j < sets; ++j) {
            const SParameter& par = op.aParameters[j];
            settings.beginGroup(GetGroupNameByIndex(j));
            settings.setValue("eType", par.eType);
            int n = 0;
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
                if (IsStoredNonZero(par.pfValues[k]))
                    n = k + 1;
            settings.beginWriteArray("pfValues", n);
            for (int k = 0; k < n; ++k) {
                if (!IsStoredNonZero(par.pfValues[k]))
                    continue;
                settings.setArrayIndex(k);
                settings.setValue("uiValue", EncodeValue(par.pfValues[k]));
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
    settings.sync();
}

void CPostProcessing::ToSettings(const QString& path, bool asUser)
{
    const QString kept = m_sSettingsPath;
    m_sSettingsPath = path;
    ToSettings(asUser);
    m_sSettingsPath = kept;
}

bool CPostProcessing::FromSettings()
{
    // Checked before QSettings reads anything: a FIFO would block it, a sparse file
    // of gigabytes would be read whole. The preset stays as it was. A missing file
    // reads as an empty one.
    const UserFile::ECheck check = UserFile::Check(m_sSettingsPath, UserFile::MAX_PRESET_BYTES);
    if (check != UserFile::ECheck::Ok && check != UserFile::ECheck::Missing) {
        std::printf("%s - %s\n", m_sSettingsPath.toUtf8().constData(),
                    UserFile::Reason(check, UserFile::MAX_PRESET_BYTES).toUtf8().constData());
        std::fflush(stdout);
        return false;
    }
    QSettings settings(m_sSettingsPath, QSettings::IniFormat);

    if (!m_bAppend) {
        m_vecOperators.clear();
        // Read wide so that stamps from 2038 on (written unsigned) survive.
        bool ok = false;
        const qlonglong stamp = settings.value("TimeStamp", 0).toLongLong(&ok);
        m_uiTimeStamp = (ok && stamp >= 0 && stamp <= 0xFFFFFFFFLL) ? static_cast<uint32_t>(stamp) : 0;
        m_sDisplayName = settings.value("DisplayName").toString();
        m_sCategory = settings.value("Category").toString();
        if (settings.contains("SearchTag")) {
            m_sSearchTag = settings.value("SearchTag").toString();
            const QByteArray key = m_sSearchTag.toUtf8();
            m_sTranslatedSearchTag = QCoreApplication::translate("PPPresetCategory", key.constData());
        } else {
            m_sSearchTag.clear();
            m_sTranslatedSearchTag.clear();
        }
    }

    QStringList groups = settings.childGroups();
    groups.sort();
    bool result = true;

    for (int i = 0; i < groups.size(); ++i) {
        if (groups[i] != QString::asprintf("Operator_%06i", i))
            break;
        settings.beginGroup(groups[i]);
        SOperator op;
        op.sKernel = settings.value("Kernel").toString();
        if (!OperatorCatalogue::IsOffered(op.sKernel)) {
            std::printf("%s - Missing Effect: %s\n", m_sSettingsPath.toUtf8().constData(),
                        op.sKernel.toUtf8().constData());
            result = false;
            settings.endGroup();
            continue;
        }
        op.uiID = SOperator::IdOf(op.sKernel);
        op.eType = settings.value("eType", 0).toInt();
        op.bActive = settings.value("bActive", false).toBool();
        op.iprecalcSmooth = settings.value("iprecalcSmooth", 0).toInt();
        op.bReadBWPoint = settings.value("bReadBWPoint", false).toBool();
        op.bCalcBW = settings.value("bCalcBW", false).toBool();
        op.bCalcGradation = settings.value("bCalcGradation", false).toBool();

        QStringList parameterGroups = settings.childGroups();
        parameterGroups.sort();
        bool geometrySeen = false;
        for (int k = 0; k < parameterGroups.size(); ++k) {
            if (parameterGroups[k] != GetGroupNameByIndex(k))
                break;
            SParameter par;
            settings.beginGroup(parameterGroups[k]);
            par.eType = settings.value("eType", 0).toInt();
            const int size = settings.beginReadArray("pfValues");
            const int n = std::min({std::max(size, 0), PP_PARAMETER_VALUES, std::max(ValuesOfKind(par.eType), 0)});
            for (int index = 0; index < n; ++index) {
                settings.setArrayIndex(index);
                if (!settings.contains("uiValue"))
                    continue;
                bool ok = false;
                const uint32_t u = settings.value("uiValue").toString().toUInt(&ok);
                par.pfValues[index] = ok ? static_cast<float>(u) * 0.001f : 0.0f;
            }
            settings.endArray();
            settings.endGroup();
            if (ValuesOfKind(par.eType) < 0)
                continue;
            if (par.eType == eGEO)
                geometrySeen = true;
            op.aParameters.append(par);
        }
        if (!geometrySeen) {
            std::printf("%s - added missing eGEO Param\n", op.sKernel.toUtf8().constData());
            SParameter geo;
            geo.eType = eGEO;
            op.aParameters.append(geo);
        }
        m_vecOperators.append(op);
        settings.endGroup();
    }
    std::fflush(stdout);
    return result;
}

void CPostProcessing::FromSettings(const QString& path)
{
    const QString kept = m_sSettingsPath;
    m_sSettingsPath = path;
    m_bAppend = true;
    FromSettings();
    m_bAppend = false;
    m_sSettingsPath = kept;
}

QString CPostProcessing::GetDisplayName() const
{
    if (m_sCategory == QLatin1String("user"))
        return m_sDisplayName;
    if (Services::Options()->LocaleName() == QLatin1String("de_DE"))
        return m_sDisplayName;
    const QByteArray key = m_sDisplayName.toUtf8();
    return QCoreApplication::translate("PPPreset", key.constData());
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    if (m_sCategory.isEmpty())
        return GetDisplayName();
    return PresetCategories::CaptionOfKey(m_sCategory) + QLatin1Char(' ') + GetDisplayName();
}

int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= m_vecOperators.size() || m_vecOperators[row].aParameters.isEmpty())
        return 4;
    int index = 4;
    for (const SParameter& par : m_vecOperators[row].aParameters) {
        if (par.eType == eCOMBO) {
            const float mode = par.pfValues[0];
            // A NaN or out-of-range mode counts as a blend mode other than normal.
            const bool normal = std::isfinite(mode) && std::fabs(mode) < 1.0f;
            index = normal ? 0 : 1;
        } else if (par.eType == eGEO) {
            for (int slot = 0; slot < 32; ++slot) {
                const float v = par.pfValues[slot * 8];
                if (v != 0.0f || std::isnan(v)) {
                    index |= 2;
                    break;
                }
            }
        }
    }
    return index;
}
