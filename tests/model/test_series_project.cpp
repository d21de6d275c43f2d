// The series' part of a project file: keys, file sizes and layouts, round trips
// in raw and compressed form, the open document left untouched by a save,
// crash-safe saving (a failing save leaves the previous project byte for byte;
// each save writes a new generation of files that only its INI names), projects
// from before generations, and a corpus of malformed project parts that must load
// to an empty series with an error line and never read or write out of bounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <zlib.h>

#include "engine/MP_calc.h"
#include "engine/MP_compress.h"
#include "model/exposureseries.h"
#include "app/project.h"
#include "model/loading_fixtures.h"
#include "model/seriesops.h"
#include "support/filesizelimit.h"
#include "support/series_fill.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Puts the compression mode and the save mode back after each test.
class SeriesProject : public ::testing::Test {
protected:
    // The three modes are global to the process, so they are read before a test body can change
    // them. The data folder is made here because a save into a folder that does not exist fails.
    void SetUp() override
    {
        fixtures::InitEngine();
        compression_ = MP_UI_GetBufferCompressionMode();
        level_ = MP_UI_GetCompressionLevel();
        saveMode_ = SeriesOps::ProjectSaveMode();
        folder_ = dir_.path("data.noctarodata");
        QDir().mkpath(folder_);
    }
    void TearDown() override
    {
        MP_UI_SetBufferCompressionMode(compression_);
        MP_UI_SetCompressionLevel(level_);
        SeriesOps::SetProjectSaveMode(saveMode_);
    }

    // A series of `count` exposures of w x h with distinct smooth content and a
    // signed weight-map pattern; the first is the master.
    static void Fill(CExposureSeries& s, unsigned w, unsigned h, int count, bool lastSynthetic = false)
    {
        // The largest value any test reaches is 32606 (photo 2 at 64 x 48), so the sum stays
        // inside 16 bits. The 9000 step per photo makes a mix-up of two photos' files show in a
        // comparison.
        const auto smooth = [](int i, unsigned x, unsigned y, unsigned c) {
            return uint16_t(4000 + 9000 * i + 97 * x + 53 * y + 1000 * c + ((x * 7 + y * 13) % 5));
        };
        // The weights run from -1000 - i to 1000 - i, for photo 1 from -1001 to 999, so a lost
        // sign or a swapped file changes them. The scalar fields differ by index too, apart from
        // the exposure value, which is 0.5 for each photo.
        const auto details = [w, h, count, lastSynthetic](CExposure& e, int i) {
            for (size_t k = 0; k < size_t(w) * h; ++k)
                e.m_psMWeightmap[k] = short(int(k % 2001) - 1000 - i);
            e.m_strFileName = QStringLiteral("IMG_%1.CR2").arg(100 + i);
            e.m_strFilePath = QStringLiteral("/photos/") + e.m_strFileName;
            e.m_fGlobalWeight = 0.25f + 0.1f * float(i);
            e.m_fExposureValue = 0.5f;
            e.m_fAvgLuminance = 0.3f + 0.2f * float(i);
            e.m_bSynthetic = lastSynthetic && i == count - 1;
        };
        EXPECT_TRUE(testsupport::FillSeries(s, w, h, count, {.sample = smooth, .finish = details}));
    }

    QString Ini() const { return dir_.path("project.noctaro"); }
    // Saves and commits as the project writer does: the INI names the new
    // generation, then the other generations are removed.
    bool Save(const CExposureSeries& s)
    {
        // The order matters: sync puts the INI on disk before older files are deleted, so the INI
        // on disk does not name files that are already gone. After a failed save nothing is
        // removed and the former generation stays usable.
        QSettings ini(Ini(), QSettings::IniFormat);
        const bool ok = SeriesOps::SaveProject(s, ini, folder_);
        ini.sync();
        unsigned generation = 0;
        // The generation is read back from the INI just written, not worked out here, so the files
        // kept are the ones a load would look for.
        if (ok && SeriesOps::StoredGeneration(ini, generation))
            SeriesOps::RemovePixelFilesExcept(folder_, generation);
        return ok;
    }
    // Opens the INI anew, so it reports what the last save stored there. With no generation key
    // the result is 0, which stands for the plain file names.
    unsigned Generation() const
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        unsigned generation = 0;
        EXPECT_TRUE(SeriesOps::StoredGeneration(ini, generation));
        return generation;
    }
    // Gives back the loader's own verdict, so tests can expect a refusal as well as a success.
    bool Load(CExposureSeries& s)
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        return SeriesOps::LoadProject(s, ini, folder_);
    }
    // The generation is looked up at each call: after a second Save the same index leads to the
    // new file, not to the one written before.
    QString Image(int i) const { return SeriesOps::ImageFilePath(folder_, i, Generation()); }
    QString Weight(int i) const { return SeriesOps::WeightFilePath(folder_, i, Generation()); }
    // Every file of the data folder with its bytes.
    std::map<QString, Bytes> Snapshot() const
    {
        // The map is ordered by name, so two snapshots compare equal whatever order the directory
        // lists its files in. Stray temporary files are part of it and make a comparison fail.
        std::map<QString, Bytes> files;
        for (const QString& name : QDir(folder_).entryList(QDir::Files))
            files[name] = fixtures::ReadBytes(folder_ + "/" + name);
        return files;
    }
    // The same with the generation taken out of the names: what two saves of one
    // document share.
    std::map<QString, Bytes> Contents() const
    {
        std::map<QString, Bytes> files;
        // "CMap0001.g2.dat" becomes "CMap0001.dat". With two generations in the folder their names
        // would fall together and the later one would win, so use this after a commit, when one
        // generation is left.
        for (auto& [name, bytes] : Snapshot())
            files[QString(name).remove(QRegularExpression("\\.g\\d+"))] = bytes;
        return files;
    }

    fixtures::TempFolder dir_;
    fixtures::RecordingProgress progress_;
    QString folder_;
    int compression_ = 1, level_ = 1, saveMode_ = 8;
};

// Reads the length that stands in front of a compressed stream, most significant byte first: 00 00
// 19 26 gives 6438, which is 37 * 29 * 6. The buffer must hold at least four bytes.
uint32_t BigEndian32(const Bytes& b)
{
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

TEST_F(SeriesProject, RawFilesHoldTheBuffersExactly)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposureSeries s;
    Fill(s, 40, 30, 2);
    ASSERT_TRUE(Save(s));
    for (int i = 0; i < 2; ++i) {
        const Bytes image = fixtures::ReadBytes(Image(i)), weight = fixtures::ReadBytes(Weight(i));
        // Three 16-bit channels per pixel make 7200 bytes, and one 16-bit weight per pixel makes
        // 2400. The raw form has no header, so the file size is the buffer size.
        ASSERT_EQ(image.size(), 40u * 30 * 6);
        ASSERT_EQ(weight.size(), 40u * 30 * 2);
        EXPECT_EQ(std::memcmp(image.data(), s.m_vecExposures[i]->m_pusBuffer, image.size()), 0);
        EXPECT_EQ(std::memcmp(weight.data(), s.m_vecExposures[i]->m_psMWeightmap, weight.size()), 0);
    }
    // Two photos use the indices 0 and 1, so a third file would mean that the save ran past the
    // series.
    EXPECT_FALSE(QFile::exists(Image(2)));
    // Only the project's commit may say "saved": its INI may still fail to be put in place.
    EXPECT_EQ(progress_.Count(9, ImageLoading::MSG_INFO, "Projekt gespeichert"), 0);
    EXPECT_EQ(progress_.CountType(ImageLoading::MSG_ERROR), 0);

    QSettings ini(Ini(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("ExposureSeries/Size").toUInt(), 2u);
    EXPECT_EQ(ini.value("ExposureSeries/Width").toUInt(), 40u);
    EXPECT_EQ(ini.value("ExposureSeries/HeightPrev").toUInt(), s.m_uiPreviewHeight);
    EXPECT_EQ(ini.value("Exposure0001/FileName").toString(), QString("IMG_101.CR2"));
    EXPECT_TRUE(ini.value("Exposure0000/Master").toBool());
    // Photo 1 was filled with 0.25 + 0.1 * 1.
    EXPECT_FLOAT_EQ(ini.value("Exposure0001/GlobalWeight").toFloat(), 0.35f);
    EXPECT_FALSE(ini.contains("Exposure0002/FileName"));
}

// Save -> load -> save gives the same pixel files; the loaded pixels are exactly
// what the writer's encoding decodes to; the open document is never changed.
TEST_F(SeriesProject, RoundTripsInEveryForm)
{
    // Here lossless means that the loaded pixels equal the ones in the document. The other forms
    // need just equal what their own encoding decodes to.
    struct Form {
        int compression, mode, level;
        bool lossless;
    };
    // Without compression the save mode does not alter the pixels, so mode 8 counts as lossless in
    // the first form and as lossy in the fourth.
    for (const Form f : {Form{0, 8, 1, true}, Form{1, 1, 1, true}, Form{1, 0, 5, true}, Form{1, 8, 1, false},
                         Form{1, 3, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "compression " << f.compression << " mode " << f.mode);
        MP_UI_SetBufferCompressionMode(f.compression);
        MP_UI_SetCompressionLevel(f.level);
        SeriesOps::SetProjectSaveMode(f.mode);
        CExposureSeries a;
        Fill(a, 37, 29, 3);
        // A copy, not a pointer: the encoding routines work in place, so a save that ran them on
        // the document's own buffer would show up against it.
        std::vector<uint16_t> before(a.m_vecExposures[0]->m_pusBuffer,
                                     a.m_vecExposures[0]->m_pusBuffer + 37 * 29 * 3);
        ASSERT_TRUE(Save(a));
        EXPECT_EQ(std::memcmp(before.data(), a.m_vecExposures[0]->m_pusBuffer, before.size() * 2), 0)
            << "saving changed the open document";
        // The prefix is the unpacked length in bytes, checked for images and weight maps alike.
        // Raw files start with pixel data and have no such prefix.
        if (f.compression)
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(BigEndian32(fixtures::ReadBytes(Image(i))), 37u * 29 * 6);
                EXPECT_EQ(BigEndian32(fixtures::ReadBytes(Weight(i))), 37u * 29 * 2);
            }
        const auto first = Snapshot();

        CExposureSeries b;
        ASSERT_TRUE(Load(b));
        ASSERT_EQ(b.m_vecExposures.size(), 3);
        EXPECT_EQ(b.m_pMaster, b.m_vecExposures[0]);
        for (int i = 0; i < 3; ++i) {
            const CExposure* x = a.m_vecExposures[i];
            const CExposure* y = b.m_vecExposures[i];
            // The expected pixels are made by running the same two conversions on a copy of the
            // source. For the raw form the copy stays as it is, so the one comparison below serves
            // every form.
            std::vector<uint16_t> expect(x->m_pusBuffer, x->m_pusBuffer + 37 * 29 * 3);
            if (f.compression) {
                MP_UI_ConvertToCompress(expect.data(), 37, 29, f.mode);
                MP_UI_ConvertFromCompress(expect.data(), 37, 29, f.mode);
            }
            // An extra, stricter check against the source itself: without it, a conversion that
            // damaged the pixels would damage both sides alike and go unnoticed.
            if (f.lossless) {
                EXPECT_EQ(std::memcmp(x->m_pusBuffer, y->m_pusBuffer, expect.size() * 2), 0);
            }
            EXPECT_EQ(std::memcmp(expect.data(), y->m_pusBuffer, expect.size() * 2), 0);
            // Weight maps must come back bit for bit even in the lossy forms, since the conversion
            // applies to the image pixels alone.
            EXPECT_EQ(std::memcmp(x->m_psMWeightmap, y->m_psMWeightmap, 37 * 29 * 2), 0);
            EXPECT_EQ(y->m_strFilePath, x->m_strFilePath);
            EXPECT_FLOAT_EQ(y->m_fAvgLuminance, x->m_fAvgLuminance);
            // Previews are not among the saved files, so the load has to build them from the
            // pixels.
            EXPECT_NE(y->m_pusPreviewBuffer, nullptr);
        }
        // Done for lossless forms alone, where b holds exactly a's pixels and so must give the
        // same bytes. Contents ignores the generation while Snapshot keeps it, so the first check
        // proves equal data and the second proves new file names.
        if (f.lossless) {
            const auto firstContents = Contents();
            ASSERT_TRUE(Save(b));
            EXPECT_EQ(Contents(), firstContents) << "pixel files differ after a round trip";
            EXPECT_NE(Snapshot(), first) << "the second save wrote over the first one's files";
        }
    }
}

TEST_F(SeriesProject, SmallerSeriesRemovesFilesOfEmptySlots)
{
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries three;
    Fill(three, 16, 12, 3);
    ASSERT_TRUE(Save(three));
    CExposureSeries one;
    Fill(one, 16, 12, 1);
    ASSERT_TRUE(Save(one));
    EXPECT_TRUE(QFile::exists(Image(0)));
    // Image and Weight now point into the second save's generation. That the first save's files
    // are gone as well is shown by the file count below.
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(QFile::exists(Image(i)));
        EXPECT_FALSE(QFile::exists(Weight(i)));
    }
    // One image and one weight map for the single photo.
    EXPECT_EQ(Snapshot().size(), 2u); // no temporary file left behind
}

TEST_F(SeriesProject, SyntheticExposureHasWeightMapOnly)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposureSeries s;
    // The last argument makes photo 1 synthetic.
    Fill(s, 24, 20, 2, true);
    ASSERT_TRUE(Save(s));
    EXPECT_TRUE(QFile::exists(Image(0)));
    // The image of a synthetic photo can be worked out again from the master, so no file is
    // written for it. Its weight map cannot, and is kept.
    EXPECT_FALSE(QFile::exists(Image(1)));
    EXPECT_TRUE(QFile::exists(Weight(1)));
    CExposureSeries b;
    ASSERT_TRUE(Load(b));
    ASSERT_EQ(b.m_vecExposures.size(), 2);
    EXPECT_TRUE(b.m_vecExposures[1]->m_bSynthetic);
    // Recomputed from the master at exposure value 0.5: the master's brightness.
    const CExposure* m = b.m_vecExposures[0];
    const CExposure* syn = b.m_vecExposures[1];
    ASSERT_NE(syn->m_pusPreviewBuffer, nullptr);
    // Counts 16-bit values, not pixels: three channels for each preview pixel.
    const size_t n = size_t(m->m_uiPreviewWidth) * m->m_uiPreviewHeight * 3;
    int maxDiff = 0;
    for (size_t i = 0; i < n; ++i)
        maxDiff = std::max(maxDiff, std::abs(int(m->m_pusPreviewBuffer[i]) - int(syn->m_pusPreviewBuffer[i])));
    // Photo 1 was filled 9000 brighter than the master, so a difference of at most 2 shows that
    // its preview comes from the master and not from its old pixels. The small allowance is for
    // rounding.
    EXPECT_LE(maxDiff, 2);
}

TEST_F(SeriesProject, MissingDarkKeyReadsFalse)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposureSeries s;
    Fill(s, 16, 12, 1);
    // Set to true first, so the false found after loading can come just from the missing key and
    // not from the value that was saved.
    s.m_vecExposures[0]->m_bDark = true;
    ASSERT_TRUE(Save(s));
    {
        // The block ends the QSettings object, which writes the removal to disk before Load opens
        // the file.
        QSettings ini(Ini(), QSettings::IniFormat);
        EXPECT_TRUE(ini.value("Exposure0000/Dark").toBool());
        ini.remove("Exposure0000/Dark");
    }
    CExposureSeries b;
    ASSERT_TRUE(Load(b));
    EXPECT_FALSE(b.m_vecExposures[0]->m_bDark);
}

TEST_F(SeriesProject, UnwritableFolderIsReportedPerExposure)
{
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries s;
    Fill(s, 16, 12, 2);
    // Changed after SetUp made the usual folder, so this one is not there, and the save does not
    // create it.
    folder_ = dir_.path("does-not-exist");
    EXPECT_FALSE(Save(s));
    // One line for each of the two photos, though each has two files. It also shows that the save
    // goes on to the second photo after the first has failed.
    EXPECT_EQ(progress_.Count(9, ImageLoading::MSG_ERROR, "Eine Datei konnte nicht geschrieben werden"), 2);
    EXPECT_EQ(progress_.Count(9, ImageLoading::MSG_INFO, "Projekt gespeichert"), 0);
}

// Writes fail after a few kilobytes (as on a full disk): the save is reported as
// failed and the previous project's files stay exactly as they were.
TEST_F(SeriesProject, FailingSaveKeepsThePreviousProject)
{
    // Both forms are tried because each writes its files in its own way. The second round's
    // Save(a) replaces what the first round left in the folder.
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        CExposureSeries a;
        Fill(a, 64, 48, 2);
        ASSERT_TRUE(Save(a));
        const auto previous = Snapshot();

        CExposureSeries b;
        Fill(b, 64, 48, 3);
        // Overwrites the smooth fill with values that jump from one to the next: k = 1 gives
        // 40503. Smooth pixels could shrink below the limit when compressed, and then the write
        // would succeed and the test would prove nothing.
        for (CExposure* e : b.m_vecExposures)
            for (size_t k = 0; k < 64 * 48 * 3; ++k)
                e->m_pusBuffer[k] = uint16_t(k * 2654435761u >> 16); // incompressible
        // A separate INI keeps the project's own INI naming the previous generation, as it would
        // after a save that was never committed.
        QSettings other(dir_.path("other.ini"), QSettings::IniFormat);
        bool saved = true;
        {
            // Each image is 18432 bytes raw, well above the 4096 allowed. The limit has its own
            // scope so that it covers the save alone and not the snapshot or the INI files written
            // later.
            const testsupport::FileSizeLimit full(4096);
            saved = SeriesOps::SaveProject(b, other, folder_);
        }
        EXPECT_FALSE(saved);
        // Equal snapshots mean two things: the old files are unchanged, and the failed save has
        // cleared away its own partial files.
        EXPECT_EQ(Snapshot(), previous) << "compression " << compression;
    }
    // The messages add up over both rounds, so at least one per round is expected.
    EXPECT_GE(progress_.Count(9, ImageLoading::MSG_ERROR, "Eine Datei konnte nicht geschrieben werden"), 2);
}

// A save writes its files under a generation above every one in the folder and
// touches no file the project on disk names; committing removes the others, with
// what cut-off saves left, and nothing else of the data folder.
TEST_F(SeriesProject, EachSaveWritesANewGenerationBesideTheNamedOne)
{
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries a;
    Fill(a, 32, 24, 2);
    ASSERT_TRUE(Save(a));
    // Numbering starts at 1, as 0 stands for the plain names.
    const unsigned first = Generation();
    EXPECT_GE(first, 1u);
    const auto previous = Snapshot();
    // Left by cut-off saves: a temporary of an older version, a part file, a
    // generation no INI names (higher than the named one), and files of others.
    for (const char* name : {"CMap0000.dat.tmp", "MWMap0001.g3.dat.part", "CMap0002.g9.dat", "MWMap0002.g9.dat"})
        fixtures::WriteBytes(folder_ + "/" + name, Bytes(10, 1));
    // Files of other owners in the same folder. Removal must go by the pixel file names and not
    // empty the folder.
    fixtures::WriteBytes(folder_ + "/timeline.ini", Bytes(3, 'x'));
    fixtures::WriteBytes(folder_ + "/noctaropp_v2_copy.ini", Bytes(3, 'y'));

    CExposureSeries b;
    Fill(b, 32, 24, 3);
    // Calling SaveProject with another INI, without the fixture's Save, leaves out the commit, so
    // the state between writing and removing can be looked at.
    QSettings other(dir_.path("other.noctaro"), QSettings::IniFormat);
    ASSERT_TRUE(SeriesOps::SaveProject(b, other, folder_));
    unsigned next = 0;
    ASSERT_TRUE(SeriesOps::StoredGeneration(other, next));
    // The highest number in the folder is 9, from files no INI names, so the next is 10. Counting
    // on from the INI's own generation would give a lower number and could run into leftovers.
    EXPECT_EQ(next, 10u);
    // Not const, because the lookup by name below may insert. A file that vanished then reads as
    // empty bytes and fails the comparison.
    auto now = Snapshot();
    for (const auto& [name, bytes] : previous)
        EXPECT_EQ(now[name], bytes) << name.toStdString() << " changed before the commit";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(QFile::exists(SeriesOps::ImageFilePath(folder_, i, next)));
        EXPECT_TRUE(QFile::exists(SeriesOps::WeightFilePath(folder_, i, next)));
    }

    // The commit step: generation 10 is kept, and the older files, the leftovers of generation 9,
    // the temporary and the part file all go.
    SeriesOps::RemovePixelFilesExcept(folder_, next);
    QStringList left;
    for (const auto& [name, bytes] : Snapshot())
        left << name;
    // The order is the map's, by character code, so the capital letters come before the small
    // ones.
    EXPECT_EQ(left, (QStringList{"CMap0000.g10.dat", "CMap0001.g10.dat", "CMap0002.g10.dat", "MWMap0000.g10.dat",
                                 "MWMap0001.g10.dat", "MWMap0002.g10.dat", "noctaropp_v2_copy.ini", "timeline.ini"}));
}

// A project saved before generations (plain names, no key) opens; its next save
// moves it to a generation and removes the plain names.
TEST_F(SeriesProject, ProjectsWithoutGenerationsStillOpen)
{
    for (int compression : {0, 1}) {
        SCOPED_TRACE(compression);
        MP_UI_SetBufferCompressionMode(compression);
        CExposureSeries a;
        Fill(a, 24, 20, 2);
        ASSERT_TRUE(Save(a));
        const unsigned g = Generation();
        // Turns the fresh save into the old layout by renaming. Left out, the generation argument
        // gives the plain name, such as CMap0001.dat.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(QFile::rename(SeriesOps::ImageFilePath(folder_, i, g), SeriesOps::ImageFilePath(folder_, i)));
            ASSERT_TRUE(QFile::rename(SeriesOps::WeightFilePath(folder_, i, g), SeriesOps::WeightFilePath(folder_, i)));
        }
        // The temporary object is destroyed at the end of the statement, and that writes the
        // change to disk before the next line reads it.
        QSettings(Ini(), QSettings::IniFormat).remove("ExposureSeries/Generation");
        ASSERT_EQ(Generation(), 0u);
        EXPECT_TRUE(QFile::exists(folder_ + "/CMap0001.dat"));

        CExposureSeries b;
        ASSERT_TRUE(Load(b));
        ASSERT_EQ(b.m_vecExposures.size(), 2);
        // The weight maps are compared because they are exact in both rounds, while the image
        // pixels may pass through a lossy form.
        EXPECT_EQ(std::memcmp(b.m_vecExposures[1]->m_psMWeightmap, a.m_vecExposures[1]->m_psMWeightmap, 24 * 20 * 2),
                  0);
        ASSERT_TRUE(Save(b));
        // Plain names count as 0, so the next generation is 1. In the second round g was 2, but
        // after the renaming no numbered file is left and the count starts again.
        EXPECT_EQ(Generation(), 1u);
        EXPECT_FALSE(QFile::exists(folder_ + "/CMap0001.dat"));
        // Two photos with two files each; the plain ones were removed by the commit.
        EXPECT_EQ(Snapshot().size(), 4u);
    }
}

TEST_F(SeriesProject, BufferFilesNeverWritePastTheirLength)
{
    for (int compression : {0, 1}) {
        MP_UI_SetBufferCompressionMode(compression);
        const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const QString path = dir_.path("buffer.dat");
        ASSERT_EQ(CExposureSeries::SaveDataBuffer(reinterpret_cast<const char*>(data.data()), 10, path), 0);
        // Six spare bytes behind the ten hold 0xEE, so a write past the requested length changes a
        // known value.
        Bytes target(16, 0xEE);
        QString why;
        EXPECT_TRUE(SeriesOps::LoadDataBuffer(reinterpret_cast<char*>(target.data()), 10, path, &why))
            << why.toStdString();
        EXPECT_TRUE(std::equal(data.begin(), data.end(), target.begin()));
        EXPECT_EQ(target[10], 0xEE);
        // Asking for fewer or more bytes than stored is an error, not a partial read.
        EXPECT_FALSE(SeriesOps::LoadDataBuffer(reinterpret_cast<char*>(target.data()), 8, path, &why));
        EXPECT_EQ(target[8], 1 + 8); // nothing beyond the 8 bytes asked for was touched
        // Twelve bytes are asked for and ten are stored. This goes through the series' own loader,
        // so both entry points are covered.
        EXPECT_FALSE(CExposureSeries::LoadDataBuffer(reinterpret_cast<char*>(target.data()), 12, path));
        // A file that does not exist gives a plain false, like a wrong length.
        EXPECT_FALSE(SeriesOps::LoadDataBuffer(reinterpret_cast<char*>(target.data()), 10, dir_.path("none"), &why));
    }
}

TEST_F(SeriesProject, LoadingIntoAnOpenDocumentIsRefused)
{
    MP_UI_SetBufferCompressionMode(0);
    CExposureSeries saved;
    Fill(saved, 16, 12, 1);
    ASSERT_TRUE(Save(saved));
    CExposureSeries open;
    Fill(open, 20, 10, 2);
    // Refused because the series already has photos. The saved project itself is good, so nothing
    // else can be the cause.
    EXPECT_FALSE(Load(open));
    EXPECT_EQ(open.m_vecExposures.size(), 2); // the open document is left alone
    // The saved project is 16 wide. Still finding 20 shows that the sizes were not taken over
    // before the refusal.
    EXPECT_EQ(open.m_uiWidth, 20u);
}

// The series is a project participant: the registry's Save and Load reach it.
TEST_F(SeriesProject, RegistryReachesTheSeries)
{
    // From here on the calls to the registry name no series, so the participants present at that
    // moment decide what is saved or filled.
    MP_UI_SetBufferCompressionMode(1);
    {
        // This series ends with the block, before b is made, so the load below reaches b alone.
        // The INI is written at the same point, which Image needs to find the generation.
        CExposureSeries s;
        Fill(s, 16, 12, 2);
        QSettings ini(Ini(), QSettings::IniFormat);
        IProject::Save(ini, folder_);
    }
    EXPECT_TRUE(QFile::exists(Image(1)));
    CExposureSeries b;
    QSettings ini(Ini(), QSettings::IniFormat);
    IProject::Load(ini, folder_);
    // IProject::Load is not handed b, so the photos in it can only have arrived through the
    // registry.
    EXPECT_EQ(b.m_vecExposures.size(), 2);
    EXPECT_EQ(b.m_uiWidth, 16u);
}

// ---- Malformed project parts --------------------------------------------------------------

Bytes Compress(const Bytes& raw, uint32_t claimed)
{
    // compressBound gives the worst-case size, so compress2 has enough room. On return size holds
    // the length really used, and the buffer is cut to it.
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(4 + size);
    compress2(out.data() + 4, &size, raw.data(), uLong(raw.size()), 1);
    out.resize(4 + size);
    // The claimed length is written as given and need not match the data, which lets a case put a
    // false length before a good stream. 1920 is stored as 00 00 07 80.
    out[0] = uint8_t(claimed >> 24);
    out[1] = uint8_t(claimed >> 16);
    out[2] = uint8_t(claimed >> 8);
    out[3] = uint8_t(claimed);
    return out;
}

// One way to damage a good project. The compression mode holds for both the save and the load, and
// spoil runs between the two on the INI and the data folder.
struct BadCase {
    const char* name;
    const char* reason; // part of the error line that names the fault
    int compression;
    std::function<void(QSettings&, const QString& folder)> spoil;
};

TEST_F(SeriesProject, MalformedProjectsLoadToAnEmptySeries)
{
    const unsigned w = 20, h = 16;
    // 1920 bytes for an image and 640 for a weight map. These numbers appear in the expected
    // reasons below, so changing w or h means changing those texts too.
    const size_t img = size_t(w) * h * 6, wm = size_t(w) * h * 2;
    // Captures nothing, so the cases can copy it into their own closures along with img and wm.
    auto file = [](const QString& folder, const char* name) { return folder + "/" + name; };
    const std::vector<BadCase> cases = {
        {"no keys", "ExposureSeries/Size: missing", 0, [](QSettings& s, const QString&) { s.clear(); }},
        {"Size -1", "ExposureSeries/Size: missing", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Size", -1); }},
        {"Size 0", "Size 0 is not 1 to 3", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Size", 0); }},
        {"Size 5", "Size 5 is not 1 to 3", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Size", 5); }},
        {"Size text", "ExposureSeries/Size: missing", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Size", "three"); }},
        {"Size missing", "ExposureSeries/Size: missing", 0,
         [](QSettings& s, const QString&) { s.remove("ExposureSeries/Size"); }},
        {"Width 0", "image size 0 x 16 out of range", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Width", 0); }},
        {"70000 x 70000", "image size 70000 x 70000 out of range", 0,
         [](QSettings& s, const QString&) {
             // The product, 4.9 billion, does not fit in 32 bits and would wrap to 605032704, so
             // each side has to be checked before a buffer size is worked out from them.
             s.setValue("ExposureSeries/Width", 70000);
             s.setValue("ExposureSeries/Height", 70000);
         }},
        {"4294967295 wide", "image size 4294967295 x 16", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Width", 4294967295u); }},
        {"Height negative", "ExposureSeries/Height: missing", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Height", -16); }},
        {"preview wider than image", "preview size 21 x", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/WidthPrev", 21); }},
        {"preview 0", "preview size", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/HeightPrev", 0); }},
        {"weight is text", "Exposure0000/GlobalWeight: not a number", 0,
         [](QSettings& s, const QString&) { s.setValue("Exposure0000/GlobalWeight", "heavy"); }},
        {"luminance NaN", "Exposure0000/AvgLuminance: not a number", 0,
         [](QSettings& s, const QString&) { s.setValue("Exposure0000/AvgLuminance", "nan"); }},
        {"exposure value above 1", "Exposure0001/ExposureValue: 5.25 is not 0 to 1", 0,
         [](QSettings& s, const QString&) { s.setValue("Exposure0001/ExposureValue", 5.25); }},
        {"exposure value negative", "Exposure0000/ExposureValue: -0.5 is not 0 to 1", 0,
         [](QSettings& s, const QString&) { s.setValue("Exposure0000/ExposureValue", -0.5); }},
        {"scaling is text", "ExposureSeries/ScalingFactor: not a number", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/ScalingFactor", "x"); }},
        {"generation is text", "ExposureSeries/Generation: not a generation number", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Generation", "next"); }},
        {"generation 0 written", "ExposureSeries/Generation: not a generation number", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Generation", 0); }},
        {"generation beyond 32 bits", "ExposureSeries/Generation: not a generation number", 0,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Generation", 4294967296ull); }},
        {"generation without files", "CMap0000.g7.dat: missing", 1,
         [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Generation", 7); }},
        {"generation key lost", "CMap0000.dat: missing", 0,
         [](QSettings& s, const QString&) { s.remove("ExposureSeries/Generation"); }},
        {"synthetic master", "synthetic exposure without a real master", 0,
         [](QSettings& s, const QString&) { s.setValue("Exposure0000/Synthetic", true); }},
        {"image file missing", "CMap0001.g1.dat: missing", 0,
         [=](QSettings&, const QString& f) { QFile::remove(file(f, "CMap0001.g1.dat")); }},
        {"weight file missing", "MWMap0000.g1.dat: missing", 1,
         [=](QSettings&, const QString& f) { QFile::remove(file(f, "MWMap0000.g1.dat")); }},
        {"image truncated", "CMap0000.g1.dat: 1919 bytes instead of 1920", 0,
         [=](QSettings&, const QString& f) { QFile(file(f, "CMap0000.g1.dat")).resize(qint64(img) - 1); }},
        {"image oversized", "CMap0000.g1.dat: 1926 bytes instead of 1920", 0,
         [=](QSettings&, const QString& f) { fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), Bytes(img + 6, 7)); }},
        {"weights empty", "MWMap0001.g1.dat: 0 bytes instead of 640", 0,
         [=](QSettings&, const QString& f) { fixtures::WriteBytes(file(f, "MWMap0001.g1.dat"), {}); }},
        {"raw read as compressed", "CMap0000.g1.dat: stored length", 1,
         [=](QSettings&, const QString& f) { fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), Bytes(img, 0x40)); }},
        {"compressed read as raw", "CMap0000.g1.dat:", 0,
         [=](QSettings&, const QString& f) {
             // A well-formed compressed file read in raw mode: its size is not the 1920 bytes that
             // raw pixels need, so it is refused instead of being taken for pixels.
             fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), Compress(Bytes(img, 3), uint32_t(img)));
         }},
        {"zlib header claims 4 GB", "stored length 4294967295 instead of 1920", 1,
         [=](QSettings&, const QString& f) {
             // The stream itself is good and unpacks to 1920 bytes. The false length alone must be
             // enough for a refusal, and it must not be used as the size of a buffer.
             fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), Compress(Bytes(img, 3), 0xFFFFFFFFu));
         }},
        {"stream inflates beyond the length", "MWMap0000.g1.dat: more data than stored length", 1,
         [=](QSettings&, const QString& f) {
             // The prefix says 640 but the stream holds 1140 bytes, so unpacking has to stop at
             // the buffer's end whatever the stream still offers.
             fixtures::WriteBytes(file(f, "MWMap0000.g1.dat"), Compress(Bytes(wm + 500, 9), uint32_t(wm)));
         }},
        {"stream shorter than the length", "MWMap0000.g1.dat: decompressed 638 instead of 640", 1,
         [=](QSettings&, const QString& f) {
             // The prefix is right for the weight map and the stream is two bytes short. Accepting
             // it would leave the last weight without a value from the file.
             fixtures::WriteBytes(file(f, "MWMap0000.g1.dat"), Compress(Bytes(wm - 2, 9), uint32_t(wm)));
         }},
        {"stream truncated", "CMap0001.g1.dat: compressed data ends early", 1,
         [=](QSettings&, const QString& f) {
             // Half of a real file keeps its correct length prefix, so the fault shows up only
             // while unpacking.
             Bytes b = fixtures::ReadBytes(file(f, "CMap0001.g1.dat"));
             b.resize(b.size() / 2);
             fixtures::WriteBytes(file(f, "CMap0001.g1.dat"), b);
         }},
        {"stream corrupt", "CMap0000.g1.dat:", 1,
         [=](QSettings&, const QString& f) {
             Bytes b = fixtures::ReadBytes(file(f, "CMap0000.g1.dat"));
             // Starts at 8 to leave the four length bytes and the start of the stream intact. The
             // length check then passes and the damage is met inside the data. The reason names
             // just the file, as the message depends on where unpacking stumbles.
             for (size_t i = 8; i < b.size(); i += 3)
                 b[i] ^= 0x5A;
             fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), b);
         }},
        {"garbage after stream", "CMap0000.g1.dat: data after the compressed stream", 1,
         [=](QSettings&, const QString& f) {
             Bytes b = fixtures::ReadBytes(file(f, "CMap0000.g1.dat"));
             // The stream before these 64 zero bytes is complete and of the right length, so just
             // a check for leftover input can notice them.
             b.insert(b.end(), 64, 0);
             fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), b);
         }},
        {"header only", "CMap0000.g1.dat: file too short", 1,
         [=](QSettings&, const QString& f) {
             // Two bytes are fewer than the four of the length prefix, so the size must be checked
             // before the prefix is read.
             fixtures::WriteBytes(file(f, "CMap0000.g1.dat"), {0, 0});
         }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetBufferCompressionMode(c.compression);
        SeriesOps::SetProjectSaveMode(8);
        // A fresh folder: every case's files are of generation 1.
        QDir(folder_).removeRecursively();
        // The INI lies beside this folder and stays from case to case, so the save below has to
        // write over the keys the last case spoilt, such as a Size of 5.
        QDir().mkpath(folder_);
        {
            // The good series ends with the block, so the load further down starts with a
            // separate, empty one.
            CExposureSeries good;
            Fill(good, w, h, 2);
            ASSERT_TRUE(Save(good));
        }
        {
            // Closing the block writes the spoilt keys to disk before Load reads them.
            QSettings ini(Ini(), QSettings::IniFormat);
            c.spoil(ini, folder_);
        }
        // progress_ gathers messages over the whole test, and several cases share a reason text,
        // so the counts before the load are kept and the difference is checked.
        const int errorsBefore = progress_.Count(10, ImageLoading::MSG_ERROR, "Projekt could not be loaded");
        const int reasonsBefore = progress_.Count(10, ImageLoading::MSG_ERROR, c.reason);
        CExposureSeries s;
        EXPECT_FALSE(Load(s));
        // A case may fail late, for instance at the second photo's weight map, when the first has
        // already been read. Even then nothing may stay behind in the series, and the master
        // pointer must not point at a photo that was dropped.
        EXPECT_TRUE(s.m_vecExposures.isEmpty());
        EXPECT_EQ(s.m_pMaster, nullptr);
        EXPECT_EQ(progress_.Count(10, ImageLoading::MSG_ERROR, "Projekt could not be loaded"), errorsBefore + 1);
        // Exactly one more: the right fault was found, and it was reported once. A load that
        // failed for some other cause would pass the checks above but not this one.
        EXPECT_EQ(progress_.Count(10, ImageLoading::MSG_ERROR, c.reason), reasonsBefore + 1);
    }
    // The unspoilt project loads (the corpus fails for its faults, not by accident).
    MP_UI_SetBufferCompressionMode(1);
    // The folder still holds the last case's spoilt file. This save writes a new generation beside
    // it and then removes it, so the load sees good files alone.
    CExposureSeries good;
    Fill(good, w, h, 2);
    ASSERT_TRUE(Save(good));
    CExposureSeries s;
    EXPECT_TRUE(Load(s));
    EXPECT_EQ(s.m_vecExposures.size(), 2);
}

} // namespace
