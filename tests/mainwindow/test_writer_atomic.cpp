// The result writer on a full disk and under kill -9, with real files and a real
// child process (noctaro_writer_child): a save that cannot complete keeps the old
// file byte for byte and says so; a save killed at any point leaves the old or
// the new file whole, never a mix, and the next save clears its leftovers.
#include "children/writer_child.h"
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/test_writer_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace writertest;

namespace {

struct SChildRun {
    bool killed = false;
    int status = -1;  // the writer's status when the child exited
    QString output;
};

class WriterAtomic : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        master_ = Path(QStringLiteral("master.jpg"));
        WriteMaster(master_, writerchild::Noise(7), writerchild::kWidth, writerchild::kHeight);
    }
    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    QStringList Leftovers() const
    {
        return QDir(dir_.path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
    }

    SChildRun Run(const QString& target, int seed, const QStringList& mode) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(NOCTARO_WRITER_CHILD_EXE),
                QStringList{target, QString::number(seed), master_} + mode);
        SChildRun r;
        if (!p.waitForFinished(300000))
            return r;
        r.killed = p.exitStatus() == QProcess::CrashExit;
        r.status = r.killed ? -1 : p.exitCode();
        r.output = QString::fromUtf8(p.readAll());
        return r;
    }
    // A complete save by the child.
    QByteArray Save(const QString& target, const QString& written, int seed) const
    {
        const SChildRun r = Run(target, seed, {QStringLiteral("limit"), QString::number(1ll << 40)});
        EXPECT_EQ(r.status, int(ResultWriter::EStatus::Ok)) << r.output.toStdString();
        return Bytes(written);
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QString master_;
};

// Every row: the metadata rows take the in-memory road, the others stream into the file.
const char* const kAllRows[][2] = {
    {"r.tif", "r.tif"}, {"r.pn8", "r.png"}, {"r.jpg", "r.jpg"},  {"r.tiff", "r.tiff"},
    {"q.png", "q.png"}, {"r.jp2", "r.jp2"}, {"r.ppm", "r.ppm"},  {"r.hdr", "r.hdr"},
    {"r.exr", "r.exr"}, {"r.tif32", "r.tif"}, {"r.pfm", "r.pfm"},
};

} // namespace

TEST_F(WriterAtomic, FullDiskKeepsTheOldFileAndReportsTheError)
{
    for (const auto& row : kAllRows) {
        SCOPED_TRACE(row[0]);
        const QString target = Path(QString::fromLatin1(row[0]));
        const QString written = Path(QString::fromLatin1(row[1]));
        const QByteArray old = Save(target, written, 1);
        ASSERT_GT(old.size(), 2048);
        // 1 KB of room: every format's new file is larger.
        const SChildRun r = Run(target, 2, {QStringLiteral("limit"), QStringLiteral("1024")});
        EXPECT_EQ(r.status, int(ResultWriter::EStatus::FileError)) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains(QStringLiteral("4 2 Dateifehler: ") + written)) << r.output.toStdString();
        EXPECT_EQ(Bytes(written), old);
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();
    }
}

TEST_F(WriterAtomic, KillAtAnyPointLeavesOldOrNewWholeAndTheNextSaveClearsUp)
{
    // Two rows of each road: in memory with metadata, streamed by FreeImage.
    for (const char* name : {"k.tiff", "k.png", "k.exr", "k.ppm"}) {
        SCOPED_TRACE(name);
        const QString target = Path(QString::fromLatin1(name));
        const QByteArray fresh = Save(Path(QStringLiteral("ref-") + name), Path(QStringLiteral("ref-") + name), 2);
        const qint64 n = fresh.size();
        struct SPoint {
            const char* stage;
            qint64 bytes;
            bool surelyKilled;  // a write point past the last write is never reached
        };
        const SPoint points[] = {{"write", 0, true},          {"write", 1, false},      {"write", n / 3, false},
                                 {"write", 2 * n / 3, false}, {"write", n - 1, false},  {"synced", 0, true},
                                 {"renamed", 0, true}};
        for (const SPoint& p : points) {
            SCOPED_TRACE(std::string(p.stage) + " " + std::to_string(p.bytes));
            const QByteArray old = Save(target, target, 1);
            ASSERT_NE(old, fresh);
            const SChildRun r = Run(target, 2, {QStringLiteral("kill"), QString::fromLatin1(p.stage),
                                                QString::number(p.bytes)});
            if (p.surelyKilled)
                EXPECT_TRUE(r.killed) << r.output.toStdString();
            else
                EXPECT_TRUE(r.killed || r.status == int(ResultWriter::EStatus::Ok)) << r.output.toStdString();
            const QByteArray now = Bytes(target);
            // After the rename the new file is in place; before it the old one.
            if (QLatin1String(p.stage) == QLatin1String("renamed") || !r.killed)
                EXPECT_TRUE(now == fresh);
            else
                EXPECT_TRUE(now == old);
            EXPECT_LE(Leftovers().size(), 1);
        }
        // The next complete save removes what the killed ones left.
        EXPECT_EQ(Save(target, target, 2), fresh);
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();
        QFile::remove(target);
    }
}
