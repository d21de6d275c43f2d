// The device program's source and the defines in front of it.
#include "pipeline/openclsource.h"

#include <QFile>

static void InitKernelResources() { Q_INIT_RESOURCE(kernels); }

namespace OpenCLSource {

QStringList DefineNames()
{
    QStringList names{"FEATURE_FILTERLIST_LAYEREFFECT", "FEATURE_FILTERLIST_GEOMETRY"};
    static const char* const disabled[] = {
        "TMfattal",     "TMmeanlog",       "TMmeanexp",     "TMsigmoid",         "TMmeandiff",     "TMmeanlin",
        "TMgradlum",    "TMconstgradlum",  "TMlummeangrad", "RadialBlur",        "DirSharpen",     "DirBlur",
        "Rotate",       "AddReflector",    "Plastics",      "WaxPaint",          "LightTuner",     "TiltShift",
        "Focus",        "Sharpen",         "ImageBloom",    "SkySmooth",         "ColorContrast",  "LocalContour",
        "LocalContrast", "VeilingGlare",   "ChannelSmooth", "ColorPencilPaint",  "ComicPaint",     "ColorIntensity",
        "LocalWhitebalance", "DeNoiseVariance", "Oilpaint", "ArtworkEnhance",    "ColorEnhance",   "Enhance"};
    for (const char* k : disabled)
        names << QStringLiteral("CL_DISABLE_Pixel") + QLatin1String(k);
    return names;
}

QString Prepare(const QString& text, const QStringList& names)
{
    QString s = text;
    for (const QString& n : names)
        s = QStringLiteral("#define ") + n + QStringLiteral(" \r\n") + s;
    return s;
}

QString ReadResource()
{
    InitKernelResources();
    QFile f(QStringLiteral(":/kernels/MP_calc.cl"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QByteArray ProgramText()
{
    const QString text = ReadResource();
    return text.isEmpty() ? QByteArray() : Prepare(text, DefineNames()).toUtf8();
}

} // namespace OpenCLSource
