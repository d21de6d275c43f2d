// Files the result writer makes are clean for other programs: independent
// readers (pngcheck, exiftool's validator, tiffinfo, exrheader) take every
// written PNG, TIFF, JPEG and EXR without a warning, and the program reopens its
// own TIFFs without libtiff complaining.
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/test_writer_fixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace ResultWriter;
using namespace writertest;

namespace {

struct SToolRun {
    int exitCode = -1;
    QString out, err;
};

SToolRun RunTool(const QString& tool, const QStringList& args)
{
    SToolRun r;
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// FreeImage's messages (libtiff's among them) while a test reads a file.
QStringList g_complaints;
void DLL_CALLCONV CollectComplaint(FREE_IMAGE_FORMAT, const char* message)
{
    g_complaints << QString::fromLatin1(message ? message : "");
}

// What a call writes to stderr (libtiff prints there).
QString CaptureStderr(const std::function<void()>& call)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("no capture file");
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    call();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace

TEST(WriterClean, IndependentReadersFindNoFaultInWrittenFiles)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const int w = 64, h = 40;
    const std::vector<unsigned short> img = Gradient(w, h);
    const QString master = path("master.jpg");
    WriteMaster(master, img, w, h);
    SContext ctx;
    ctx.iDpi = 300;

    struct SCase {
        const char* name;     // saved under
        const char* written;  // file on disk
        const char* tool;     // the format's own checker besides exiftool
    };
    const SCase cases[] = {
        {"a.png", "a.png", "pngcheck"}, {"b.pn8", "b.png", "pngcheck"}, {"c.tiff", "c.tiff", "tiffinfo"},
        {"d.tif", "d.tif", "tiffinfo"}, {"e.tif32", "e.tif", "tiffinfo"}, {"f.jpg", "f.jpg", nullptr},
        {"g.exr", "g.exr", "exrheader"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SaveImageFile(path(c.name), img.data(), 100, w, h, master, nullptr, ctx), EStatus::Ok);
        const QString file = path(c.written);

        const SToolRun v = RunTool(QStringLiteral("exiftool"), {QStringLiteral("-validate"), QStringLiteral("-warning"),
                                                                QStringLiteral("-a"), file});
        EXPECT_EQ(v.exitCode, 0) << v.err.toStdString();
        EXPECT_TRUE(v.out.contains(QStringLiteral("Validate"))) << v.out.toStdString();
        // No warning at all, minor ones included (an IPTC ProgramVersion over 10 bytes was one).
        QStringList warnings;
        for (const QString& line : v.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QStringLiteral("Warning")))
                warnings << line;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();

        if (c.tool) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(c.tool)).isEmpty())
                << c.tool << " missing: run scripts/install-deps.sh";
            const SToolRun t = RunTool(QLatin1String(c.tool), {file});
            EXPECT_EQ(t.exitCode, 0) << t.out.toStdString() << t.err.toStdString();
            EXPECT_TRUE(t.err.trimmed().isEmpty()) << t.err.toStdString();
            EXPECT_FALSE(t.out.contains(QStringLiteral("warning"), Qt::CaseInsensitive)) << t.out.toStdString();
            if (QLatin1String(c.tool) == QLatin1String("pngcheck")) {
                EXPECT_TRUE(t.out.startsWith(QStringLiteral("OK:"))) << t.out.toStdString();
            }
        }

        // The program's own reader reopens the file without a complaint.
        g_complaints.clear();
        FreeImage_SetOutputMessage(CollectComplaint);
        SReadBack back;
        const QString err = CaptureStderr([&] { back = ReadBack(file); });
        FreeImage_SetOutputMessage(nullptr);
        EXPECT_EQ(back.w, w);
        EXPECT_TRUE(g_complaints.isEmpty()) << g_complaints.join('\n').toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("TIFF"))) << err.toStdString();
    }
}
