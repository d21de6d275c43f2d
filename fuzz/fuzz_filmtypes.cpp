// The film-type catalogue reader ("filmtypes_noctaro.xml"): the streamed XML, the
// entry rules, every value, the diagnostics, and the same bytes once through the
// file gate, as the post-processing dock reads them.
#include "fuzz_support.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

#include "pipeline/filmtypecatalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

namespace {

void Check(const FilmTypeCatalogue::SCatalogue& c, const QString& path)
{
    // What the film-type pass relies on: the table's size, the count within it,
    // and only finite values in it.
    if (c.table.size() != size_t(FilmTypeCatalogue::RECORDS) * FilmTypeCatalogue::VALUES ||
        c.types < 0 || c.types > FilmTypeCatalogue::RECORDS)
        std::abort();
    for (float v : c.table)
        if (!std::isfinite(v))
            std::abort();
    (void)FilmTypeCatalogue::Diagnostics(c, path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(FilmTypeCatalogue::Parse(bytes), QStringLiteral("filmtypes_noctaro.xml"));
    const QString path = fuzz::WriteFile(QStringLiteral("filmtypes_noctaro.xml"), bytes);
    Check(FilmTypeCatalogue::Read(path), path);
    return 0;
}
