// The 32-bit result of a batch series: which photo is the fusion's master, and
// the series' photos fused at full size into a float bitmap that a 32-bit
// format then writes (the batch's own weighting gives every photo its part,
// so the result is never the black picture of empty weight maps).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "batch/batch_fixture.h"
#include "batch/batchfusion.h"
#include "batch/batchseriesprocessor.h"
#include "engine/hdr/MP_fusion.h"
#include "mainwindow/output/resultwriter.h"
#include "support/engine_start.h"

namespace {

using BatchFusion::SPhoto;
using EOutcome = IBatchSeriesRunner::EOutcome;

// A grey TIFF with a diagonal gradient whose level `tone` (0..1) sets its brightness.
bool WriteGrey(const QString& path, unsigned width, unsigned height, float tone)
{
    FIBITMAP* b = FreeImage_Allocate(int(width), int(height), 24);
    if (!b)
        return false;
    for (unsigned y = 0; y < height; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, int(y));
        // All three channels get the same value, so the picture is grey. With tone 0.3 the level
        // runs from 0.3 * 255 * 0.3, cut to 22, at x = y = 0 up to 76 at the far corner of a 300 x
        // 260 picture. A tone up to 1 cannot overflow the byte.
        for (unsigned x = 0; x < width; ++x)
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] =
                BYTE(tone * 255.0f * (0.3f + 0.7f * float(x + y) / float(width + height)));
    }
    const bool ok = FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

TEST(BatchFusion, TheMasterIsTheMarkedActivePhotoElseTheLastActiveOne)
{
    // The arrays serve only as distinct addresses. Each holds three values, far fewer than the 8 x
    // 4 picture named below needs, so this works only while FillRecord stores the pointers without
    // reading pixels.
    const uint16_t images[4][3] = {};
    // Builds a series from pairs of active and master flags; photo i gets the address of
    // images[i], so a series may have at most four photos.
    auto photos = [&](std::initializer_list<std::pair<bool, bool>> flags) {
        QVector<SPhoto> out;
        int i = 0;
        for (const auto& [active, master] : flags) {
            SPhoto p;
            p.image = images[i++];
            p.active = active;
            p.master = master;
            out.append(p);
        }
        return out;
    };
    const struct {
        QVector<SPhoto> photos;
        // An index into the whole series, inactive photos included; -1 when no photo is active.
        int master;
    } cases[] = {
        {photos({{true, false}, {true, true}, {true, false}}), 1},   // the second is marked
        {photos({{true, false}, {true, false}, {true, false}}), 2},  // none marked: the third
        {photos({{true, false}, {true, false}, {false, false}}), 1}, // the last active one
        {photos({{true, false}, {false, true}, {true, false}}), 2},  // a marked photo taken out is no master
        {photos({{false, false}, {false, false}}), -1},
        {{}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.master);
        EXPECT_EQ(BatchFusion::MasterIndex(c.photos), c.master);
        MP_HDR_DATA record;
        BatchFusion::FillRecord(c.photos, 8, 4, nullptr, record);
        // The record names its master by image pointer, not by index, as its own arrays leave out
        // inactive photos. In the fourth case the master is photo 2 of the series but only the
        // second image of the record.
        EXPECT_EQ(record.master, c.master < 0 ? nullptr : c.photos[c.master].image);
    }
}

TEST(BatchFusion, TheRecordHoldsTheActivePhotosInSeriesOrder)
{
    const uint16_t images[4][3] = {};
    // All photos share this weight map and the manual one, so the checks on them show only that
    // the pointers arrive. The order is proved by the image addresses and the luminances.
    const uint16_t weight[1] = {65535};
    const int16_t manual[1] = {0};
    QVector<SPhoto> photos(4);
    for (int i = 0; i < 4; ++i) {
        photos[i].image = images[i];
        photos[i].weight = weight;
        photos[i].manual = manual;
        photos[i].avgLuminance = 0.1f * float(i + 1);
    }
    photos[1].active = false;
    MP_HDR_DATA record;
    // Filling the record with ones first makes the checks for cleared fields mean something: a
    // field FillRecord left alone would not read as null or zero.
    std::memset(&record, 0xff, sizeof(record));
    FIBITMAP* const bitmap = reinterpret_cast<FIBITMAP*>(&record); // only its address is kept
    BatchFusion::FillRecord(photos, 6, 5, bitmap, record);
    EXPECT_EQ(record.width, 6);
    EXPECT_EQ(record.height, 5);
    EXPECT_EQ(record.image[0], images[0]);
    EXPECT_EQ(record.image[1], images[2]);
    EXPECT_EQ(record.image[2], images[3]);
    // The luminances are 0.1, 0.2, 0.3 and 0.4. With photo 1 out, the later photos move up without
    // a gap, so slot 1 holds the 0.3 of photo 2.
    EXPECT_FLOAT_EQ(record.avgluminance[1], 0.3f);
    EXPECT_EQ(record.weightmap[2], weight);
    EXPECT_EQ(record.manualweightmap[2], manual);
    // No photo is marked, so the last active one is the master.
    EXPECT_EQ(record.master, images[3]);
    EXPECT_FLOAT_EQ(record.sigmoid, 0.5f);
    EXPECT_EQ(record.fibitmap, bitmap);
    // Everything else is cleared.
    EXPECT_EQ(record.result, nullptr);
    EXPECT_EQ(record.depthmap, nullptr);
    EXPECT_EQ(record.synthetic[0], 0);
    EXPECT_EQ(record.p[0][0], 0.0f);
}

class BatchFusionFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // Makes a job from file names in the test's folder, in the order given. The files need not
    // exist, which lets a test name a missing photo.
    SBatchSeriesJob Series(const QStringList& names, const QString& master = QString()) const
    {
        SBatchSeriesJob s;
        s.index = 0;
        s.checked = true;
        s.title = "dark_tif";
        for (const QString& n : names)
            s.paths << Path(n);
        // An unnamed master must stay an empty path; Path() would turn it into the folder with a
        // slash, which is not empty.
        s.masterPath = master.isEmpty() ? QString() : Path(master);
        return s;
    }
    // The limits start the wrong way round, so the first pixel sets both of them.
    struct SRange {
        float lo = 1e9f, hi = -1e9f;
    };
    // The range of the pixel means of an RGBF bitmap.
    static SRange MeanRange(FIBITMAP* b)
    {
        SRange r;
        for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y) {
            // Steps three floats per pixel, so the bitmap must be FIT_RGBF; one with an alpha
            // channel would be read out of step.
            const float* row = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, int(y)));
            for (unsigned x = 0; x < FreeImage_GetWidth(b); ++x) {
                const float m = (row[x * 3] + row[x * 3 + 1] + row[x * 3 + 2]) / 3.f;
                r.lo = std::min(r.lo, m);
                r.hi = std::max(r.hi, m);
            }
        }
        return r;
    }
    QTemporaryDir dir;
};

TEST_F(BatchFusionFilesTest, ThePhotosAreFusedAtFullSizeIntoAStretchedFloatPicture)
{
    ASSERT_TRUE(WriteGrey(Path("dark.tif"), 300, 260, 0.3f));
    ASSERT_TRUE(WriteGrey(Path("mid.tif"), 300, 260, 0.6f));
    ASSERT_TRUE(WriteGrey(Path("bright.tif"), 300, 260, 0.95f));
    // A photo of another size and an unreadable one take no part.
    ASSERT_TRUE(WriteGrey(Path("small.tif"), 280, 260, 0.5f));
    ASSERT_TRUE(batchtest::WriteBytes(Path("bad.tif"), "no picture"));
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    CBatchSeriesProcessor processor{CBatchSeriesProcessor::SSettings()};
    // Starts with a value the test does not expect, so Saved can only come from the call.
    EOutcome why = EOutcome::SaveFailed;
    // The caller owns the returned bitmap; the deleter unloads it even when an assertion leaves
    // the test early.
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> fused(
        processor.Calculate32BitHDR(Series({"dark.tif", "bad.tif", "small.tif", "mid.tif", "bright.tif"}), &why),
        &FreeImage_Unload);
    ASSERT_NE(fused, nullptr);
    // Saved here means only that the calculation succeeded, since this call is given no target
    // path.
    EXPECT_EQ(why, EOutcome::Saved);
    EXPECT_EQ(FreeImage_GetImageType(fused.get()), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(fused.get()), 300u);
    EXPECT_EQ(FreeImage_GetHeight(fused.get()), 260u);
    // Grey photos: the means run over the whole range, the fused gradient stretched.
    const SRange r = MeanRange(fused.get());
    // The darkest input level is 0.3 * 0.3 = 0.09 and the brightest about 0.95, so 0 and 1 can be
    // reached only by stretching the result.
    EXPECT_NEAR(r.lo, 0.0f, 1e-3f);
    EXPECT_NEAR(r.hi, 1.0f, 1e-3f);

    // One photo alone: its own gradient, stretched the same way.
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> single(
        processor.Calculate32BitHDR(Series({"mid.tif"}), &why), &FreeImage_Unload);
    ASSERT_NE(single, nullptr);
    const SRange s = MeanRange(single.get());
    EXPECT_NEAR(s.lo, 0.0f, 1e-3f);
    EXPECT_NEAR(s.hi, 1.0f, 1e-3f);
}

TEST_F(BatchFusionFilesTest, NoReadablePhotoGivesNoPictureAndSaysSo)
{
    ASSERT_TRUE(batchtest::WriteBytes(Path("bad.tif"), "no picture"));
    CBatchSeriesProcessor processor{CBatchSeriesProcessor::SSettings()};
    EOutcome why = EOutcome::Saved;
    EXPECT_EQ(processor.Calculate32BitHDR(Series({"bad.tif", "missing.tif"}), &why), nullptr);
    EXPECT_EQ(why, EOutcome::NotLoaded);
    // The run reports it instead of writing anything.
    CBatchSeriesProcessor::SSettings settings;
    // A saver reports success with an empty string and failure with a text, so a call to this one
    // would count as a failed save.
    settings.floatSaver = [](const QString&, FIBITMAP*) { return QStringLiteral("must not be called"); };
    CBatchSeriesProcessor runner(settings);
    EXPECT_EQ(runner.Run(Series({"bad.tif"}), Path("out.tif32"), 1), EOutcome::NotLoaded);
    // The ending .tif32 selects the float format, while the file on disk ends in .tif, so that is
    // the name to look for.
    EXPECT_FALSE(QFileInfo::exists(Path("out.tif")));
}

TEST_F(BatchFusionFilesTest, TheThirtyTwoBitRunWritesTheFusionAsAFloatTiff)
{
    ASSERT_TRUE(WriteGrey(Path("a.tif"), 300, 260, 0.4f));
    ASSERT_TRUE(WriteGrey(Path("b.tif"), 300, 260, 0.9f));
    CBatchSeriesProcessor::SSettings settings;
    QString written;
    // The saver receives the path still ending in .tif32, as the check on the written path shows;
    // the result writer turns it into the .tif that is read back below.
    settings.floatSaver = [&](const QString& path, FIBITMAP* bitmap) {
        written = path;
        const ResultWriter::EStatus status = ResultWriter::SaveImageFileFromFiBitmap(
            path, int(FreeImage_GetWidth(bitmap)), int(FreeImage_GetHeight(bitmap)), bitmap);
        return status == ResultWriter::EStatus::Ok ? QString() : QStringLiteral("failed");
    };
    // The RGB48 writer is not the 32-bit modes' road.
    settings.saver = [](const QString&, const unsigned short*, int, int, const QString&, int) {
        return QStringLiteral("must not be called");
    };
    CBatchSeriesProcessor processor(settings);
    ASSERT_EQ(processor.Run(Series({"a.tif", "b.tif"}, "a.tif"), Path("series.tif32"), 1), EOutcome::Saved);
    EXPECT_EQ(written, Path("series.tif32"));
    FIBITMAP* back = FreeImage_Load(FIF_TIFF, QFile::encodeName(Path("series.tif")).constData(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(back), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(back), 300u);
    // The range is copied out as plain numbers, so the bitmap can be unloaded before the checks.
    const SRange r = MeanRange(back);
    FreeImage_Unload(back);
    // Finding 0 and 1 again after loading shows that the stretched values went through the file as
    // floats.
    EXPECT_NEAR(r.lo, 0.0f, 1e-3f);
    EXPECT_NEAR(r.hi, 1.0f, 1e-3f);
}

} // namespace
