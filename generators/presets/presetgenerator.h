// The system presets of the ISO ladder, made from a strength table at build time.
//
// The table names the chains (a category and its kernels in order) and, per
// ladder step, the values of the sliders it sets. Every operator of a chain
// starts as the chain editor would add it from the operator catalogue (its
// flags and every parameter at its default) and only the table's sliders are
// overridden; the preset is then written by the program's own preset writer.
// A kernel the catalogue does not offer, or one the engine has no host for,
// is refused: a shipped preset must run.
#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "pipeline/operators.h"
#include "pipeline/operatorcatalogue.h"

namespace SystemPresets {

struct Chain {
    QString category;     // "percent", "sharpen"
    QString searchTag;    // "Entrauschen", "Schärfen"
    QStringList kernels;  // in chain order
};

struct Column {
    QString kernel;
    QString slider;  // the slider's catalogue name
};

struct Step {
    int iso = 0;
    QVector<std::optional<float>> values;  // one per column; empty: the operator is left out
};

struct StrengthTable {
    QVector<Chain> chains;
    QVector<Column> columns;
    QVector<Step> steps;
};

// Reads a table file; false with a message naming the line on any fault.
bool ReadStrengthTable(const QString& path, StrengthTable& table, QString& error);
bool ParseStrengthTable(const QString& text, StrengthTable& table, QString& error);

// Whether the engine has a host for a kernel name.
bool KernelHasHost(const QString& kernel);

// A chain entry of `kernel` with the catalogue's defaults and the given slider
// values (by catalogue name); false with a message when the kernel is not
// offered, has no host, a slider name is unknown or a parameter kind cannot be
// built without its control.
bool BuildOperator(const CatalogueDocument& catalogue, const QString& kernel, const QMap<QString, float>& sliders,
                   SOperator& entry, QString& error);

// "noctaropp_v2_<category>_<iso, seven digits>.ini"
QString PresetFileName(const QString& category, int iso);

// Writes one preset per chain and step into `folder` (created if missing) and
// removes system preset files there that the table no longer makes. Nothing is
// written when any preset cannot be built.
bool WriteSystemPresets(const CatalogueDocument& catalogue, const StrengthTable& table, const QString& folder,
                        QStringList& written, QString& error);

} // namespace SystemPresets
