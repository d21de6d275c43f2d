// The film-type catalogue "filmtypes_noctaro.xml": named looks of 25 values
// each that the post-processing dock offers in its film-type box and the
// pipeline's film-type pass applies. The reader streams the XML once (no tree,
// no recursion, nesting bounded), takes every "operator" element below the
// document element in document order, and reads only its attributes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <vector>

#include "pipeline/services.h"

namespace FilmTypeCatalogue {

constexpr int RECORDS = 512;                          // film types taken at most
constexpr int VALUES = Services::FILMTYPE_VALUES;     // values of one record
constexpr qint64 MAX_BYTES = 4ll << 20;               // the shipped file: 4 KB; 512 full entries: ~400 KB
constexpr int MAX_DEPTH = 64;                         // the shipped file nests 2 deep

// The attribute names of a record's values, in record order.
extern const char* const ATTRIBUTES[VALUES];

// One accepted entry: a film type or a separator line.
struct SEntry {
    QString name;
    bool separator = false;
};

struct SCatalogue {
    QVector<SEntry> entries;  // accepted entries in document order
    std::vector<float> table; // RECORDS records of VALUES values; records 0 .. types - 1 filled
    int types = 0;            // accepted entries that are not separators
    // Not read at all (folder, FIFO, too large, unreadable); empty when read or missing.
    QString refusal;
    bool missing = false;     // no file under the name: no message, nothing taken
    // An XML error stops the reading; what came before it stays taken.
    QString parseError;
    qint64 errorLine = 0;
    qint64 errorColumn = 0;
    // The first value that is not a finite number (all such values read as 0).
    QString valueFault;
};

// Reads the catalogue from XML text. A value that does not parse reads as 0; a
// non-finite one ("nan", "inf", beyond the float range) too, and is named in valueFault.
SCatalogue Parse(const QByteArray& xml);

// Reads the file at `path` through the file gate (a regular file of at most MAX_BYTES).
SCatalogue Read(const QString& path);

// The lines the reader's diagnostics write for `path`, empty when there is nothing to say.
QVector<QString> Diagnostics(const SCatalogue& catalogue, const QString& path);

} // namespace FilmTypeCatalogue
