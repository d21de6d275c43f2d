// The readers of the panel's keys and its profile files.
#include "hdroperators/operatorkeys.h"

#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/operatorarea.h"
#include "pipeline/versionfold.h"
#include "widgets/hdrslider.h"

#include <QFileInfo>
#include <QSettings>
#include <cmath>

namespace HDROperators {

std::optional<float> ReadFloat(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    bool ok = false;
    const float v = s.value(key).toFloat(&ok);
    // The ok flag alone is not enough: toFloat() also accepts texts such as "nan" and "inf" as
    // successful conversions.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> ReadInt(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    // Text such as "12abc" clears ok and so reads as nothing, which lets a caller supply its own
    // fallback with value_or().
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<bool> ReadBool(const QSettings& s, const QString& key)
{
    if (!s.contains(key))
        return std::nullopt;
    // An INI file gives back text, while a value set earlier on the same settings object can still
    // be a bool, so both forms are handled.
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Case and outer blanks do not matter: " TRUE " reads as true, while "yes" reads as nothing.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

void SetSliderOrCentre(HDRSlider* slider, const std::optional<float>& value)
{
    if (value)
        slider->SetValueF(*value);
    else
        slider->SetToCenterValue();
}

void SaveProfile(HDROperatorDockWidget& panel, const QString& path)
{
    // QSettings writes pending changes when it is destroyed, so the file is complete only after
    // this function returns. Keys already in the file that are not set here stay in it.
    QSettings s(path, QSettings::IniFormat);
    s.setValue("VersionMajor", 1);
    s.setValue("VersionMinor", 21);
    s.setValue("VersionBuild", 2653);
    s.setValue("VersionFamily", 5);
    s.setValue("VersionVersion", 200);
    panel.SaveProject(s, QString());
}

// Does not consult IsProfileCompatible(); a caller that wants the version check runs it first.
int LoadProfile(HDROperatorDockWidget& panel, const QString& path)
{
    const QFileInfo info(path);
    QSettings s(info.isFile() ? path : QString(), QSettings::IniFormat);
    panel.LoadProject(s, QString());
    return panel.Operators()->GetCurrentHDRAlgorithmIndex();
}

int IsProfileCompatible(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    const QSettings s(path, QSettings::IniFormat);
    // With these weights version 1.21.2653, the one SaveProfile() writes, folds to 102102653, one
    // below the limit tested further down, so build 2654 is the first refused. Missing parts count
    // as 0 and therefore as old.
    const int64_t v = FoldVersion(ReadInt(s, "VersionMajor").value_or(0), ReadInt(s, "VersionMinor").value_or(0),
                                  ReadInt(s, "VersionBuild").value_or(0), 100000000, 100000);
    // The fallbacks fail the tests below on purpose: no family key gives -1 and no format key
    // gives -2. The family is tested first, so a foreign file is reported as such whatever its
    // version says.
    const int family = ReadInt(s, "VersionFamily").value_or(-1);
    const int format = ReadInt(s, "VersionVersion").value_or(0);
    if (family != 5)
        return -1;
    if (format != 200)
        return -2;
    if (v >= 102102654)
        return -3;
    return 1;
}

} // namespace HDROperators
