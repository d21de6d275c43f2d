// The add-on registry: the 128 add-on slots of a program run, filled once at
// start-up from the packages installed below the per-user folder's "Addons/".
//
// A package is its description file ("*.lmaddon", an INI file with the group
// "Addon") and its installed-file list (the same name ending in ".ini"). The
// scan reads each description into a slot, rejects packages for another family
// or a newer program, and checks the recorded sizes of the listed files. Both
// files come from wherever the package came from, so they are read as hostile:
// regular files within a size cap only, every number checked, and the names that
// are later joined to folder paths must be plain file names.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// One add-on slot; the fields in the order of the description file's table.
struct sAddon {
    bool bValid = false;
    QString strName;
    bool bTextures2d = false;
    bool bTextures3d = false;
    bool bTexturesAn = false;
    bool bTexturesLi = false;
    bool bTexturesNat = false;
    bool bTexturesCd0 = false;
    bool bTexturesCd2 = false;
    QString strPPXml;
    QString strSettings;
    QString strTextures;
    QString strXml;
    QString strPresets;
    int iAddonVersion = -1;
    int iFamily = -1;
    int iMajorVersion = -1;
    int iMinorVersion = -1;
    int iBuildVersion = -1;
    int iHash = 0;
    // 0 accepted or nothing to check, 1 wrong family or newer program (or names
    // that are not plain), 2 a size-checked file changed.
    int iState = 0;
};

// One entry of an installed-file list.
struct SInstalledFile {
    QString strName;
    qint64 iSize = 0;
    bool bRemove = false;
    bool bCheckSize = false;
};

class CAddonRegistry {
public:
    static constexpr int kSlots = 128;
    static constexpr int kFamily = 5;
    // V1.21.02653 as major x 10000000 + minor x 100000 + build.
    static constexpr qint64 kProgramVersion = 12102653;
    // Cap of the description file and of the installed-file list.
    static constexpr qint64 kMaxFileBytes = 4ll << 20;

    // Receives every log line, without its line end.
    using LogSink = std::function<void(const QString& line)>;

    // `userFolder` ends in "/"; the default sink writes to standard output.
    explicit CAddonRegistry(const QString& userFolder = QString(), LogSink log = LogSink());

    // Resets `slot` and fills it from the description file at `path`; a missing,
    // unreadable, irregular or oversized file leaves the reset values.
    static void AddonLoadToStructure(const QString& path, sAddon* slot);
    // The start-up scan of "<user folder>Addons/*.lmaddon" into the slots.
    void AddonLoadAllInformation();

    // Slot i's fields; false or empty outside 0..127.
    bool AddonIsValid(int i) const;
    QString AddonGetXmlName(int i) const;
    QString AddonGetPresetPrefix(int i) const;
    // Slot i, or a reset slot outside 0..127.
    const sAddon& Slot(int i) const;
    const std::array<sAddon, kSlots>& Slots() const { return m_sAddons; }

    // major x 10000000 + minor x 100000 + build, in 64 bits (major 215 overflows 32).
    static qint64 VersionNumber(const sAddon& slot);
    // The installed-file list beside a description: cut at the last ".", then ".ini".
    static QString InstalledListPath(const QString& descriptionPath);
    // The entries of the installed-file list at `path` up to its "Amount", ending early at
    // the first entry without a name (a huge "Amount" costs nothing); nullopt when the
    // list is no regular file within the cap or has no positive "Amount".
    static std::optional<std::vector<SInstalledFile>> ReadInstalledList(const QString& path);
    // A name joined to a folder path: no "/", "\\" or "..", not absolute. Empty is plain.
    static bool IsPlainName(const QString& name);

    QString AddonFolder() const { return m_strUserFolder + QStringLiteral("Addons/"); }

private:
    // Checks the listed sizes of an accepted package; false (and one log line) at the first change.
    bool SizesMatch(const std::vector<SInstalledFile>& list);

    QString m_strUserFolder;
    LogSink m_log;
    std::array<sAddon, kSlots> m_sAddons;
};
