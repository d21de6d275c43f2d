// Writes the system presets of the ISO ladder.
// Usage: noctaro_systempresets <strength table> <settings folder> [catalogue]
// Without a catalogue path the program's own compiled-in catalogue is used.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "presetgenerator.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4) {
        std::fprintf(stderr, "usage: %s <strength table> <settings folder> [catalogue]\n", argv[0]);
        return 2;
    }
    QString error;
    SystemPresets::StrengthTable table;
    if (!SystemPresets::ReadStrengthTable(args[1], table, error)) {
        std::fprintf(stderr, "system presets: %s\n", qPrintable(error));
        return 1;
    }
    const QString cataloguePath = args.size() == 4 ? args[3] : OperatorCatalogue::ShippedCataloguePath();
    QFile file(cataloguePath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "system presets: cannot read the catalogue %s\n", qPrintable(cataloguePath));
        return 1;
    }
    const CatalogueDocument catalogue = CatalogueDocument::Parse(file);
    if (!catalogue.ok) {
        std::fprintf(stderr, "system presets: %s: %s at line %lld\n", qPrintable(cataloguePath),
                     qPrintable(catalogue.errorMessage), static_cast<long long>(catalogue.errorLine));
        return 1;
    }
    QStringList written;
    if (!SystemPresets::WriteSystemPresets(catalogue, table, args[2], written, error)) {
        std::fprintf(stderr, "system presets: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("system presets: %lld files in %s\n", static_cast<long long>(written.size()), qPrintable(args[2]));
    return 0;
}
