// Orientation and resolution of TIFF sources. FreeImage 3.18 keeps the first
// directory's Orientation, XResolution, YResolution and ResolutionUnit out of
// FIMD_EXIF_MAIN for a TIFF, while a JPEG with the same EXIF carries them: a camera
// TIFF shot upright stayed on its side and its DPI stayed at the default. The TIFF
// road must hold these four exactly as the JPEG road does, add nothing else, change
// nothing on a damaged file, and turn the picture exactly once, like a JPEG.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pipeline/imageloader.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/tiffexifrepair.h"
#include "pipeline/tiffsafety.h"
#include "support/exiftiffbuilder.h"

namespace {

using testsupport::BlockPicture;
using testsupport::Bytes;
using testsupport::ExifTiffBuilder;
using testsupport::LoadTiffHeader;
using testsupport::WriteFile;
using testsupport::Shape;
using testsupport::AllShapes;
using testsupport::ShapeName;
using testsupport::StoredPosition;

constexpr uint16_t TAG_ORIENTATION = 0x0112;
constexpr uint16_t TAG_X_RESOLUTION = 0x011A;
constexpr uint16_t TAG_Y_RESOLUTION = 0x011B;
constexpr uint16_t TAG_RESOLUTION_UNIT = 0x0128;
const char* const kFour[] = {"Orientation", "XResolution", "YResolution", "ResolutionUnit"};

// What a photo states about its orientation and resolution; 0 (or a zero
// denominator for a resolution) leaves the entry out.
struct Placement {
    int orientation = 0;
    uint32_t xNum = 0, xDen = 0, yNum = 0, yDen = 0;
    int unit = 0;
};

void AddPlacement(ExifTiffBuilder* b, const Placement& p)
{
    b->AddAscii(ExifTiffBuilder::Main, 271, "Velmora");
    if (p.orientation)
        b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 3, {uint64_t(p.orientation)});
    if (p.xDen)
        b->AddRationals(ExifTiffBuilder::Main, TAG_X_RESOLUTION, false, {{p.xNum, p.xDen}});
    if (p.yDen)
        b->AddRationals(ExifTiffBuilder::Main, TAG_Y_RESOLUTION, false, {{p.yNum, p.yDen}});
    if (p.unit)
        b->Add(ExifTiffBuilder::Main, TAG_RESOLUTION_UNIT, 3, {uint64_t(p.unit)});
    b->AddRationals(ExifTiffBuilder::Exif, 33434, false, {{1, 125}});
}

std::array<int, 3> PixelAt(FIBITMAP* b, unsigned x, unsigned y)
{
    RGBQUAD q{};
    FreeImage_GetPixelColor(b, x, FreeImage_GetHeight(b) - 1 - y, &q); // FreeImage stores bottom-up
    return {q.rgbRed, q.rgbGreen, q.rgbBlue};
}

// The builder's picture and EXIF as a JPEG (classic TIFF builders only).
QString WriteJpeg(const QTemporaryDir& dir, const char* name, ExifTiffBuilder* b)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(testsupport::SaveJpegWithExif(b, path.toUtf8().constData()));
    return path;
}

// One tag as FreeImage holds it, in full.
struct Held {
    bool present = false;
    unsigned id = 0, type = 0, count = 0;
    std::string value, description, text;
};

Held HeldTag(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key)
{
    Held h;
    FITAG* tag = nullptr;
    if (FreeImage_GetMetadataCount(model, b) == 0 || !FreeImage_GetMetadata(model, b, key, &tag) || !tag)
        return h;
    h.present = true;
    h.id = FreeImage_GetTagID(tag);
    h.type = unsigned(FreeImage_GetTagType(tag));
    h.count = FreeImage_GetTagCount(tag);
    const char* v = static_cast<const char*>(FreeImage_GetTagValue(tag));
    h.value = std::string(v ? v : "", v ? FreeImage_GetTagLength(tag) : 0);
    const char* d = FreeImage_GetTagDescription(tag);
    h.description = d ? d : "";
    const char* t = FreeImage_TagToString(model, tag, nullptr);
    h.text = t ? t : "";
    return h;
}

void ExpectSameTag(const Held& tiff, const Held& jpeg, const char* key)
{
    SCOPED_TRACE(key);
    ASSERT_EQ(tiff.present, jpeg.present);
    EXPECT_EQ(tiff.id, jpeg.id);
    EXPECT_EQ(tiff.type, jpeg.type);
    EXPECT_EQ(tiff.count, jpeg.count);
    EXPECT_EQ(tiff.value, jpeg.value);
    EXPECT_EQ(tiff.description, jpeg.description);
    EXPECT_EQ(tiff.text, jpeg.text);
}

// Every EXIF tag of the bitmap by model and key.
std::map<std::string, Held> AllTags(FIBITMAP* b)
{
    std::map<std::string, Held> out;
    testsupport::ForEachExifTag(b, [&](const std::string& key, FREE_IMAGE_MDMODEL m, FITAG* tag) {
        out[key] = HeldTag(b, m, FreeImage_GetTagKey(tag));
    });
    return out;
}

std::string MainKey(const char* key) { return std::to_string(int(FIMD_EXIF_MAIN)) + "/" + key; }

const Placement kCamera = {6, 240, 1, 240, 1, 2};

class TiffOrientationTags : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    ExifTiffBuilder Builder() const { return ExifTiffBuilder(GetParam().bigEndian, GetParam().bigTiff); }
    // The camera's file written to the folder: its bytes, and FreeImage's reading
    // of its tags (null when that fails).
    FIBITMAP* CameraFile(std::vector<uint8_t>* bytes)
    {
        ExifTiffBuilder b = Builder();
        AddPlacement(&b, kCamera);
        *bytes = b.Build();
        return LoadTiffHeader(WriteFile(dir, "camera.tif", *bytes));
    }
    QTemporaryDir dir;
};

// Canary: FreeImage alone. Should an update read them, this says so.
TEST_P(TiffOrientationTags, FreeImageAloneLeavesThemOut)
{
    ExifTiffBuilder b = Builder();
    AddPlacement(&b, kCamera);
    const QString path = WriteFile(dir, "camera.tif", b.Build());
    FIBITMAP* raw = LoadTiffHeader(path);
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(HeldTag(raw, FIMD_EXIF_MAIN, "Make").present);
    for (const char* key : kFour)
        EXPECT_FALSE(HeldTag(raw, FIMD_EXIF_MAIN, key).present) << key;
    FreeImage_Unload(raw);
}

// Through every TIFF road the four read exactly as FreeImage reads them from a JPEG
// with the same EXIF: key, number, type, count, value, description and text.
TEST_P(TiffOrientationTags, ReadAsFromAJpegWithTheSameExif)
{
    const Placement placements[] = {
        kCamera,
        {8, 3000, 10, 72, 1, 3},   // Y differs from X; centimetres
        {1, 1, 3, 0, 0, 1},        // an odd fraction, no YResolution, no unit
        {3, 0, 0, 0, 0, 0},        // orientation alone
        {0, 300, 1, 300, 1, 0},    // resolution without orientation
        {9, 0, 0, 0, 0, 2},        // an orientation EXIF does not define is kept as it is
    };
    int n = 0;
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << "placement " << n++);
        ExifTiffBuilder tiffBuilder = Builder();
        AddPlacement(&tiffBuilder, p);
        const QString tiffPath = WriteFile(dir, "photo.tif", tiffBuilder.Build());
        ExifTiffBuilder jpegBuilder(GetParam().bigEndian, false);
        AddPlacement(&jpegBuilder, p);
        const QString jpegPath = WriteJpeg(dir, "photo.jpg", &jpegBuilder);
        FIBITMAP* jpeg = FreeImage_Load(FIF_JPEG, jpegPath.toUtf8().constData(), 0);
        ASSERT_NE(jpeg, nullptr);

        for (const int flags : {0, int(FIF_LOAD_NOPIXELS)}) {
            FIBITMAP* tiff = TiffSafety::LoadSafely(FIF_TIFF, tiffPath.toUtf8().constData(), flags);
            ASSERT_NE(tiff, nullptr);
            for (const char* key : kFour)
                ExpectSameTag(HeldTag(tiff, FIMD_EXIF_MAIN, key), HeldTag(jpeg, FIMD_EXIF_MAIN, key), key);
            FreeImage_Unload(tiff);
        }
        // The file's own values, not a copy of what the JPEG road made.
        const Held x = HeldTag(jpeg, FIMD_EXIF_MAIN, "XResolution");
        ASSERT_EQ(x.present, p.xDen != 0);
        if (x.present) {
            uint32_t words[2];
            ASSERT_EQ(x.value.size(), sizeof(words));
            std::memcpy(words, x.value.data(), sizeof(words));
            EXPECT_EQ(words[0], p.xNum);
            EXPECT_EQ(words[1], p.xDen);
        }
        const Held o = HeldTag(jpeg, FIMD_EXIF_MAIN, "Orientation");
        ASSERT_EQ(o.present, p.orientation != 0);
        if (o.present) {
            uint16_t value = 0;
            ASSERT_EQ(o.value.size(), sizeof(value));
            std::memcpy(&value, o.value.data(), sizeof(value));
            EXPECT_EQ(value, p.orientation);
        }
        FreeImage_Unload(jpeg);
    }
}

// The repair adds the four FreeImage lacks and nothing else; one FreeImage holds keeps
// its value; a second repair changes nothing.
TEST_P(TiffOrientationTags, OnlyMissingOnesAreAddedAndNothingElse)
{
    std::vector<uint8_t> bytes;
    FIBITMAP* raw = CameraFile(&bytes);
    ASSERT_NE(raw, nullptr);
    const std::map<std::string, Held> before = AllTags(raw);

    FIBITMAP* repaired = FreeImage_Clone(raw);
    // ExposureTime is mended and the four are added.
    EXPECT_EQ(TiffSafety::RepairExifRationals(repaired, Bytes(bytes)), 5);
    const std::map<std::string, Held> after = AllTags(repaired);
    EXPECT_EQ(after.size(), before.size() + 4);
    for (const char* key : kFour)
        EXPECT_TRUE(after.count(MainKey(key)) && !before.count(MainKey(key))) << key;
    for (const auto& [key, was] : before) {
        if (key == std::to_string(int(FIMD_EXIF_EXIF)) + "/ExposureTime")
            continue;
        ASSERT_TRUE(after.count(key)) << key;
        EXPECT_EQ(after.at(key).value, was.value) << key;
        EXPECT_EQ(after.at(key).type, was.type) << key;
    }
    // Now held, the two resolutions are rewritten with ExposureTime, to the same values.
    EXPECT_EQ(TiffSafety::RepairExifRationals(repaired, Bytes(bytes)), 3);
    const std::map<std::string, Held> again = AllTags(repaired);
    ASSERT_EQ(again.size(), after.size());
    for (const auto& [key, now] : after)
        EXPECT_EQ(again.at(key).value, now.value) << key;
    FreeImage_Unload(repaired);

    // An Orientation FreeImage already holds (as a FreeImage that reads it would) stays.
    FIBITMAP* held = FreeImage_Clone(raw);
    FITAG* tag = FreeImage_CreateTag();
    const unsigned short three = 3;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, TAG_ORIENTATION);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(three));
    FreeImage_SetTagValue(tag, &three);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, held, "Orientation", tag);
    FreeImage_DeleteTag(tag);
    EXPECT_EQ(TiffSafety::RepairExifRationals(held, Bytes(bytes)), 4);
    EXPECT_EQ(ImageLoading::ExifOrientation(held), 3);
    EXPECT_TRUE(HeldTag(held, FIMD_EXIF_MAIN, "XResolution").present);
    FreeImage_Unload(held);
    FreeImage_Unload(raw);
}

// Only entries of count 1 are added (libtiff ignores other counts), a resolution only
// as an unsigned rational, an orientation of BYTE, SHORT or LONG as the SHORT a JPEG
// carries, and of repeated entries the first, as libtiff reads it.
TEST_P(TiffOrientationTags, OnlyEntriesOfTheExifShapeAreAdded)
{
    struct Row {
        const char* what;
        std::function<void(ExifTiffBuilder*)> add;
        int orientation; // expected; 0: absent
        bool xResolution;
    } rows[] = {
        {"Orientation count 2", [](auto* b) { b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 3, {6, 6}); }, 0, false},
        {"Orientation as text", [](auto* b) { b->AddAscii(ExifTiffBuilder::Main, TAG_ORIENTATION, "6"); }, 0, false},
        {"Orientation as LONG", [](auto* b) { b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 4, {8}); }, 8, false},
        {"Orientation as BYTE", [](auto* b) { b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 1, {3}); }, 3, false},
        {"Orientation LONG too large", [](auto* b) { b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 4, {65542}); }, 0,
         false},
        {"Orientation repeated",
         [](auto* b) {
             b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 3, {6});
             b->Add(ExifTiffBuilder::Main, TAG_ORIENTATION, 3, {8});
         },
         6, false},
        {"XResolution as SHORT", [](auto* b) { b->Add(ExifTiffBuilder::Main, TAG_X_RESOLUTION, 3, {240}); }, 0, false},
        {"XResolution count 2",
         [](auto* b) { b->AddRationals(ExifTiffBuilder::Main, TAG_X_RESOLUTION, false, {{240, 1}, {72, 1}}); }, 0,
         false},
        {"XResolution signed",
         [](auto* b) { b->AddRationals(ExifTiffBuilder::Main, TAG_X_RESOLUTION, true, {{240, 1}}); }, 0, false},
        {"XResolution well formed",
         [](auto* b) { b->AddRationals(ExifTiffBuilder::Main, TAG_X_RESOLUTION, false, {{240, 1}}); }, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ExifTiffBuilder b = Builder();
        b.AddAscii(ExifTiffBuilder::Main, 271, "Velmora");
        r.add(&b);
        const QString path = WriteFile(dir, "odd.tif", b.Build());
        FIBITMAP* bitmap = TiffSafety::LoadSafely(FIF_TIFF, path.toUtf8().constData(), FIF_LOAD_NOPIXELS);
        ASSERT_NE(bitmap, nullptr);
        const Held o = HeldTag(bitmap, FIMD_EXIF_MAIN, "Orientation");
        EXPECT_EQ(o.present, r.orientation != 0);
        if (o.present) {
            EXPECT_EQ(o.type, unsigned(FIDT_SHORT));
            EXPECT_EQ(o.count, 1u);
            EXPECT_EQ(ImageLoading::ExifOrientation(bitmap), r.orientation);
        }
        const Held x = HeldTag(bitmap, FIMD_EXIF_MAIN, "XResolution");
        EXPECT_EQ(x.present, r.xResolution);
        if (x.present) {
            EXPECT_EQ(x.type, unsigned(FIDT_RATIONAL));
            EXPECT_EQ(x.text, "240");
        }
        FreeImage_Unload(bitmap);
    }
}

// A resolution whose value lies outside the file makes the whole repair a no-op:
// not even the well-formed Orientation is added, and the loader does not turn.
TEST_P(TiffOrientationTags, DamagedResolutionChangesNothing)
{
    ExifTiffBuilder b = Builder();
    AddPlacement(&b, kCamera);
    const std::vector<uint8_t> good = b.Build();
    const uint64_t xEntry = b.EntryOffset(ExifTiffBuilder::Main, TAG_X_RESOLUTION);
    const uint64_t yEntry = b.EntryOffset(ExifTiffBuilder::Main, TAG_Y_RESOLUTION);
    struct Damage {
        const char* what;
        uint64_t at;
        uint64_t value;
    };
    std::vector<Damage> damages = {{"YResolution count huge", yEntry + b.CountField(), 0x10000000}};
    if (!GetParam().bigTiff) // a BigTIFF holds one rational inside its entry
        damages.push_back({"XResolution value runs past the end", xEntry + b.ValueField(), good.size() - 4});
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> bytes = good;
        b.Patch(&bytes, d.at, b.FieldSize(), d.value);
        const QString path = WriteFile(dir, "damaged.tif", bytes);
        FIBITMAP* raw = LoadTiffHeader(path);
        ASSERT_NE(raw, nullptr);
        const std::map<std::string, Held> before = AllTags(raw);
        EXPECT_EQ(TiffSafety::RepairExifRationals(raw, Bytes(bytes)), 0);
        const std::map<std::string, Held> after = AllTags(raw);
        EXPECT_EQ(after.size(), before.size());
        for (const char* key : kFour)
            EXPECT_FALSE(after.count(MainKey(key))) << key;
        FreeImage_Unload(raw);
        FIBITMAP* loaded = ImageLoading::LoadImageFile(path, nullptr, nullptr);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loaded), b.Width()); // not turned
        FreeImage_Unload(loaded);
    }
}

// Every cut of the file either still holds all the repair reads (everything is
// written) or changes nothing; none is read past its end.
TEST_P(TiffOrientationTags, CutOffFilesAreAllOrNothing)
{
    std::vector<uint8_t> bytes;
    FIBITMAP* raw = CameraFile(&bytes);
    ASSERT_NE(raw, nullptr);
    const size_t held = AllTags(raw).size();
    const QByteArray whole = Bytes(bytes);
    for (qsizetype n = 0; n < whole.size(); ++n) {
        FIBITMAP* clone = FreeImage_Clone(raw);
        const QByteArray cut = whole.left(n); // its own allocation, so ASan sees overreads
        const int written = TiffSafety::RepairExifRationals(clone, cut);
        const std::map<std::string, Held> after = AllTags(clone);
        if (written == 0) {
            EXPECT_EQ(after.size(), held) << n;
        } else {
            EXPECT_EQ(written, 5) << n;
            for (const char* key : kFour)
                EXPECT_TRUE(after.count(MainKey(key))) << n << " " << key;
        }
        FreeImage_Unload(clone);
    }
    FreeImage_Unload(raw);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TiffOrientationTags, ::testing::ValuesIn(AllShapes()),
                         [](const auto& info) { return ShapeName(info); });

class TiffOrientationRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        saved = ImageLoading::RawDevelopmentOptions().exifOrientation;
        ImageLoading::RawDevelopmentOptions().exifOrientation = true;
    }
    void TearDown() override { ImageLoading::RawDevelopmentOptions().exifOrientation = saved; }
    QTemporaryDir dir;
    bool saved = true;
};

// The loader turns a TIFF exactly as it turns a JPEG of the same picture and EXIF:
// size, every pixel where the orientation puts it, tag reading 1 afterwards, and a
// second turn changes nothing. Upright and untagged pictures stay as stored. Both
// byte orders, and the road for TIFFs with EXIF and an ICC profile, are taken.
TEST_F(TiffOrientationRoad, TurnedOnceLikeTheSameJpeg)
{
    constexpr unsigned W = 32, H = 24, BLOCK = 8;
    for (const int orientation : {0, 1, 3, 6, 8}) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        Placement p = kCamera;
        p.orientation = orientation;
        ExifTiffBuilder tiffBuilder(orientation % 2 == 0, false);
        tiffBuilder.SetPicture(W, H, BlockPicture(W, H, BLOCK));
        AddPlacement(&tiffBuilder, p);
        if (orientation == 8) { // EXIF and a profile: the loader's detour road
            std::string profile(200, '\x11');
            profile.replace(36, 4, "acsp");
            tiffBuilder.AddBytes(ExifTiffBuilder::Main, 34675, 7, profile);
        }
        const QString tiffPath = WriteFile(dir, "turn.tif", tiffBuilder.Build());
        QByteArray neutralised, icc;
        EXPECT_EQ(TiffSafety::SplitIccFromExifTiffFile(tiffPath.toUtf8().constData(), &neutralised, &icc),
                  orientation == 8);
        ExifTiffBuilder jpegBuilder(false, false);
        jpegBuilder.SetPicture(W, H, BlockPicture(W, H, BLOCK));
        AddPlacement(&jpegBuilder, p);
        const QString jpegPath = WriteJpeg(dir, "turn.jpg", &jpegBuilder);

        FIBITMAP* tiff = ImageLoading::LoadImageFile(tiffPath, nullptr, nullptr);
        FIBITMAP* jpeg = ImageLoading::LoadImageFile(jpegPath, nullptr, nullptr);
        ASSERT_NE(tiff, nullptr);
        ASSERT_NE(jpeg, nullptr);
        const bool sideways = orientation == 6 || orientation == 8;
        const unsigned tw = sideways ? H : W, th = sideways ? W : H;
        ASSERT_EQ(FreeImage_GetWidth(tiff), tw);
        ASSERT_EQ(FreeImage_GetHeight(tiff), th);
        ASSERT_EQ(FreeImage_GetWidth(jpeg), tw);
        ASSERT_EQ(FreeImage_GetHeight(jpeg), th);
        const std::vector<uint8_t> stored = BlockPicture(W, H, BLOCK);
        int wrong = 0;
        for (unsigned y = 0; y < th; ++y)
            for (unsigned x = 0; x < tw; ++x) {
                unsigned sx = 0, sy = 0;
                StoredPosition(orientation, W, H, x, y, &sx, &sy);
                const uint8_t* s = &stored[(size_t(sy) * W + sx) * 3];
                const std::array<int, 3> t = PixelAt(tiff, x, y);
                wrong += t[0] != s[0] || t[1] != s[1] || t[2] != s[2];
            }
        EXPECT_EQ(wrong, 0);
        // Block centres of the JPEG sit where the TIFF's do.
        for (unsigned y = BLOCK / 2; y < th; y += BLOCK)
            for (unsigned x = BLOCK / 2; x < tw; x += BLOCK) {
                const std::array<int, 3> t = PixelAt(tiff, x, y), j = PixelAt(jpeg, x, y);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(j[c], t[c], 20) << x << "," << y << " channel " << c;
            }
        EXPECT_EQ(ImageLoading::ExifOrientation(tiff), 1);
        EXPECT_EQ(ImageLoading::ExifOrientation(jpeg), 1);
        FIBITMAP* again = ImageLoading::RotateFreeImageByExifOrientation(tiff);
        EXPECT_EQ(again, tiff);
        FreeImage_Unload(again);
        FreeImage_Unload(jpeg);
    }
}

// With the orientation option off the loader leaves a TIFF as stored, and its tag
// still says how to show it.
TEST_F(TiffOrientationRoad, OptionOffLeavesTheTiffAsStored)
{
    ImageLoading::RawDevelopmentOptions().exifOrientation = false;
    ExifTiffBuilder b(false, false);
    b.SetPicture(12, 8, BlockPicture(12, 8, 4));
    AddPlacement(&b, kCamera);
    const QString path = WriteFile(dir, "stored.tif", b.Build());
    FIBITMAP* loaded = ImageLoading::LoadImageFile(path, nullptr, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loaded), 12u);
    EXPECT_EQ(FreeImage_GetHeight(loaded), 8u);
    EXPECT_EQ(ImageLoading::ExifOrientation(loaded), 6);
    FreeImage_Unload(loaded);
}

} // namespace
