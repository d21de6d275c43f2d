// The film-type catalogue reader: the file gate (a FIFO, a folder, an oversized
// file and a missing one), nesting far beyond the bound without recursion, values
// that are no finite number, and the diagnostics naming the file.
#include <gtest/gtest.h>

#include "pipeline/filmtypecatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using FilmTypeCatalogue::SCatalogue;

QByteArray Entry(const QByteArray& name, const QByteArray& values = QByteArray())
{
    return "<operator visible=\"1\" version=\"1\" name=\"" + name + "\" " + values + "/>";
}

float Value(const SCatalogue& c, int type, int value)
{
    return c.table[size_t(type) * FilmTypeCatalogue::VALUES + size_t(value)];
}

class FilmTypeCatalogueTest : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& bytes) const
    {
        const QString p = dir_.filePath(QString::fromLatin1(name));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    QTemporaryDir dir_;
};

TEST_F(FilmTypeCatalogueTest, OnlyARegularFileWithinTheCapIsRead)
{
    const QString fifo = dir_.filePath("fifo.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir_.filePath("folder.xml");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString large = Write("large.xml", "<a>" + Entry("eins") + "</a>");
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(FilmTypeCatalogue::MAX_BYTES + 1)); // sparse: costs no disk
    }
    struct Case {
        const char* what;
        QString path;
        bool missing;
    };
    for (const Case& c : {Case{"FIFO", fifo, false}, Case{"folder", folder, false}, Case{"too large", large, false},
                          Case{"missing", dir_.filePath("none.xml"), true}}) {
        SCOPED_TRACE(c.what);
        const SCatalogue catalogue = FilmTypeCatalogue::Read(c.path); // returns at once, also for the FIFO
        EXPECT_EQ(catalogue.types, 0);
        EXPECT_TRUE(catalogue.entries.isEmpty());
        EXPECT_EQ(catalogue.table.size(), size_t(FilmTypeCatalogue::RECORDS) * FilmTypeCatalogue::VALUES);
        EXPECT_EQ(catalogue.missing, c.missing);
        EXPECT_EQ(catalogue.refusal.isEmpty(), c.missing);
        const QVector<QString> lines = FilmTypeCatalogue::Diagnostics(catalogue, c.path);
        if (c.missing) {
            EXPECT_TRUE(lines.isEmpty()) << "a missing catalogue is no fault";
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_TRUE(lines[0].startsWith("ERROR in " + c.path + ": ")) << lines[0].toStdString();
        }
    }
    // The same catalogue within the cap is read.
    const SCatalogue ok = FilmTypeCatalogue::Read(Write("ok.xml", "<a>" + Entry("eins") + "</a>"));
    EXPECT_EQ(ok.types, 1);
    EXPECT_TRUE(ok.refusal.isEmpty());
}

// A million open elements: the reader walks them with a counter, stops at the
// bound with an error and keeps the entries read before.
TEST_F(FilmTypeCatalogueTest, NestingIsBoundedWithoutRecursion)
{
    QByteArray deep = "<a>" + Entry("null") + "<b>" + Entry("eins", "grainstrength=\"0.25\"");
    deep += QByteArray("<c>").repeated(1000000);
    deep += Entry("zu tief");
    const SCatalogue c = FilmTypeCatalogue::Parse(deep);
    EXPECT_FALSE(c.parseError.isEmpty());
    ASSERT_EQ(c.types, 2);
    EXPECT_EQ(c.entries[1].name, QStringLiteral("eins"));
    EXPECT_FLOAT_EQ(Value(c, 1, 6), 0.25f);
    // At the bound itself everything is read.
    QByteArray atBound = QByteArray("<c>").repeated(FilmTypeCatalogue::MAX_DEPTH - 1) + Entry("tief") +
                         QByteArray("</c>").repeated(FilmTypeCatalogue::MAX_DEPTH - 1);
    const SCatalogue bound = FilmTypeCatalogue::Parse(atBound);
    EXPECT_TRUE(bound.parseError.isEmpty()) << bound.parseError.toStdString();
    EXPECT_EQ(bound.types, 1);
}

// Every value that is no finite single-precision number reads as 0, and the first
// one is named with its entry and attribute; readable values are taken as written.
TEST_F(FilmTypeCatalogueTest, ValuesThatAreNoFiniteNumberReadAsZeroAndAreNamed)
{
    struct Case {
        const char* text;
        float value;
        bool fault;
    };
    const Case cases[] = {
        {"0.75", 0.75f, false}, {"-2", -2.f, false},   {"3e38", 3e38f, false}, {"", 0.f, false},
        {"abc", 0.f, false},    {"nan", 0.f, true},    {"inf", 0.f, true},     {"-inf", 0.f, true},
        {"1e39", 0.f, true},    {"-1e39", 0.f, true},  {"1e400", 0.f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const QByteArray xml = "<a>" + Entry("null") + Entry("Blick", "contrast=\"" + QByteArray(k.text) + "\"") +
                               "</a>";
        const QString path = Write("values.xml", xml);
        const SCatalogue c = FilmTypeCatalogue::Read(path);
        ASSERT_EQ(c.types, 2);
        EXPECT_EQ(Value(c, 1, 2), k.value);
        EXPECT_EQ(!c.valueFault.isEmpty(), k.fault);
        const QVector<QString> lines = FilmTypeCatalogue::Diagnostics(c, path);
        ASSERT_EQ(lines.size(), k.fault ? 1 : 0);
        if (k.fault) {
            EXPECT_TRUE(lines[0].startsWith("ERROR in " + path + ": "));
            EXPECT_TRUE(lines[0].contains(QStringLiteral("Blick")));
            EXPECT_TRUE(lines[0].contains(QStringLiteral("contrast")));
        }
    }
    // Several faults: one message, for the first.
    const SCatalogue two =
        FilmTypeCatalogue::Parse("<a>" + Entry("x", "gradation=\"nan\" whitepoint=\"inf\"") + Entry("y", "aura=\"inf\"") + "</a>");
    EXPECT_TRUE(two.valueFault.contains(QStringLiteral("gradation")));
    EXPECT_EQ(FilmTypeCatalogue::Diagnostics(two, "f.xml").size(), 1);
}

// An XML error keeps what came before it and is reported as the catalogue's parse error.
TEST_F(FilmTypeCatalogueTest, AnXmlErrorKeepsTheEntriesBeforeIt)
{
    const SCatalogue c = FilmTypeCatalogue::Parse("<a>" + Entry("null") + Entry("eins") + "<operator visible=\"1\" name=");
    EXPECT_EQ(c.types, 2);
    EXPECT_FALSE(c.parseError.isEmpty());
    const QVector<QString> lines = FilmTypeCatalogue::Diagnostics(c, "x.xml");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("ERROR in filmtypes.xml: "));
    EXPECT_TRUE(lines[0].contains(" at line 1 column "));
}

} // namespace
