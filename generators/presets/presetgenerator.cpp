// Strength table, chain entries from the catalogue, and the preset files.
#include "presetgenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <cmath>

#include "engine/MP_dispatch.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpositionpicker.h"

namespace SystemPresets {

namespace {

// Fixed, distinct time stamps: the first preset written gets this one
// (2020-01-01 00:00:00 UTC), each further one the next second.
constexpr uint32_t kFirstTimeStamp = 1577836800u;

// Lets a caller set the message and leave in one return statement. ParseValue and SplineDefault
// return false without a message, because their callers know the line or kernel to name.
bool Fail(QString& error, const QString& message)
{
    error = message;
    return false;
}

// Empty and 0 are different results: "0" sets the slider to 0, while "-" makes WriteSystemPresets
// drop the whole kernel from that step.
bool ParseValue(const QString& cell, std::optional<float>& value)
{
    if (cell == QLatin1String("-")) {
        value.reset();
        return true;
    }
    bool ok = false;
    // toFloat also accepts "nan" and "inf". NaN would slip through both range comparisons, so the
    // finite test is needed as well.
    const float v = cell.toFloat(&ok);
    // The preset format keeps values from 0 on; the sliders end at 1.
    if (!ok || !std::isfinite(v) || v < 0.f || v > 1.f)
        return false;
    value = v;
    return true;
}

// The line "chain sharpen Tag A B" gives category "sharpen", tag "Tag" and kernels A and B. Cells
// are split at white space, so none of them can hold a blank. Kernel names are not checked until
// BuildOperator looks them up.
bool ParseChain(const QStringList& cells, StrengthTable& table, QString& error, int line)
{
    if (cells.size() < 4)
        return Fail(error, QString("line %1: a chain needs a category, a search tag and a kernel").arg(line));
    Chain chain{cells[1], cells[2], cells.mid(3)};
    table.chains.append(chain);
    return true;
}

// The order of the columns fixes the order of the values in each step line: after "ISO A/x A/y
// B/z" a step needs its ISO number and three cells.
bool ParseHeader(const QStringList& cells, StrengthTable& table, QString& error, int line)
{
    for (int i = 1; i < cells.size(); ++i) {
        const QStringList parts = cells[i].split('/');
        // split keeps empty parts, so "A/" fails on its empty slider and "A/b/c" on its three
        // parts.
        if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
            return Fail(error, QString("line %1: column '%2' is not <kernel>/<slider>").arg(line).arg(cells[i]));
        table.columns.append(Column{parts[0], parts[1]});
    }
    return true;
}

// Relies on the columns being known already. The step joins the table only after all its cells
// have passed.
bool ParseStep(const QStringList& cells, StrengthTable& table, QString& error, int line)
{
    Step step;
    bool ok = false;
    step.iso = cells[0].toInt(&ok);
    // 9999999 is the largest number that fits the seven digits of PresetFileName.
    if (!ok || step.iso <= 0 || step.iso > 9999999)
        return Fail(error, QString("line %1: '%2' is not an ISO value").arg(line).arg(cells[0]));
    // This keeps step.values parallel to table.columns; WriteSystemPresets indexes both with the
    // same counter and does not check again.
    if (cells.size() != table.columns.size() + 1)
        return Fail(error, QString("line %1: %2 values for %3 columns").arg(line).arg(cells.size() - 1).arg(
                               table.columns.size()));
    for (int i = 1; i < cells.size(); ++i) {
        std::optional<float> v;
        if (!ParseValue(cells[i], v))
            return Fail(error, QString("line %1: '%2' is neither '-' nor a value 0..1").arg(line).arg(cells[i]));
        step.values.append(v);
    }
    // Two steps with one ISO value would share a file name within each chain, and the later preset
    // would replace the earlier one. The steps need not be in rising order.
    for (const Step& earlier : table.steps)
        if (earlier.iso == step.iso)
            return Fail(error, QString("line %1: ISO %2 twice").arg(line).arg(step.iso));
    table.steps.append(step);
    return true;
}

// The catalogue element of a kernel as the chain editor offers it: visible,
// version at most 2, the first such element of that name.
const CatalogueElement* OfferedOperator(const CatalogueDocument& catalogue, const QString& kernel)
{
    for (const CatalogueElement* op : catalogue.Operators()) {
        if (!op->Flag("visible") || op->Integer("version") > 2)
            continue;
        // The search ignores case, but the spelling must then match exactly: if the first offered
        // element is "Blur" and the table says "blur", the result is null and no later element is
        // tried.
        if (op->Text("kernel").compare(kernel, Qt::CaseInsensitive) == 0)
            return op->Text("kernel") == kernel ? op : nullptr;
    }
    return nullptr;
}

QVector<const CatalogueElement*> ElementsOf(const CatalogueElement& op, const char* name)
{
    QVector<const CatalogueElement*> out;
    op.Collect(QString::fromLatin1(name), out);
    return out;
}

// Sets the kind alone; the caller fills the values that kind uses.
SParameter NewParameter(int kind)
{
    SParameter p;
    p.eType = kind;
    return p;
}

// The curve a spline control starts with: its category's preset "default"
// (1..11; 0 would be the custom curve, which has no values of its own).
bool SplineDefault(const CatalogueElement& e, SParameter& p)
{
    const unsigned category = e.Unsigned("category");
    const unsigned preset = e.Unsigned("default");
    // Presets count from 1 but the table's rows from 0, so default 3 reads row 2. A 0 must be
    // refused here, as preset - 1 would wrap around to a huge index.
    if (category > 1 || preset < 1 || preset > unsigned(HDRPositionPicker::PRESETS))
        return false;
    // Each point has two numbers stored side by side: point 2 fills values 4 and 5.
    for (int k = 0; k < HDRPositionPicker::VALUES / 2; ++k) {
        p.pfValues[2 * k] = HDRPositionPicker::s_ppppfSplineDefaults[category][preset - 1][k][0];
        p.pfValues[2 * k + 1] = HDRPositionPicker::s_ppppfSplineDefaults[category][preset - 1][k][1];
    }
    return true;
}

} // namespace

// Chain lines may stand anywhere, but the column line must precede the first step. Reading stops
// at the first fault, and the table then still holds what was read before it, so callers must not
// use it after false.
bool ParseStrengthTable(const QString& text, StrengthTable& table, QString& error)
{
    table = StrengthTable();
    const QStringList lines = text.split('\n');
    bool header = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return of files with Windows line ends, and leading
        // blanks that would otherwise yield an empty first cell.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split(QRegularExpression("\\s+"));
        bool ok = true;
        if (cells[0] == QLatin1String("chain"))
            ok = ParseChain(cells, table, error, i + 1);
        else if (cells[0] == QLatin1String("ISO") && !header)
            ok = header = ParseHeader(cells, table, error, i + 1);
        else if (!header)
            ok = Fail(error, QString("line %1: a step before the column line").arg(i + 1));
        else
            ok = ParseStep(cells, table, error, i + 1);
        if (!ok)
            return false;
    }
    if (table.chains.isEmpty() || table.steps.isEmpty())
        return Fail(error, "the table names no chain or no step");
    return true;
}

bool ReadStrengthTable(const QString& path, StrengthTable& table, QString& error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Fail(error, QString("cannot read the strength table %1").arg(path));
    // A table is a few kilobytes; anything far larger is not one.
    if (file.size() > 1 << 20)
        return Fail(error, QString("%1 is too large for a strength table").arg(path));
    if (!ParseStrengthTable(QString::fromUtf8(file.readAll()), table, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// A name missing from the engine's list and a listed name with a null host both give false. The
// comparison is case-sensitive.
bool KernelHasHost(const QString& kernel)
{
    const QByteArray name = kernel.toUtf8();
    for (int i = 0; i < MP_kernelCount(); ++i)
        if (name == MP_kernelName(i))
            return MP_kernelHost(i) != nullptr;
    return false;
}

// The three checks at the top leave entry untouched. A later failure leaves it partly filled, so
// the caller has to discard it.
bool BuildOperator(const CatalogueDocument& catalogue, const QString& kernel, const QMap<QString, float>& sliders,
                   SOperator& entry, QString& error)
{
    const CatalogueElement* op = OfferedOperator(catalogue, kernel);
    if (!op)
        return Fail(error, QString("kernel %1 is not offered by the operator catalogue").arg(kernel));
    if (!KernelHasHost(kernel))
        return Fail(error, QString("kernel %1 has no host in the engine").arg(kernel));
    if (!ElementsOf(*op, "color").isEmpty())
        return Fail(error, QString("kernel %1 has a colour control, whose defaults need the control").arg(kernel));

    // The loops below append the complete parameter list in a fixed order; anything the record
    // already held there would shift the positions.
    entry = OperatorCatalogue::RecordFromElement(*op);
    entry.bActive = true;
    entry.aParameters.clear();
    QSet<QString> used;
    // The chain editor's order: sliders, positions, lines, curves, blend modes, geometry.
    for (const CatalogueElement* e : ElementsOf(*op, "slider")) {
        SParameter p = NewParameter(eSLIDER);
        const QString name = e->Text("name");
        // With sliders {x: 0.4}, slider x gets 0.4 and the others keep their catalogue default.
        p.pfValues[0] = sliders.contains(name) ? sliders.value(name) : e->Real("default");
        if (sliders.contains(name))
            used.insert(name);
        entry.aParameters.append(p);
    }
    for (const CatalogueElement* e : ElementsOf(*op, "position")) {
        SParameter p = NewParameter(ePOS);
        p.pfValues[0] = e->Real("x");
        p.pfValues[1] = e->Real("y");
        entry.aParameters.append(p);
    }
    for (const CatalogueElement* e : ElementsOf(*op, "line")) {
        SParameter p = NewParameter(eLINE);
        const char* keys[4] = {"x1", "y1", "x2", "y2"};
        for (int k = 0; k < 4; ++k)
            p.pfValues[k] = e->Real(keys[k]);
        entry.aParameters.append(p);
    }
    for (const CatalogueElement* e : ElementsOf(*op, "spline")) {
        SParameter p = NewParameter(eSPLINE);
        if (!SplineDefault(*e, p))
            return Fail(error, QString("kernel %1: curve '%2' has no preset default").arg(kernel, e->Text("name")));
        entry.aParameters.append(p);
    }
    // Nothing is read from the combo elements; only their number matters.
    for (int i = 0; i < ElementsOf(*op, "combo").size(); ++i) {
        SParameter p = NewParameter(eCOMBO);
        p.pfValues[0] = 0.f;    // normal blending
        p.pfValues[1] = 100.f;  // full opacity
        entry.aParameters.append(p);
    }
    for (int i = 0; i < ElementsOf(*op, "geometry").size(); ++i)
        entry.aParameters.append(NewParameter(eGEO));

    // A misspelt slider name would otherwise go unnoticed and leave the real slider at its
    // default.
    for (auto it = sliders.begin(); it != sliders.end(); ++it)
        if (!used.contains(it.key()))
            return Fail(error, QString("kernel %1 has no slider '%2'").arg(kernel, it.key()));
    return true;
}

// "sharpen" and 800 give noctaropp_v2_sharpen_0000800.ini. The leading zeros make the order by
// name follow the ISO value.
QString PresetFileName(const QString& category, int iso)
{
    return QString("noctaropp_v2_%1_%2.ini").arg(category).arg(iso, 7, 10, QLatin1Char('0'));
}

// Works in stages: build all presets in memory, check the columns, write, delete leftovers, then
// confirm the files exist. Paths are appended to written, which is not cleared first.
bool WriteSystemPresets(const CatalogueDocument& catalogue, const StrengthTable& table, const QString& folder,
                        QStringList& written, QString& error)
{
    // Build every preset first, so a fault leaves the folder as it was.
    QVector<CPostProcessing*> presets;
    // The vector holds owning raw pointers, so each return before the final release has to call
    // this first, and it must run only once.
    const auto release = [&presets] { qDeleteAll(presets); };
    // The count runs on across chains: with two chains of three steps, the second chain starts
    // three seconds after the first.
    uint32_t stamp = kFirstTimeStamp;
    for (const Chain& chain : table.chains) {
        for (const Step& step : table.steps) {
            auto* preset = new CPostProcessing;
            presets.append(preset);
            preset->SetDisplayName(QString::asprintf("ISO %d", step.iso));
            preset->SetCategory(chain.category);
            preset->m_sSearchTag = chain.searchTag;
            preset->m_uiTimeStamp = stamp++;
            preset->SetSettingsPath(QDir(folder).filePath(PresetFileName(chain.category, step.iso)));
            for (const QString& kernel : chain.kernels) {
                QMap<QString, float> sliders;
                // One dash is enough: with 0.5 for A/x and "-" for A/y, kernel A is left out
                // entirely. A kernel without columns is never left out and runs on its catalogue
                // defaults.
                bool leftOut = false;
                for (int c = 0; c < table.columns.size(); ++c) {
                    if (table.columns[c].kernel != kernel)
                        continue;
                    if (step.values[c])
                        sliders.insert(table.columns[c].slider, *step.values[c]);
                    else
                        leftOut = true;
                }
                if (leftOut)
                    continue;
                SOperator entry;
                if (!BuildOperator(catalogue, kernel, sliders, entry, error)) {
                    release();
                    return false;
                }
                preset->m_vecOperators.append(entry);
            }
        }
    }
    // Values in such a column would have no effect on any preset. The check stands before the
    // first change to the folder.
    for (const Column& column : table.columns) {
        bool inChain = false;
        for (const Chain& chain : table.chains)
            inChain |= chain.kernels.contains(column.kernel);
        if (!inChain) {
            release();
            return Fail(error, QString("column %1/%2 names a kernel of no chain").arg(column.kernel, column.slider));
        }
    }

    QDir dir(folder);
    if (!dir.mkpath(".")) {
        release();
        return Fail(error, QString("cannot create %1").arg(folder));
    }
    // Bare file names, because entryList below returns names without a path.
    QSet<QString> names;
    for (CPostProcessing* preset : presets) {
        // The writer reports nothing: a file that is there afterwards was written now.
        QFile::remove(preset->m_sSettingsPath);
        preset->ToSettings(false);
        written << preset->m_sSettingsPath;
        names.insert(QFileInfo(preset->m_sSettingsPath).fileName());
    }
    release();
    // The pattern confines the deletion to system presets; other files in the folder stay. If ISO
    // 800 leaves the table, its files from an earlier run go here.
    for (const QString& old : dir.entryList({"noctaropp_v2_*.ini"}, QDir::Files))
        if (!names.contains(old))
            dir.remove(old);
    for (const QString& path : written)
        if (!QFileInfo(path).isFile())
            return Fail(error, QString("%1 was not written").arg(path));
    return true;
}

} // namespace SystemPresets
