/*
 * Scans the description files in name order into the slots and answers lookups from them
 * afterwards. Each file passes through the same steps: its keys are copied into a slot, family,
 * version and names are checked, then the installed-file list is read and its recorded sizes are
 * compared with the disk. A slot becomes valid only when every step succeeds. Failures are not
 * returned to the caller but stay in the slot's state and in the log.
 */
#include "addons/addonregistry.h"

#include "pipeline/userfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <iostream>

namespace {

// Slot returns a reference, so an index out of range needs an object that outlives the call.
const sAddon kResetSlot{};

// Writes the field only when the key is present, so a missing key keeps the value the slot was
// reset to. ReadBool and ReadInt do the same.
void ReadText(const QSettings& ini, const char* key, QString* field)
{
    if (ini.contains(QLatin1String(key)))
        *field = ini.value(QLatin1String(key)).toString();
}

void ReadBool(const QSettings& ini, const char* key, bool* field)
{
    if (ini.contains(QLatin1String(key)))
        *field = ini.value(QLatin1String(key)).toBool();
}

// Text that is no number reads as 0 (Qt's conversion); a number beyond 32 bits is
// clamped, never wrapped (a wrapped major version could fit this program).
void ReadInt(const QSettings& ini, const char* key, int* field)
{
    if (!ini.contains(QLatin1String(key)))
        return;
    bool ok = false;
    // Read in 64 bits first: a plain cast would turn 4294967301 into 5, which is kFamily, while
    // the clamp gives 2147483647.
    const qlonglong v = ini.value(QLatin1String(key)).toLongLong(&ok);
    *field = ok ? int(std::clamp<qlonglong>(v, INT_MIN, INT_MAX)) : 0;
}

qint64 ReadInt64(const QSettings& ini, const QString& key)
{
    bool ok = false;
    const qint64 v = ini.value(key).toLongLong(&ok);
    return ok ? v : 0;
}

// The size of a checked file: 0 unless it is a regular file that opens for reading
// (a FIFO under a listed name must not block the start).
qint64 ActualSize(const QString& path)
{
    if (path.isEmpty() || UserFile::Check(path, UserFile::NO_SIZE_CAP) != UserFile::ECheck::Ok)
        return 0;
    return QFileInfo(path).size();
}

} // namespace

CAddonRegistry::CAddonRegistry(const QString& userFolder, LogSink log)
    : m_strUserFolder(userFolder), m_log(std::move(log))
{
    // Calling an empty std::function throws, so a default sink is set here and the other methods
    // log without a test.
    if (!m_log)
        m_log = [](const QString& line) { std::cout << line.toStdString() << std::endl; };
}

void CAddonRegistry::AddonLoadToStructure(const QString& path, sAddon* slot)
{
    if (!slot)
        return;
    *slot = sAddon{};
    // Tested before QSettings opens the file, because QSettings would parse a file of any size.
    if (!UserFile::IsReadable(path, kMaxFileBytes, nullptr))
        return;
    const QSettings ini(path, QSettings::IniFormat);
    ReadText(ini, "Addon/name", &slot->strName);
    ReadBool(ini, "Addon/textures_2d", &slot->bTextures2d);
    ReadBool(ini, "Addon/textures_3d", &slot->bTextures3d);
    ReadBool(ini, "Addon/textures_an", &slot->bTexturesAn);
    ReadBool(ini, "Addon/textures_li", &slot->bTexturesLi);
    ReadBool(ini, "Addon/textures_nat", &slot->bTexturesNat);
    ReadBool(ini, "Addon/textures_cd0", &slot->bTexturesCd0);
    ReadBool(ini, "Addon/textures_cd2", &slot->bTexturesCd2);
    ReadText(ini, "Addon/ppxml", &slot->strPPXml);
    ReadText(ini, "Addon/settings", &slot->strSettings);
    ReadText(ini, "Addon/textures", &slot->strTextures);
    ReadText(ini, "Addon/xml", &slot->strXml);
    ReadText(ini, "Addon/presets", &slot->strPresets);
    ReadInt(ini, "Addon/hash", &slot->iHash);
    ReadInt(ini, "Addon/addonversion", &slot->iAddonVersion);
    ReadInt(ini, "Addon/family", &slot->iFamily);
    ReadInt(ini, "Addon/majorversion", &slot->iMajorVersion);
    ReadInt(ini, "Addon/minorversion", &slot->iMinorVersion);
    ReadInt(ini, "Addon/buildversion", &slot->iBuildVersion);
}

void CAddonRegistry::AddonLoadAllInformation()
{
    m_log(QStringLiteral("Loading Addons..."));
    // Clears the results of an earlier scan, so slots beyond the new file count hold no old
    // package.
    m_sAddons.fill(sAddon{});

    const QString folder = AddonFolder();
    QStringList files = QDir(folder).entryList({QStringLiteral("*.lmaddon")},
                                               QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    // QString's operator< compares code units: the case-sensitive name order.
    std::sort(files.begin(), files.end());
    // With 130 files, the last two in name order get no slot.
    const int count = std::min<int>(kSlots, int(files.size()));

    for (int i = 0; i < count; ++i) {
        sAddon& slot = m_sAddons[size_t(i)];
        const QString path = folder + files[i];
        AddonLoadToStructure(path, &slot);
        // An add-on made for exactly this version passes: 1, 21 and 2653 give 10000000 + 2100000 +
        // 2653 = 12102653, which is not greater than kProgramVersion. Minor version 22 gives at
        // least 12200000 and is rejected.
        if (slot.iFamily != kFamily || VersionNumber(slot) > kProgramVersion || !IsPlainName(slot.strPPXml) ||
            !IsPlainName(slot.strPresets)) {
            slot.iState = 1;
        } else {
            // Without a usable list the slot stays invalid with state 0, a combination the
            // information report leaves out.
            const auto list = ReadInstalledList(InstalledListPath(path));
            if (list) {
                slot.iState = 0;
                slot.bValid = true;
                if (!SizesMatch(*list)) {
                    slot.bValid = false;
                    slot.iState = 2;
                }
            }
        }
        m_log(QStringLiteral(" Addon '") + slot.strName +
              (slot.bValid ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }
    m_log(QString(61, QLatin1Char('_')));
}

bool CAddonRegistry::SizesMatch(const std::vector<SInstalledFile>& list)
{
    for (const SInstalledFile& entry : list) {
        if (!entry.bCheckSize)
            continue;
        const qint64 actual = ActualSize(entry.strName);
        // The log line gives the recorded size first: a missing file recorded with 100 bytes
        // appears as "100/0".
        if (entry.iSize != actual) {
            m_log(QStringLiteral(" Addon File ") + entry.strName + QStringLiteral(" -> wrong size: ") +
                  QString::number(entry.iSize) + QLatin1Char('/') + QString::number(actual));
            return false;
        }
    }
    return true;
}

std::optional<std::vector<SInstalledFile>> CAddonRegistry::ReadInstalledList(const QString& path)
{
    if (!UserFile::IsReadable(path, kMaxFileBytes, nullptr))
        return std::nullopt;
    const QSettings list(path, QSettings::IniFormat);
    // An absent or non-numeric "Amount" reads as 0 and so counts as no list.
    const qint64 amount = ReadInt64(list, QStringLiteral("Amount"));
    if (amount <= 0)
        return std::nullopt;
    std::vector<SInstalledFile> entries;
    // Entries are numbered from 0 without gaps: with "name0" and "name2" present, the result holds
    // one entry, whatever "Amount" says.
    for (qint64 k = 0; k < amount; ++k) {
        const QString nameKey = QStringLiteral("name%1").arg(k);
        if (!list.contains(nameKey))
            break;
        SInstalledFile entry;
        entry.strName = list.value(nameKey).toString();
        entry.iSize = ReadInt64(list, QStringLiteral("size%1").arg(k));
        entry.bRemove = list.value(QStringLiteral("remove%1").arg(k)).toBool();
        entry.bCheckSize = list.value(QStringLiteral("checksize%1").arg(k)).toBool();
        entries.push_back(entry);
    }
    return entries;
}

bool CAddonRegistry::AddonIsValid(int i) const { return Slot(i).bValid; }
QString CAddonRegistry::AddonGetXmlName(int i) const { return Slot(i).strPPXml; }
QString CAddonRegistry::AddonGetPresetPrefix(int i) const { return Slot(i).strPresets; }

const sAddon& CAddonRegistry::Slot(int i) const
{
    return i >= 0 && i < kSlots ? m_sAddons[size_t(i)] : kResetSlot;
}

qint64 CAddonRegistry::VersionNumber(const sAddon& slot)
{
    return qint64(slot.iMajorVersion) * 10000000 + qint64(slot.iMinorVersion) * 100000 + slot.iBuildVersion;
}

// "Addons/a.b.lmaddon" becomes "Addons/a.b.ini". The last dot is sought in the whole path, so the
// file name itself needs an extension, which the scan's "*.lmaddon" pattern ensures.
QString CAddonRegistry::InstalledListPath(const QString& descriptionPath)
{
    const qsizetype dot = descriptionPath.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? descriptionPath : descriptionPath.left(dot)) + QStringLiteral(".ini");
}

// The two dots are refused anywhere in the name, so "a..xml" is not plain either.
bool CAddonRegistry::IsPlainName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QStringLiteral("..")) && !QDir::isAbsolutePath(name);
}
