// One camera profile: a settings record stored as an INI file named after the
// profile ("<camera> - ISO <n>.prf") in the family folder's "Camera Profiles/".
// The header's hash binds a file to its own name, so a renamed or copied file is
// refused. Profiles are user files: only a regular file within the size cap is
// read, and a write that fails is reported, not taken for success.
#pragma once

#include "raw/rawmoduledata.h"

#include <QString>

class CRawModuleValueContainer;

class CRawModuleProfile {
public:
    static const char* const pcPROFILE_DIR_NAME;
    static constexpr const char* pcPROFILE_EXTENSION = ".prf";
    // A profile holds about eighty short lines; anything far larger is no profile.
    static constexpr qint64 MAX_PROFILE_BYTES = 256 * 1024;

    CRawModuleProfile() { Clr(); }

    void Clr();
    bool IsSet() const;
    // Writes GetDirName() + m_strFileName (nothing for an unset name); false when the
    // file could not be written, which is logged.
    bool Store(const CRawModuleValueContainer* values) const;
    // The family folder's "Camera Profiles/", with a trailing slash.
    static QString GetDirName();

    // Reads the profile file at `path` against `defaults` into *out; false (with a
    // reason) when it is no readable regular file within the cap.
    static bool Read(const QString& path, const SRawModuleData& defaults, const CRawModuleValueContainer* values,
                     SRawModuleData* out, QString* reason);
    // The MD5 of the bare file name and the program's salt, 32 lower-case hex digits.
    static QString HashFilename(const QString& fileName);

    QString m_strFileName;
    SRawModuleData m_Data;
};
