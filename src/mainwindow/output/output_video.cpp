// The video animation: the fourteen before/after frames, each on a black
// 800 x 600 canvas with the title and author as caption, written as JPEG by the
// result writer and packed into a fixed QuickTime layout of one chunk of
// Photo-JPEG samples, one a second.
#include "mainwindow/output/output_anim.h"

#include "app/hdrprogresswindow.h"
#include "mainwindow/output/outputhost.h"
#include "mainwindow/output/savetarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace Output {

namespace {

constexpr int kCanvasWidth = 800, kCanvasHeight = 600;
// One sample a second: the media runs at the movie's time scale.
constexpr quint32 kTimeScale = 1000, kSampleDuration = 1000, kDuration = kAnimFrames * kSampleDuration;
constexpr quint32 kMdatOffset = 36;

QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

// Big-endian atoms; Begin/End nest and End writes the atom's size.
class CAtoms {
public:
    void Begin(const char* type)
    {
        open.push_back(bytes.size());
        U32(0);
        Tag(type);
    }
    void End()
    {
        const qsizetype start = open.back();
        open.pop_back();
        const quint32 size = quint32(bytes.size() - start);
        for (int i = 0; i < 4; ++i)
            bytes[start + i] = char((size >> (24 - 8 * i)) & 0xFF);
    }
    void U8(unsigned v) { bytes.append(char(v & 0xFF)); }
    void U16(unsigned v)
    {
        U8(v >> 8);
        U8(v);
    }
    void U32(quint32 v)
    {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Tag(const char* four) { bytes.append(four, 4); }
    void Zeros(int n) { bytes.append(n, '\0'); }
    void Counted(const char* text)
    {
        U8(unsigned(std::strlen(text)));
        bytes.append(text);
    }
    void Matrix()
    {
        for (quint32 v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
            U32(v);
    }
    QByteArray bytes;

private:
    std::vector<qsizetype> open;
};

void SampleTable(CAtoms& a, const std::array<quint32, kAnimFrames>& lengths)
{
    a.Begin("stbl");
    a.Begin("stsd");
    a.U32(0);
    a.U32(1);
    a.Begin("jpeg");
    a.Zeros(6);
    a.U16(1);                 // data reference index
    a.U16(0);                 // version
    a.U16(0);                 // revision level
    a.Tag("FFMP");
    a.U32(512);               // temporal quality
    a.U32(512);               // spatial quality
    a.U16(kCanvasWidth);
    a.U16(kCanvasHeight);
    a.U32(0x00480000);        // 72 dpi
    a.U32(0x00480000);
    a.U32(0);                 // data size
    a.U16(1);                 // frame count
    a.Zeros(32);              // compressor name
    a.U16(24);                // depth
    a.U16(0xFFFF);            // colour table ID -1
    a.End();
    a.End();
    a.Begin("stts");
    for (quint32 v : {0u, 1u, quint32(kAnimFrames), kSampleDuration})
        a.U32(v);
    a.End();
    a.Begin("stsc");
    for (quint32 v : {0u, 1u, 1u, quint32(kAnimFrames), 1u})
        a.U32(v);
    a.End();
    a.Begin("stsz");
    for (quint32 v : {0u, 0u, quint32(kAnimFrames)})
        a.U32(v);
    for (quint32 s : lengths)
        a.U32(s);
    a.End();
    a.Begin("stco");
    for (quint32 v : {0u, 1u, kMdatOffset})
        a.U32(v);
    a.End();
    a.End();
}

void MediaInformation(CAtoms& a, const std::array<quint32, kAnimFrames>& lengths)
{
    a.Begin("minf");
    a.Begin("vmhd");
    a.U32(1);                 // version 0, flags 1
    a.Zeros(8);               // graphics mode, opcolor
    a.End();
    a.Begin("hdlr");
    a.U32(0);
    a.Tag("dhlr");
    a.Tag("url ");
    a.Zeros(12);
    a.Counted("DataHandler");
    a.End();
    a.Begin("dinf");
    a.Begin("dref");
    for (quint32 v : {0u, 1u, 12u})
        a.U32(v);
    a.Tag("url ");
    a.U32(1);                 // data in this file
    a.End();
    a.End();
    SampleTable(a, lengths);
    a.End();
}

// Every frame file read whole, in order; false (naming the file) when one is missing or empty.
bool ReadFrames(const QStringList& files, QByteArray& data, std::array<quint32, kAnimFrames>& lengths, QString* failed)
{
    for (int i = 0; i < kAnimFrames; ++i) {
        QFile f(files.value(i));
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // The movie's sizes are 32-bit: everything must stay below that.
        if (bytes.isEmpty() || quint64(data.size()) + quint64(bytes.size()) + 1024 >
                                   std::numeric_limits<quint32>::max()) {
            *failed = files.value(i);
            return false;
        }
        lengths[size_t(i)] = quint32(bytes.size());
        data += bytes;
    }
    return true;
}

bool WriteMovie(const QString& path, const QStringList& frames, QString* failed)
{
    QByteArray data;
    std::array<quint32, kAnimFrames> lengths{};
    if (!ReadFrames(frames, data, lengths, failed))
        return false;
    // Written beside the target and renamed when complete: a failed write leaves an older movie as it was.
    QSaveFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(MovieHead(quint32(data.size()))) == kMdatOffset &&
                    file.write(data) == data.size() && file.write(MovieIndex(lengths)) == 736 && file.commit();
    if (!ok)
        *failed = path;
    return ok;
}

} // namespace

QByteArray MovieHead(quint32 framesLength)
{
    CAtoms a;
    a.Begin("ftyp");
    a.Tag("qt  ");
    a.U32(0x00000200);
    a.Tag("qt  ");
    a.End();
    a.Begin("wide");
    a.End();
    a.U32(framesLength + 8);
    a.Tag("mdat");
    return a.bytes;
}

QByteArray MovieIndex(const std::array<quint32, kAnimFrames>& lengths)
{
    CAtoms a;
    a.Begin("moov");
    a.Begin("mvhd");
    for (quint32 v : {0u, 0u, 0u, kTimeScale, kDuration, 0x00010000u})
        a.U32(v);
    a.U16(0x0100);            // volume 1.0
    a.Zeros(10);
    a.Matrix();
    a.Zeros(24);              // preview, poster, selection and current times
    a.U32(2);                 // next track ID
    a.End();
    a.Begin("trak");
    a.Begin("tkhd");
    for (quint32 v : {3u, 0u, 0u, 1u, 0u, kDuration})
        a.U32(v);
    a.Zeros(16);              // reserved, layer, alternate group, volume, reserved
    a.Matrix();
    a.U32(quint32(kCanvasWidth) << 16);
    a.U32(quint32(kCanvasHeight) << 16);
    a.End();
    a.Begin("edts");
    a.Begin("elst");
    for (quint32 v : {0u, 1u, kDuration, 0u, 0x00010000u})
        a.U32(v);
    a.End();
    a.End();
    a.Begin("mdia");
    a.Begin("mdhd");
    for (quint32 v : {0u, 0u, 0u, kTimeScale, kDuration})
        a.U32(v);
    a.U32(0);                 // language, quality
    a.End();
    a.Begin("hdlr");
    a.U32(0);
    a.Tag("mhlr");
    a.Tag("vide");
    a.Zeros(12);
    a.Counted("VideoHandler");
    a.End();
    MediaInformation(a, lengths);
    a.End();
    a.End();
    a.Begin("udta");
    a.Begin("\xA9swr");
    a.U16(13);
    a.U16(0x55C4);            // language: undetermined
    a.bytes.append("Lavf55.16.102");
    a.End();
    a.End();
    a.End();
    return a.bytes;
}

QString MoviePath(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".mov");
}

QString CalcVideoAnim(IOutputHost& host, const SAnimRequest& r)
{
    CAnimFrames frames;
    if (!frames.Prepare(host, true, r.width))
        return QString();
    std::vector<unsigned short> canvas;
    try {
        canvas.resize(size_t(kCanvasWidth) * kCanvasHeight * 3);
    } catch (const std::bad_alloc&) {
        return QString();
    }
    const QString name = StampedName(QStringLiteral("_"));
    const QString start = StartFolder(host);
    QString selected;
    const QString chosen = name.isEmpty() ? QString()
                                          : host.SaveFileName(Tr("Video speichern"),
                                                              QDir(start).filePath(name),
                                                              QStringLiteral(";;Quicktime (*.mov)"), &selected);
    // The ".mov" added after the dialog is asked about here; the dialog asked about the typed name.
    if (chosen.isEmpty() ||
        !SaveTarget::MayReplace({MoviePath(chosen)}, chosen,
                                [&](const QString& title, const QString& text) { return host.AskYesNo(title, text); }))
        return QString();
    host.Statistic(QStringLiteral("m_iVideoCreated"), 1);
    SCropData caption;
    caption.bCropUsed = true;
    caption.bTextBottom = true;
    caption.bTextBackground = true;
    caption.iTextSize = 0;
    caption.strText = CaptionLine(r.title, r.author);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    const QString folder = host.UserFolder();
    QDir().mkpath(folder);
    const QSize size = frames.OutputSize();
    const int ox = (kCanvasWidth - size.width()) / 2, oy = (kCanvasHeight - size.height()) / 2;
    const QString master = MetadataSource(host, r.copyMetadata);
    QStringList files;
    QString failed;
    for (int i = 0; i < kAnimFrames && failed.isEmpty(); ++i) {
        frames.Render(i, true);
        std::fill(canvas.begin(), canvas.end(), 0);
        const size_t row = size_t(size.width()) * 3;
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(&canvas[(size_t(oy + y) * kCanvasWidth + size_t(ox)) * 3], frames.Output() + size_t(y) * row,
                        row * sizeof(unsigned short));
        files << QDir(folder).filePath(QString::asprintf("%04d.jpg", i));
        if (host.SaveImageFile(files.back(), canvas.data(), r.quality, kCanvasWidth, kCanvasHeight, master,
                               &caption) != ResultWriter::EStatus::Ok)
            failed = files.back();
        HDRProgressThread::AddMessage(14, float(i + 1) / float(kAnimFrames) * 0.995f);
    }
    // A movie with a missing frame would be broken: nothing is written then, and an older movie stays.
    const QString movie = MoviePath(chosen);
    const bool written = failed.isEmpty() && WriteMovie(movie, files, &failed);
    for (const QString& file : files)
        if (QFile::exists(file)) {
            const bool removed = QFile::remove(file);
            std::printf("Removed: %d - %s\n", removed ? 1 : 0, QFile::encodeName(file).constData());
        }
    HDRProgressThread::AddMessage(14, 1.f);
    progress.Quit();
    if (!written) {
        host.Warn(Tr("Warnung"), Tr("Das Video konnte nicht geschrieben werden:") + QLatin1Char('\n') + failed);
        return QString();
    }
    host.OpenUrl(QUrl::fromLocalFile(movie));
    return movie;
}

} // namespace Output
