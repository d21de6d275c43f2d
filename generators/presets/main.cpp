// Writes the system presets of the ISO ladder, or the denoise area's icons.
// Usage: noctaro_systempresets <strength table> <settings folder> [catalogue]
//        noctaro_systempresets --icons <strength table> <swatch table> <theme folder>
// Without a catalogue path the program's own compiled-in catalogue is used. The
// icons are one ISO plate per step of the strength table and one colour swatch
// per line of the swatch table, and the gradient picker's 56 presets.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "denoiseicons.h"
#include "gradienticons.h"
#include "presetgenerator.h"

namespace {

int Failed(const char* what, const QString& error)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(error));
    return 1;
}

int WritePresets(const QStringList& args)
{
    QString error;
    SystemPresets::StrengthTable table;
    if (!SystemPresets::ReadStrengthTable(args[1], table, error))
        return Failed("system presets", error);
    const QString cataloguePath = args.size() == 4 ? args[3] : OperatorCatalogue::ShippedCataloguePath();
    QFile file(cataloguePath);
    if (!file.open(QIODevice::ReadOnly))
        return Failed("system presets", QString("cannot read the catalogue %1").arg(cataloguePath));
    const CatalogueDocument catalogue = CatalogueDocument::Parse(file);
    if (!catalogue.ok)
        return Failed("system presets", QString("%1: %2 at line %3")
                                            .arg(cataloguePath, catalogue.errorMessage)
                                            .arg(catalogue.errorLine));
    QStringList written;
    if (!SystemPresets::WriteSystemPresets(catalogue, table, args[2], written, error))
        return Failed("system presets", error);
    std::printf("system presets: %lld files in %s\n", static_cast<long long>(written.size()), qPrintable(args[2]));
    return 0;
}

int WriteIcons(const QStringList& args)
{
    QString error;
    SystemPresets::StrengthTable table;
    if (!SystemPresets::ReadStrengthTable(args[2], table, error))
        return Failed("denoise icons", error);
    QVector<DenoiseIcons::Swatch> swatches;
    if (!DenoiseIcons::ReadSwatchTable(args[3], swatches, error))
        return Failed("denoise icons", error);
    QVector<int> isos;
    for (const SystemPresets::Step& step : table.steps)
        isos << step.iso;
    QStringList written;
    if (!DenoiseIcons::WriteDenoiseIcons(isos, swatches, args[4], written, error))
        return Failed("denoise icons", error);
    // After the denoise icons, which clear the folder of other pictures.
    if (!GradientIcons::WriteGradientIcons(args[4] + "/" + DenoiseIcons::kSwatchFolder, written, error))
        return Failed("gradient icons", error);
    std::printf("denoise icons: %lld files in %s\n", static_cast<long long>(written.size()), qPrintable(args[4]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--icons"))
        return WriteIcons(args);
    if (args.size() < 3 || args.size() > 4 || args[1].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr,
                     "usage: %s <strength table> <settings folder> [catalogue]\n"
                     "       %s --icons <strength table> <swatch table> <theme folder>\n",
                     argv[0], argv[0]);
        return 2;
    }
    return WritePresets(args);
}
