// Unreadable and hostile input through the whole loading road (loader, photo,
// series): each file gives its message in the progress window, nothing crashes,
// no partial document is left and the source file is not touched.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cmath>
#include <zlib.h>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "support/loadingtest.h"

namespace {

// Feeds broken, undersized and oddly named image files to a CExposureSeries and checks what it
// keeps and what it reports. Most tests put a file into the fixture's folder, from raw bytes with
// Write or from a bitmap with fixtures::Save, and hand its path to AddSeries; the size test passes
// a ready bitmap to Add. The outcome is read in two places: m_vecExposures shows what was loaded,
// and the fixture's progress recorder shows the messages.
const char* kNotLoaded = "Datei konnte nicht geladen werden.";

class BadInput : public testsupport::LoadingTest {
protected:
    // Saves a gradient and reads the file back, so that the cut files below start as real encoder
    // output. The format is passed explicitly because the name source.bin doesn't tell it; each
    // call overwrites that file.
    std::vector<uint8_t> Encoded(int format, unsigned w, unsigned h)
    {
        FIBITMAP* b = fixtures::MakeBitmap8(w, h, fixtures::Gradient(w, h));
        const QString path = dir.path(QStringLiteral("source.bin"));
        EXPECT_TRUE(fixtures::Save(b, path, format));
        FreeImage_Unload(b);
        return fixtures::ReadBytes(path);
    }
    // Loads one file as a new document and checks that nothing of it stays and
    // the file is unchanged. Returns the series' exposure count.
    int LoadAsDocument(const QString& path)
    {
        // Taken before the load, as both the content and the time stamp are compared afterwards.
        const std::vector<uint8_t> before = fixtures::ReadBytes(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        CExposureSeries series;
        // The null bitmap makes the series read the file from its path.
        QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
        series.AddSeries(files);
        EXPECT_EQ(fixtures::ReadBytes(path), before) << path.toStdString();
        EXPECT_EQ(QFileInfo(path).lastModified(), modified);
        const int count = series.m_vecExposures.size();
        if (count == 0) {
            EXPECT_EQ(series.m_pMaster, nullptr);
        }
        return count;
    }
};

// PNG chunk with its CRC.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    // The length field counts the data alone, without type and CRC, and is big-endian: 13 bytes
    // give 00 00 00 0D.
    const uint32_t n = uint32_t(data.size());
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(n >> (8 * i)));
    // The CRC covers type and data but not the length, so these two are gathered first. The type
    // must have four characters.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
    for (int i = 3; i >= 0; --i)
        out.push_back(uint8_t(crc >> (8 * i)));
}

TEST_F(BadInput, UnreadableFilesGiveTheirMessageAndNoDocument)
{
    // Larger than the 300 x 260 that loads in other tests, so size is no reason for refusal. The
    // JPEG must encode to at least 600 bytes for the cuts below.
    const std::vector<uint8_t> jpeg = Encoded(FIF_JPEG, 320, 280);
    const std::vector<uint8_t> png = Encoded(FIF_PNG, 320, 280);
    std::vector<uint8_t> hugePng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Declares 65535 x 65535 pixels of 8-bit RGB, about 12.9 GB unpacked, with a valid CRC so that
    // the header itself is well formed.
    Chunk(hugePng, "IHDR", {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 8, 2, 0, 0, 0});
    // Just the zlib header and one more byte, far from a full picture.
    Chunk(hugePng, "IDAT", {0x78, 0x9C, 0x01});
    const std::string text = "Kein Bild, nur Text.\n";
    struct Case {
        QString name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {QStringLiteral("empty.jpg"), {}},
        {QStringLiteral("cut before its scan.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 300)},
        {QStringLiteral("cut.png"), std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {QStringLiteral("text.jpg"), std::vector<uint8_t>(text.begin(), text.end())},
        {QStringLiteral("huge.png"), hugePng},
        {QStringLiteral("kaputt mit Ümlaut ß 写真.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 600)},
    };
    // All cases share one progress recorder; the distinct names keep their counts apart.
    for (const Case& c : cases) {
        const QString path = Write(c.name, c.bytes);
        EXPECT_EQ(LoadAsDocument(path), 0) << c.name.toStdString();
        EXPECT_EQ(progress.Count(1, 2, c.name + QStringLiteral(": ") + QString::fromUtf8(kNotLoaded)), 1)
            << c.name.toStdString();
    }
    // The huge PNG must fail as unreadable, not as a lack of memory.
    EXPECT_EQ(progress.Count(2, 2, QStringLiteral("Es steht nicht genug Arbeitsspeicher")), 0);
}

TEST_F(BadInput, NoImageAtAllIsReportedByTheLoader)
{
    // Text named text.jpg gets kNotLoaded above; under a .txt name another message is expected.
    const std::string text = "plain text\n";
    const QString path = Write(QStringLiteral("readme.txt"), std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(LoadAsDocument(path), 0);
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("readme.txt: Datei ist kein Bild")), 1);
}

TEST_F(BadInput, ImageBelowTheMinimumSizeIsRefused)
{
    CExposureSeries series;
    // The height is ample, so the width of 249 alone must cause the refusal.
    series.Add({QStringLiteral("/p/tall.png"), fixtures::MakeBitmap8(249, 4000, fixtures::Gradient(249, 4000)), -1});
    EXPECT_TRUE(series.m_vecExposures.isEmpty());
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("tall.png: Die geladene Bilddatei hat eine zu geringe Auflösung.")),
              1);
}

TEST_F(BadInput, FloatTiffWithNaNAndInfinityLoadsWithDefinedSamples)
{
    FIBITMAP* b = fixtures::MakeFloat(300, 260, fixtures::Gradient(300, 260), 3, 0.0f, 4.0f);
    auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, 259)); // top row
    row[0] = std::nanf("");
    row[1] = INFINITY;
    row[5] = -INFINITY;
    const QString path = dir.path(QStringLiteral("nan inf.tif"));
    ASSERT_TRUE(fixtures::Save(b, path, FIF_TIFF, TIFF_NONE));
    FreeImage_Unload(b);
    const std::vector<uint8_t> before = fixtures::ReadBytes(path);
    CExposureSeries series;
    QVector<CExposureSeries::SExposure> files{{path, nullptr, -1.0f}};
    series.AddSeries(files);
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    const CExposure* e = series.m_vecExposures[0];
    // NaN and negative infinity become 0, positive infinity the 16-bit maximum.
    EXPECT_EQ(e->m_pusBuffer[0], 0);
    EXPECT_EQ(e->m_pusBuffer[1], 65535);
    EXPECT_EQ(e->m_pusBuffer[5], 0);
    // One NaN left in the samples would turn a plain average into NaN.
    EXPECT_TRUE(std::isfinite(e->m_fAvgLuminance));
    EXPECT_EQ(fixtures::ReadBytes(path), before);
}

TEST_F(BadInput, PathsWithSpacesAndNonAsciiLoad)
{
    FIBITMAP* b = fixtures::MakeBitmap8(300, 260, fixtures::Gradient(300, 260));
    const QString path = dir.path(QStringLiteral("Ordner mit Leerzeichen Ä ø 写真.png"));
    ASSERT_TRUE(fixtures::Save(b, path, FIF_PNG));
    FreeImage_Unload(b);
    EXPECT_EQ(LoadAsDocument(path), 1);
    EXPECT_EQ(progress.CountType(2), 0);
}

TEST_F(BadInput, GoodFilesStillLoadBesideBadOnes)
{
    FIBITMAP* b = fixtures::MakeBitmap8(300, 260, fixtures::Gradient(300, 260));
    const QString good = dir.path(QStringLiteral("good.png"));
    ASSERT_TRUE(fixtures::Save(b, good, FIF_PNG));
    FreeImage_Unload(b);
    // Only the start of a JPEG signature, with nothing to decode.
    const QString bad = Write(QStringLiteral("bad.jpg"), {0xFF, 0xD8, 0xFF});
    CExposureSeries series;
    // The bad file comes first, so giving up at the first failure would lose the good one.
    QVector<CExposureSeries::SExposure> files{{bad, nullptr, -1.0f}, {good, nullptr, -1.0f}};
    series.AddSeries(files);
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    EXPECT_EQ(series.m_vecExposures[0]->m_strFileName, QStringLiteral("good.png"));
    EXPECT_EQ(progress.Count(1, 2, QStringLiteral("bad.jpg: ") + QString::fromUtf8(kNotLoaded)), 1);
}

} // namespace
