/*
 * Stores one settings record as an INI file and reads it back. Read checks only that the file is
 * readable and within the size cap; comparing the record's hash with HashFilename is left to the
 * caller, who must do it before using the result.
 */
#include "raw/rawmoduleprofile.h"

#include "app/platform.h"
#include "pipeline/userfile.h"
#include "raw/rawmodulehost.h"

#include <QCryptographicHash>
#include <QSettings>

const char* const CRawModuleProfile::pcPROFILE_DIR_NAME = "Camera Profiles";

namespace {
// Fixed for the program family: profiles validate only under the same salt.
const char* const kFILENAME_SALT = "5e3a91c7";
} // namespace

void CRawModuleProfile::Clr()
{
    m_strFileName = QString::fromLatin1(RawModule::pcEMPTY);
    m_Data.Clr();
}

bool CRawModuleProfile::IsSet() const { return m_strFileName != QLatin1String(RawModule::pcEMPTY); }

bool CRawModuleProfile::Store(const CRawModuleValueContainer* values) const
{
    // Clr writes the pcEMPTY marker, and a name can also be set to an empty string; neither may
    // become a file name.
    if (m_strFileName.isEmpty() || !IsSet())
        return false;
    QSettings settings(GetDirName() + m_strFileName, QSettings::IniFormat);
    m_Data.Store(settings, values);
    // QSettings writes with a delay; sync() forces the write now, so that status() can report a
    // failure.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    RawModule::Log("CRawModuleProfile::Store() -> File could not be written: " + settings.fileName());
    return false;
}

QString CRawModuleProfile::GetDirName()
{
    return Platform::FamilyFolder() + QString::fromLatin1(pcPROFILE_DIR_NAME) + "/";
}

bool CRawModuleProfile::Read(const QString& path, const SRawModuleData& defaults,
                             const CRawModuleValueContainer* values, SRawModuleData* out, QString* reason)
{
    if (!UserFile::IsReadable(path, MAX_PROFILE_BYTES, reason))
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    out->Restore(settings, defaults, values);
    return true;
}

QString CRawModuleProfile::HashFilename(const QString& fileName)
{
    // Only the bare name and the salt enter the hash, so changed settings can be stored under the
    // same name without a new one.
    const QByteArray bytes = fileName.toUtf8() + QByteArray(kFILENAME_SALT);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
