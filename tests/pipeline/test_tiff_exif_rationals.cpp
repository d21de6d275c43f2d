// EXIF rationals of TIFF sources. FreeImage 3.18 on libtiff 4.5 rebuilds each RATIONAL
// from a float with a faulty continued fraction (1/125 s becomes 124 s, 7/2 m becomes
// 5 m, -1/3 EV a huge number, SRATIONALs are typed RATIONAL) and reads no GPS directory
// from a TIFF. Every TIFF road of the program must deliver the file's own fractions,
// leave all other tags as FreeImage read them, and change nothing on a damaged file.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pipeline/imageloader.h"
#include "pipeline/tiffexifrepair.h"
#include "pipeline/tiffsafety.h"
#include "support/exiftiffbuilder.h"

namespace {

using testsupport::Bytes;
using testsupport::ExifTiffBuilder;
using testsupport::LoadTiffHeader;
using testsupport::Shape;
using testsupport::AllShapes;
using testsupport::ShapeName;
using Fractions = std::vector<std::pair<int64_t, int64_t>>;

// The rationals of the test photo and what FreeImage must hold for each.
struct RationalRow {
    // Tells the builder where to write the entry and, through ModelOf, where FreeImage should hold
    // it.
    ExifTiffBuilder::Dir dir;
    uint16_t tag;
    // FreeImage's name for the tag, used for the lookup. A tag without a name is found by its
    // number in hex, so 31 becomes "Tag 0x001F".
    const char* key;
    // Selects SRATIONAL instead of RATIONAL, both when the file is written and when the type is
    // checked.
    bool isSigned;
    // Numerator and denominator exactly as stored, not reduced: 28/10 must not come back as 14/5.
    Fractions values;
    const char* text; // FreeImage_TagToString, as the EXIF dock shows it; null: not checked
};

// The one table behind both the written file and the expectations. A new row is added to the photo
// and checked on each road without further code.
const std::vector<RationalRow>& Rationals()
{
    using D = ExifTiffBuilder;
    // The text need not be the plain quotient. Aperture values are logarithmic, so 297/100 means 2
    // to the power 2.97/2, about 2.8, and shows as F2.8, while FNumber 28/10 is shown directly.
    static const std::vector<RationalRow> rows = {
        {D::Main, 318, "WhitePoint", false, {{3127, 10000}, {3290, 10000}}, "3127/10000 3290/10000"},
        {D::Main, 319, "PrimaryChromaticities", false,
         {{64, 100}, {33, 100}, {30, 100}, {60, 100}, {15, 100}, {6, 100}}, nullptr},
        {D::Exif, 33434, "ExposureTime", false, {{1, 125}}, "1/125 sec"},
        {D::Exif, 33437, "FNumber", false, {{28, 10}}, "F2.8"},
        {D::Exif, 37377, "ShutterSpeedValue", true, {{6965784, 1000000}}, nullptr},
        {D::Exif, 37378, "ApertureValue", false, {{297, 100}}, "F2.8"},
        {D::Exif, 37379, "BrightnessValue", true, {{-3, 2}}, "-3/2"},
        {D::Exif, 37380, "ExposureBiasValue", true, {{-1, 3}}, "-1/3"},
        {D::Exif, 37381, "MaxApertureValue", false, {{2, 1}}, "F2.0"},
        {D::Exif, 37382, "SubjectDistance", false, {{7, 2}}, "3.500 meters"},
        {D::Exif, 37386, "FocalLength", false, {{50, 1}}, "50.0 mm"},
        {D::Exif, 41988, "DigitalZoomRatio", false, {{0, 0}}, nullptr}, // 0/0 means "not used"
        {D::Exif, 42034, "LensSpecification", false, {{24, 1}, {70, 1}, {28, 10}, {28, 10}}, nullptr},
        {D::Gps, 2, "GPSLatitude", false, {{48, 1}, {8, 1}, {0, 1}}, "48:8:0.00"},
        {D::Gps, 4, "GPSLongitude", false, {{11, 1}, {30, 1}, {1234, 100}}, "11:30:12.34"},
        {D::Gps, 6, "GPSAltitude", false, {{5205, 10}}, nullptr},
        {D::Gps, 7, "GPSTimeStamp", false, {{12, 1}, {34, 1}, {56, 1}}, "12:34:56.00"},
        {D::Gps, 31, "Tag 0x001F", false, {{3, 1}}, nullptr}, // a tag FreeImage has no name for
    };
    return rows;
}

// Everything except Main and Exif counts as GPS.
FREE_IMAGE_MDMODEL ModelOf(ExifTiffBuilder::Dir dir)
{
    return dir == ExifTiffBuilder::Main ? FIMD_EXIF_MAIN : dir == ExifTiffBuilder::Exif ? FIMD_EXIF_EXIF : FIMD_EXIF_GPS;
}

// A made-up profile: a byte pattern with just the signature of a real one.
std::vector<uint8_t> Profile()
{
    std::vector<uint8_t> icc(200);
    // The pattern wraps at 256, so byte 50 is 251 and byte 51 is 0.
    for (size_t i = 0; i < icc.size(); ++i)
        icc[i] = uint8_t(i * 5 + 1);
    // An ICC header carries this signature at byte 36, and readers use it to recognise a profile.
    std::memcpy(icc.data() + 36, "acsp", 4);
    return icc;
}

// Fills the builder with the test photo: the rationals of the table plus tags of other types,
// which show whether the repair leaves its neighbours alone. The GPS part holds six entries that
// are not rationals, a number the tests below count on.
void AddPhotoTags(ExifTiffBuilder* b, bool withIcc)
{
    b->AddAscii(ExifTiffBuilder::Main, 271, "Velmora");
    if (withIcc) {
        const std::vector<uint8_t> icc = Profile();
        // 34675 is the ICC profile tag and 7 the TIFF type UNDEFINED, raw bytes without a
        // terminator.
        b->AddBytes(ExifTiffBuilder::Main, 34675, 7, std::string(icc.begin(), icc.end()));
    }
    for (const RationalRow& r : Rationals())
        b->AddRationals(r.dir, r.tag, r.isSigned, r.values);
    b->Add(ExifTiffBuilder::Exif, 34850, 3, {2});   // ExposureProgram
    b->Add(ExifTiffBuilder::Exif, 34855, 3, {400}); // ISOSpeedRatings
    // The length is given because the value contains zero bytes, and a plain literal would end at
    // the first one.
    b->AddBytes(ExifTiffBuilder::Gps, 0, 1, std::string("\x02\x03\x00\x00", 4));
    b->AddAscii(ExifTiffBuilder::Gps, 1, "N");
    b->AddAscii(ExifTiffBuilder::Gps, 3, "E");
    b->AddBytes(ExifTiffBuilder::Gps, 5, 1, std::string(1, '\0'));
    b->AddAscii(ExifTiffBuilder::Gps, 29, "2024:01:02");
    // An eight-byte character code, padded with zeros, comes before the text itself. FreeImage's
    // string ends at the first zero, so ExpectGpsTexts expects just "ASCII".
    b->AddBytes(ExifTiffBuilder::Gps, 27, 7, std::string("ASCII\0\0\0GPS", 11));
}

// One tag as FreeImage holds it, for before/after comparisons.
struct Snapshot {
    unsigned id, type, count;
    // The raw value bytes, embedded zeros included, so equality is exact and not a matter of
    // display text.
    std::string value;
    bool operator==(const Snapshot& o) const
    {
        return id == o.id && type == o.type && count == o.count && value == o.value;
    }
};
using Snapshots = std::map<std::string, Snapshot>;

// Copies the tags out of the bitmap, so a snapshot stays usable after the bitmap is repaired or
// unloaded.
Snapshots Snap(FIBITMAP* b)
{
    Snapshots out;
    // The key starts with the number of the metadata model and a slash, so equal names in two
    // directories stay apart.
    testsupport::ForEachExifTag(b, [&](const std::string& key, FREE_IMAGE_MDMODEL, FITAG* tag) {
        // A tag may have no value; it is then recorded as an empty string.
        const char* v = static_cast<const char*>(FreeImage_GetTagValue(tag));
        out[key] = {FreeImage_GetTagID(tag), unsigned(FreeImage_GetTagType(tag)), FreeImage_GetTagCount(tag),
                    std::string(v ? v : "", v ? FreeImage_GetTagLength(tag) : 0)};
    });
    return out;
}

// The parameter selects byte order and classic or BigTIFF layout, so each TEST_P runs once for
// each shape.
class TiffExifRationals : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Builds the photo in the current shape. A caller that later needs entry offsets passes its
    // own builder, created with the same shape, and asks it after the build.
    std::vector<uint8_t> Photo(bool withIcc, ExifTiffBuilder* builder = nullptr)
    {
        ExifTiffBuilder own(GetParam().bigEndian, GetParam().bigTiff);
        ExifTiffBuilder* b = builder ? builder : &own;
        AddPhotoTags(b, withIcc);
        return b->Build();
    }
    QString Write(const char* name, const std::vector<uint8_t>& bytes) { return testsupport::WriteFile(dir, name, bytes); }

    QTemporaryDir dir;
};

// Checks each row of the table on one bitmap. A failed ASSERT leaves only this helper, so the
// calling test goes on and still unloads its bitmap; road tells in the message which way the file
// was read.
void ExpectRationals(FIBITMAP* b, const char* road)
{
    for (const RationalRow& r : Rationals()) {
        SCOPED_TRACE(std::string(road) + ": " + r.key);
        FITAG* tag = nullptr;
        ASSERT_TRUE(FreeImage_GetMetadata(ModelOf(r.dir), b, r.key, &tag));
        EXPECT_EQ(FreeImage_GetTagID(tag), r.tag);
        EXPECT_EQ(FreeImage_GetTagType(tag), r.isSigned ? FIDT_SRATIONAL : FIDT_RATIONAL);
        ASSERT_EQ(FreeImage_GetTagCount(tag), r.values.size());
        // Each rational is two 32-bit words, so three values take 24 bytes.
        ASSERT_EQ(FreeImage_GetTagLength(tag), r.values.size() * 8);
        const auto* words = static_cast<const uint32_t*>(FreeImage_GetTagValue(tag));
        for (size_t i = 0; i < r.values.size(); ++i) {
            // The words are read unsigned and cast back, so -1 stored as 0xFFFFFFFF compares equal
            // to -1.
            EXPECT_EQ(int32_t(words[2 * i]), r.values[i].first) << i;
            EXPECT_EQ(int32_t(words[2 * i + 1]), r.values[i].second) << i;
        }
        if (r.text) {
            EXPECT_STREQ(FreeImage_TagToString(ModelOf(r.dir), tag, nullptr), r.text);
        }
    }
}

// Covers the six GPS entries that are not rationals. Type and description are checked besides the
// text, since FreeImage supplies none of these tags for a TIFF and the repair has to fill them in
// completely.
void ExpectGpsTexts(FIBITMAP* b)
{
    struct Row {
        const char* key;
        FREE_IMAGE_MDTYPE type;
        const char* text;
        const char* description;
    } rows[] = {
        {"GPSVersionID", FIDT_BYTE, "2 3 0 0", "GPS tag version"},
        {"GPSLatitudeRef", FIDT_ASCII, "N", "North or South Latitude"},
        {"GPSLongitudeRef", FIDT_ASCII, "E", "East or West Longitude"},
        {"GPSAltitudeRef", FIDT_BYTE, "0", "Altitude reference"},
        {"GPSDateStamp", FIDT_ASCII, "2024:01:02", "GPS date"},
        {"GPSProcessingMethod", FIDT_UNDEFINED, "ASCII", "Name of GPS processing method"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        FITAG* tag = nullptr;
        ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_GPS, b, r.key, &tag));
        EXPECT_EQ(FreeImage_GetTagType(tag), r.type);
        EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_GPS, tag, nullptr), r.text);
        EXPECT_STREQ(FreeImage_GetTagDescription(tag), r.description);
    }
}

// Canary: what FreeImage alone makes of the photo. Should a FreeImage update read
// them right, this test says so and the repair can go.
TEST_P(TiffExifRationals, FreeImageAloneGarblesThem)
{
    // Without a profile, for the reason given in CutOffFilesAreAllOrNothing.
    const QString path = Write("photo.tif", Photo(false));
    FIBITMAP* b = LoadTiffHeader(path);
    ASSERT_NE(b, nullptr);
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ExposureTime", &tag));
    EXPECT_STRNE(FreeImage_TagToString(FIMD_EXIF_EXIF, tag, nullptr), "1/125 sec");
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ExposureBiasValue", &tag));
    EXPECT_EQ(FreeImage_GetTagType(tag), FIDT_RATIONAL); // the sign type is lost
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_GPS, b), 0u);
    FreeImage_Unload(b);
}

TEST_P(TiffExifRationals, EveryTiffRoadDeliversTheFilesFractions)
{
    // The profile adds a large entry to the first directory, and the fractions must arrive the
    // same with and without it.
    for (const bool withIcc : {false, true}) {
        SCOPED_TRACE(withIcc ? "with ICC profile" : "without ICC profile");
        const QString path = Write(withIcc ? "icc.tif" : "plain.tif", Photo(withIcc));
        const QByteArray utf8 = path.toUtf8();

        FIBITMAP* loaded = ImageLoading::LoadImageFile(path, nullptr, nullptr);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(FreeImage_HasPixels(loaded));
        ExpectRationals(loaded, "loader");
        ExpectGpsTexts(loaded);
        FreeImage_Unload(loaded);

        // Once with pixels and once with the header only; the tags must not depend on which is
        // asked for.
        for (const int flags : {0, int(FIF_LOAD_NOPIXELS)}) {
            FIBITMAP* b = TiffSafety::LoadSafely(FIF_TIFF, utf8.constData(), flags);
            ASSERT_NE(b, nullptr);
            ExpectRationals(b, flags ? "LoadSafely header" : "LoadSafely");
            ExpectGpsTexts(b);
            FreeImage_Unload(b);
        }
    }
}

// The photo carries no orientation or resolution; adding those four to the first
// directory's tags is tested in test_tiff_orientation.cpp.
TEST_P(TiffExifRationals, OnlyRationalsChangeAndNoTagIsAddedOutsideGps)
{
    // The same bytes go to the file FreeImage reads and straight to the repair, so both see one
    // source.
    const std::vector<uint8_t> bytes = Photo(false);
    const QString path = Write("photo.tif", bytes);
    FIBITMAP* raw = LoadTiffHeader(path);
    ASSERT_NE(raw, nullptr);
    const Snapshots before = Snap(raw);
    // The repair changes the bitmap it is given, so it works on a clone and raw keeps FreeImage's
    // own reading.
    FIBITMAP* repaired = FreeImage_Clone(raw);
    // Every rational row is written; FreeImage read no GPS, so the six other GPS
    // entries of the photo are added too.
    EXPECT_EQ(TiffSafety::RepairExifRationals(repaired, Bytes(bytes)), int(Rationals().size()) + 6);
    const Snapshots after = Snap(repaired);
    for (const auto& [key, was] : before) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(after.count(key));
        // Rationals are left out because their values are meant to change; ExpectRationals checks
        // those. SRATIONAL is named as well, so the comparison does not depend on how FreeImage
        // typed them.
        if (was.type != FIDT_RATIONAL && was.type != FIDT_SRATIONAL) {
            EXPECT_TRUE(after.at(key) == was);
        }
    }
    for (const auto& [key, now] : after) {
        // rfind with position 0 tests whether the key begins with the GPS model number. Only such
        // keys may be new.
        if (key.rfind(std::to_string(int(FIMD_EXIF_GPS)) + "/", 0) != 0) {
            EXPECT_TRUE(before.count(key)) << key;
        }
    }
    // Repairing twice changes nothing more.
    TiffSafety::RepairExifRationals(repaired, Bytes(bytes));
    const Snapshots again = Snap(repaired);
    // Equal sizes together with the lookups below mean that no tag was added or lost in the second
    // run.
    EXPECT_EQ(again.size(), after.size());
    for (const auto& [key, now] : after)
        EXPECT_TRUE(again.at(key) == now) << key;
    FreeImage_Unload(repaired);
    FreeImage_Unload(raw);
}

// A repeated entry: libtiff reads the first, and so does the repair. An entry of a
// type TIFF does not define is left out of the GPS tags.
TEST_P(TiffExifRationals, RepeatedEntriesKeepTheFirstAndUnknownTypesAreSkipped)
{
    ExifTiffBuilder b(GetParam().bigEndian, GetParam().bigTiff);
    b.AddRationals(ExifTiffBuilder::Exif, 33434, false, {{1, 125}});
    // A different value under the same tag, so the text checked below shows which of the two
    // entries won.
    b.AddRationals(ExifTiffBuilder::Exif, 33434, false, {{1, 60}});
    b.AddAscii(ExifTiffBuilder::Gps, 1, "S");
    b.Add(ExifTiffBuilder::Gps, 9, 14, {65}); // type 14 is no TIFF type
    const QString path = Write("repeated.tif", b.Build());
    FIBITMAP* bitmap = TiffSafety::LoadSafely(FIF_TIFF, path.toUtf8().constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(bitmap, nullptr);
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, bitmap, "ExposureTime", &tag));
    EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_EXIF, tag, nullptr), "1/125 sec");
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_GPS, bitmap, "GPSLatitudeRef", &tag));
    EXPECT_STREQ(FreeImage_TagToString(FIMD_EXIF_GPS, tag, nullptr), "S");
    // Only GPSLatitudeRef may be there. A count of 2 would mean that the entry of type 14 got in.
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap), 1u);
    FreeImage_Unload(bitmap);
}

// Damaged directories: the repair changes nothing, and every road still returns what
// FreeImage alone reads from the damaged file.
TEST_P(TiffExifRationals, DamagedDirectoriesLeaveFreeImagesTags)
{
    // Kept for the whole test, because the damages ask it where the entries of this very file lie.
    ExifTiffBuilder b(GetParam().bigEndian, GetParam().bigTiff);
    const std::vector<uint8_t> good = Photo(false, &b);
    FIBITMAP* goodRaw = FreeImage_Load(FIF_TIFF, Write("good.tif", good).toUtf8().constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(goodRaw, nullptr);
    // The reference for all cases: what FreeImage reads from the undamaged file without any
    // repair.
    const Snapshots fromFreeImage = Snap(goodRaw);
    // Sixteen bytes past the end, so nothing can be read at that offset.
    const uint64_t beyond = good.size() + 16;
    // Offsets and counts are 4 bytes wide in classic TIFF and 8 in BigTIFF.
    const int field = b.FieldSize();
    using D = ExifTiffBuilder;
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>*)> apply;
    };
    // Each case patches one field. The directory's entry count is 2 bytes wide in classic TIFF and
    // 8 in BigTIFF. LensSpecification needs 32 bytes but starts 4 before the end. The huge counts
    // also test the size arithmetic: 0x10000000 values of 8 bytes are 2^31 bytes, and 0x7FFFFFFF
    // of them no longer fit in 32 bits.
    const Damage damages[] = {
        {"EXIF pointer beyond the end",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Main, 34665) + b.ValueField(), field, beyond); }},
        {"EXIF directory declares 65535 entries",
         [&](auto* f) { b.Patch(f, b.DirOffset(D::Exif), GetParam().bigTiff ? 8 : 2, 65535); }},
        {"LensSpecification value runs past the end",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Exif, 42034) + b.ValueField(), field, good.size() - 4); }},
        {"ExposureTime count huge",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Exif, 33434) + b.CountField(), field, 0x10000000); }},
        {"GPS pointer beyond the end",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Main, 34853) + b.ValueField(), field, beyond); }},
        {"GPSLatitude count huge",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Gps, 2) + b.CountField(), field, 0x7FFFFFFF); }},
        {"WhitePoint value beyond the end",
         [&](auto* f) { b.Patch(f, b.EntryOffset(D::Main, 318) + b.ValueField(), field, beyond); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Starts from the good bytes each time, so the damages do not add up.
        std::vector<uint8_t> bad = good;
        d.apply(&bad);
        FIBITMAP* clone = FreeImage_Clone(goodRaw);
        // Zero even though the other directories are intact: a bad GPS pointer also keeps the EXIF
        // fractions from being written.
        EXPECT_EQ(TiffSafety::RepairExifRationals(clone, Bytes(bad)), 0);
        const Snapshots after = Snap(clone);
        EXPECT_EQ(after.size(), fromFreeImage.size());
        // count is asked first, because at would throw on a missing key and end the test without
        // naming it.
        for (const auto& [key, was] : fromFreeImage)
            EXPECT_TRUE(after.count(key) && after.at(key) == was) << key;
        FreeImage_Unload(clone);

        const QString path = Write("bad.tif", bad);
        FIBITMAP* plain = LoadTiffHeader(path);
        FIBITMAP* safe = TiffSafety::LoadSafely(FIF_TIFF, path.toUtf8().constData(), FIF_LOAD_NOPIXELS);
        // FreeImage may refuse a damaged file altogether. Then LoadSafely must return null too,
        // and there is nothing to compare.
        ASSERT_EQ(plain != nullptr, safe != nullptr);
        if (plain) {
            const Snapshots a = Snap(plain), s = Snap(safe);
            EXPECT_EQ(a.size(), s.size());
            for (const auto& [key, was] : a)
                EXPECT_TRUE(s.count(key) && s.at(key) == was) << key;
            FreeImage_Unload(plain);
            FreeImage_Unload(safe);
        }
        // Only asks that the loader comes back. Whether it returns a bitmap is left open, as some
        // damages may make the file unreadable.
        FIBITMAP* loaded = ImageLoading::LoadImageFile(path, nullptr, nullptr);
        if (loaded)
            FreeImage_Unload(loaded);
    }
    FreeImage_Unload(goodRaw);
}

// Every cut of the file either keeps everything the repair needs (all tags written)
// or changes nothing; none reads outside the bytes it was given.
TEST_P(TiffExifRationals, CutOffFilesAreAllOrNothing)
{
    // Without a profile: FreeImage alone reads freed memory on EXIF + ICC.
    const std::vector<uint8_t> bytes = Photo(false);
    const QString path = Write("photo.tif", bytes);
    FIBITMAP* raw = LoadTiffHeader(path);
    ASSERT_NE(raw, nullptr);
    const Snapshots fromFreeImage = Snap(raw);
    const QByteArray whole = Bytes(bytes);
    FIBITMAP* full = FreeImage_Clone(raw);
    // The number of tags written from the complete file, against which each cut is measured.
    const int all = TiffSafety::RepairExifRationals(full, whole);
    FreeImage_Unload(full);
    ASSERT_GT(all, 0);
    int cutsRepaired = 0;
    // Tries each length from 0 to one byte short of the whole file.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        FIBITMAP* clone = FreeImage_Clone(raw);
        const QByteArray cut = whole.left(n); // its own allocation, so ASan sees overreads
        const int written = TiffSafety::RepairExifRationals(clone, cut);
        if (written == 0) {
            // Nothing was reported as written, so the clone must not have gained or lost a tag
            // either.
            const Snapshots after = Snap(clone);
            EXPECT_EQ(after.size(), fromFreeImage.size()) << n;
        } else {
            // A number between 0 and all would mean a half repaired bitmap, with some fractions
            // from the file and others from FreeImage.
            EXPECT_EQ(written, all) << n;
            ++cutsRepaired;
        }
        FreeImage_Unload(clone);
    }
    // Only cuts inside the pixels (which the repair never reads, plus at most one
    // padding byte before them) keep every value.
    const int pixelBytes = int(ExifTiffBuilder::kWidth * ExifTiffBuilder::kHeight * 3);
    // The pixels lie at the end of the file. Dropping 1 up to pixelBytes bytes leaves the
    // directories and values whole, which makes pixelBytes cuts, and one more if the byte before
    // the pixels is padding.
    EXPECT_GE(cutsRepaired, pixelBytes);
    EXPECT_LE(cutsRepaired, pixelBytes + 1);
    // A few cuts go through a real file and both loaders: 8 bytes is a bare classic header but
    // only half a BigTIFF one, and the last cut lacks a single pixel of 3 bytes. A null result is
    // accepted, so the calls only have to return.
    for (const qsizetype n : {qsizetype(8), qsizetype(40), whole.size() / 2, whole.size() - 3}) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
        const QString cutPath = Write("cut.tif", cut);
        if (FIBITMAP* b = TiffSafety::LoadSafely(FIF_TIFF, cutPath.toUtf8().constData(), 0))
            FreeImage_Unload(b);
        if (FIBITMAP* b = ImageLoading::LoadImageFile(cutPath, nullptr, nullptr))
            FreeImage_Unload(b);
    }
    FreeImage_Unload(raw);
}

// Runs once and not for each shape, since its inputs are fixed bytes. The lengths are spelled out
// because the headers contain zero bytes.
TEST(TiffExifRepair, NotATiffOrNoBitmapChangesNothing)
{
    EXPECT_EQ(TiffSafety::RepairExifRationals(nullptr, QByteArray("II*\0\x08\0\0\0", 8)), 0);
    FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
    ASSERT_NE(b, nullptr);
    // In order: no data, the start of a JPEG, a BigTIFF mark with only 8 of its 16 header bytes,
    // and a big-endian TIFF whose directory at offset 8 declares no entries.
    for (const QByteArray& notTiff : {QByteArray(), QByteArray("\xFF\xD8\xFF\xE1", 4), QByteArray("II+\0\x08\0\0\0", 8),
                                      QByteArray("MM\0*\0\0\0\x08\0\0", 10)})
        EXPECT_EQ(TiffSafety::RepairExifRationals(b, notTiff), 0);
    // A bitmap made by FreeImage_Allocate has no tags, so a count above zero could only come from
    // the repair.
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, b), 0u);
    FreeImage_Unload(b);
}

// ShapeName puts the shape into the test name, so a failure shows the byte order and layout it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Shapes, TiffExifRationals, ::testing::ValuesIn(AllShapes()),
                         [](const auto& info) { return ShapeName(info); });

} // namespace
