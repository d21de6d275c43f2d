// Repair of the EXIF rationals FreeImage 3.18 reads from a TIFF (see the header).
//
// The walk reads the first directory, follows its EXIF and GPS pointers one level and
// plans every tag it will write before the bitmap is touched: a directory or value
// that does not lie inside the file makes the whole repair a no-op, so a damaged file
// keeps exactly what FreeImage read. Values are decoded from the file's byte order
// into the machine's, as FreeImage stores tags it reads from a JPEG. The first
// directory's orientation and resolution, which FreeImage keeps out of the EXIF of a
// TIFF, are added in the shape a JPEG gives them.
#include "pipeline/tiffexifrepair.h"

#include "pipeline/tiffdirectory.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace TiffSafety {
namespace {

constexpr uint16_t TYPE_BYTE = 1;
constexpr uint16_t TYPE_SHORT = 3;
constexpr uint16_t TYPE_LONG = 4;
constexpr uint16_t TYPE_RATIONAL = 5;
constexpr uint16_t TYPE_SRATIONAL = 10;
// Largest value one tag may carry; more is a damaged file, not a photo's metadata.
constexpr uint64_t MAX_VALUE_BYTES = 1u << 20;

// FreeImage's keys and descriptions for the GPS tags 0..30, so tags added from a
// TIFF read exactly like the ones FreeImage makes from a JPEG.
struct TagName {
    const char* key;
    const char* description;
};
const TagName GPS_NAMES[] = {
    {"GPSVersionID", "GPS tag version"},
    {"GPSLatitudeRef", "North or South Latitude"},
    {"GPSLatitude", "Latitude"},
    {"GPSLongitudeRef", "East or West Longitude"},
    {"GPSLongitude", "Longitude"},
    {"GPSAltitudeRef", "Altitude reference"},
    {"GPSAltitude", "Altitude"},
    {"GPSTimeStamp", "GPS time (atomic clock)"},
    {"GPSSatellites", "GPS satellites used for measurement"},
    {"GPSStatus", "GPS receiver status"},
    {"GPSMeasureMode", "GPS measurement mode"},
    {"GPSDOP", "Measurement precision"},
    {"GPSSpeedRef", "Speed unit"},
    {"GPSSpeed", "Speed of GPS receiver"},
    {"GPSTrackRef", "Reference for direction of movement"},
    {"GPSTrack", "Direction of movement"},
    {"GPSImgDirectionRef", "Reference for direction of image"},
    {"GPSImgDirection", "Direction of image"},
    {"GPSMapDatum", "Geodetic survey data used"},
    {"GPSDestLatitudeRef", "Reference for latitude of destination"},
    {"GPSDestLatitude", "Latitude of destination"},
    {"GPSDestLongitudeRef", "Reference for longitude of destination"},
    {"GPSDestLongitude", "Longitude of destination"},
    {"GPSDestBearingRef", "Reference for bearing of destination"},
    {"GPSDestBearing", "Bearing of destination"},
    {"GPSDestDistanceRef", "Reference for distance to destination"},
    {"GPSDestDistance", "Distance to destination"},
    {"GPSProcessingMethod", "Name of GPS processing method"},
    {"GPSAreaInformation", "Name of GPS area"},
    {"GPSDateStamp", "GPS date"},
    {"GPSDifferential", "GPS differential correction"},
};

// The first directory's tags FreeImage 3.18 takes for the bitmap and leaves out of
// FIMD_EXIF_MAIN for a TIFF, with the keys and descriptions it gives them from a JPEG.
// A JPEG carries a resolution as one RATIONAL, the others as one SHORT.
struct PlacementTag {
    uint16_t id;
    const char* key;
    const char* description;
    bool rational;
};
const PlacementTag PLACEMENT_TAGS[] = {
    {0x0112, "Orientation", "Orientation of image", false},
    {0x011A, "XResolution", "Image resolution in width direction", true},
    {0x011B, "YResolution", "Image resolution in height direction", true},
    {0x0128, "ResolutionUnit", "Unit of X and Y resolution", false},
};

bool IsRational(uint16_t type) { return type == TYPE_RATIONAL || type == TYPE_SRATIONAL; }

// One tag to write. `replace`: FreeImage holds a tag under `key` whose key and
// description stay; otherwise a new tag is made with `description` (may be empty).
struct PendingTag {
    FREE_IMAGE_MDMODEL model;
    QByteArray key;
    QByteArray description;
    bool replace;
    uint16_t id;
    uint16_t type;
    uint32_t count;
    std::vector<uint8_t> value;
};

struct HeldTag {
    QByteArray key;
    FREE_IMAGE_MDTYPE type;
};

// FreeImage's tags of one model by tag number (the first one per number).
std::map<uint16_t, HeldTag> HeldTags(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model)
{
    std::map<uint16_t, HeldTag> held;
    // FreeImage hands out a dangling first tag for a model that exists but is empty.
    if (FreeImage_GetMetadataCount(model, bitmap) == 0)
        return held;
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle)
        return held;
    do {
        const char* key = FreeImage_GetTagKey(tag);
        if (key)
            held.emplace(FreeImage_GetTagID(tag), HeldTag{QByteArray(key), FreeImage_GetTagType(tag)});
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return held;
}

// The entry's values in the machine's byte order. A rational is two 32-bit words,
// every other type one word of its own size. The caller has checked ValueInside.
std::vector<uint8_t> NativeValue(const TiffBytes& r, const TiffEntry& e)
{
    const int size = TiffTypeSize(e.type);
    const int word = IsRational(e.type) ? 4 : size;
    std::vector<uint8_t> out(size_t(e.count) * size_t(size));
    for (size_t at = 0; at < out.size(); at += size_t(word)) {
        const uint64_t v = r.Get(e.valueAt + at, word);
        switch (word) {
        case 1: out[at] = uint8_t(v); break;
        case 2: { const uint16_t w = uint16_t(v); std::memcpy(&out[at], &w, 2); break; }
        case 4: { const uint32_t w = uint32_t(v); std::memcpy(&out[at], &w, 4); break; }
        default: std::memcpy(&out[at], &v, 8); break;
        }
    }
    return out;
}

// A value this repair may copy: inside the file and of a sane size.
bool UsableValue(const TiffBytes& r, const TiffEntry& e)
{
    const uint64_t size = uint64_t(TiffTypeSize(e.type));
    return size > 0 && e.count <= MAX_VALUE_BYTES / size && ValueInside(r, e);
}

// Plans the rationals of one directory that FreeImage holds as rationals. False when
// any rational of the directory is unusable.
bool PlanRationals(const TiffBytes& r, const std::vector<TiffEntry>& entries, FIBITMAP* bitmap,
                   FREE_IMAGE_MDMODEL model, std::vector<PendingTag>* plan)
{
    const std::map<uint16_t, HeldTag> held = HeldTags(bitmap, model);
    std::set<uint16_t> seen;
    for (const TiffEntry& e : entries) {
        // libtiff keeps the first of repeated tags; so does this.
        const bool first = seen.insert(e.tag).second;
        if (!IsRational(e.type) || e.count == 0)
            continue;
        // A damaged rational makes the file suspect, even one FreeImage dropped.
        if (!UsableValue(r, e))
            return false;
        if (!first)
            continue;
        const auto it = held.find(e.tag);
        if (it == held.end() || (it->second.type != FIDT_RATIONAL && it->second.type != FIDT_SRATIONAL))
            continue;
        plan->push_back({model, it->second.key, QByteArray(), true, e.tag, e.type, uint32_t(e.count),
                         NativeValue(r, e)});
    }
    return true;
}

// Plans every entry of a GPS directory FreeImage did not read. Entries of a type TIFF
// does not define are skipped; false when a value is unusable.
bool PlanWholeGps(const TiffBytes& r, const std::vector<TiffEntry>& entries, std::vector<PendingTag>* plan)
{
    std::set<uint16_t> seen;
    for (const TiffEntry& e : entries) {
        const bool first = seen.insert(e.tag).second;
        if (TiffTypeSize(e.type) == 0 || e.count == 0)
            continue;
        if (!UsableValue(r, e))
            return false;
        if (!first)
            continue;
        QByteArray key, description;
        if (e.tag < sizeof(GPS_NAMES) / sizeof(GPS_NAMES[0])) {
            key = GPS_NAMES[e.tag].key;
            description = GPS_NAMES[e.tag].description;
        } else {
            key = QByteArray("Tag 0x") + QByteArray::number(e.tag, 16).toUpper().rightJustified(4, '0');
        }
        plan->push_back({FIMD_EXIF_GPS, key, description, false, e.tag, e.type, uint32_t(e.count),
                         NativeValue(r, e)});
    }
    return true;
}

// Plans the orientation and resolution tags of the first directory that FreeImage does
// not hold. Only an entry of count 1 is taken (libtiff ignores other counts), a
// resolution only as RATIONAL, the others as BYTE, SHORT or LONG of a SHORT's range,
// written as SHORT; the first of repeated entries counts. False when a value to copy
// lies outside the file.
bool PlanPlacement(const TiffBytes& r, const std::vector<TiffEntry>& ifd0, FIBITMAP* bitmap,
                   std::vector<PendingTag>* plan)
{
    const std::map<uint16_t, HeldTag> held = HeldTags(bitmap, FIMD_EXIF_MAIN);
    for (const PlacementTag& t : PLACEMENT_TAGS) {
        FITAG* byKey = nullptr;
        if (held.count(t.id) || (FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) > 0 &&
                                 FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, t.key, &byKey) && byKey))
            continue;
        const TiffEntry* e = nullptr;
        for (const TiffEntry& candidate : ifd0)
            if (candidate.tag == t.id) {
                e = &candidate;
                break;
            }
        if (!e || e->count != 1)
            continue;
        if (t.rational) {
            if (e->type != TYPE_RATIONAL)
                continue;
            if (!UsableValue(r, *e))
                return false;
            plan->push_back({FIMD_EXIF_MAIN, t.key, t.description, false, t.id, TYPE_RATIONAL, 1, NativeValue(r, *e)});
            continue;
        }
        if (e->type != TYPE_BYTE && e->type != TYPE_SHORT && e->type != TYPE_LONG)
            continue;
        if (!UsableValue(r, *e))
            return false;
        const uint64_t v = r.Get(e->valueAt, TiffTypeSize(e->type));
        if (v > 0xFFFF)
            continue;
        const uint16_t word = uint16_t(v);
        std::vector<uint8_t> value(sizeof(word));
        std::memcpy(value.data(), &word, sizeof(word));
        plan->push_back({FIMD_EXIF_MAIN, t.key, t.description, false, t.id, TYPE_SHORT, 1, std::move(value)});
    }
    return true;
}

int Apply(FIBITMAP* bitmap, const std::vector<PendingTag>& plan)
{
    int written = 0;
    for (const PendingTag& p : plan) {
        FITAG* tag = nullptr;
        if (p.replace) {
            FITAG* held = nullptr;
            if (!FreeImage_GetMetadata(p.model, bitmap, p.key.constData(), &held) || !held)
                continue;
            tag = FreeImage_CloneTag(held);
        } else {
            tag = FreeImage_CreateTag();
            if (tag) {
                FreeImage_SetTagKey(tag, p.key.constData());
                FreeImage_SetTagID(tag, p.id);
                if (!p.description.isEmpty())
                    FreeImage_SetTagDescription(tag, p.description.constData());
            }
        }
        if (!tag)
            continue;
        // FreeImage checks length == count x type width when the value is set.
        FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(p.type));
        FreeImage_SetTagCount(tag, p.count);
        FreeImage_SetTagLength(tag, DWORD(p.value.size()));
        if (FreeImage_SetTagValue(tag, p.value.data()) &&
            FreeImage_SetMetadata(p.model, bitmap, p.key.constData(), tag))
            ++written;
        FreeImage_DeleteTag(tag);
    }
    return written;
}

} // namespace

int RepairExifRationals(FIBITMAP* bitmap, const QByteArray& file)
{
    TiffLayout layout;
    if (!bitmap || !ReadTiffLayout(file, &layout))
        return 0;
    const TiffBytes r(file, layout.bigEndian);
    std::vector<TiffEntry> ifd0;
    if (!ReadTiffDirectory(r, layout, layout.firstIfd, &ifd0))
        return 0;
    std::vector<PendingTag> plan;
    if (!PlanRationals(r, ifd0, bitmap, FIMD_EXIF_MAIN, &plan) || !PlanPlacement(r, ifd0, bitmap, &plan))
        return 0;

    std::vector<TiffEntry> exif;
    const SubDir exifDir = ReadSubDirectory(r, layout, ifd0, TAG_EXIF_IFD, &exif);
    if (exifDir == SubDir::Broken)
        return 0;
    if (exifDir == SubDir::Found && !PlanRationals(r, exif, bitmap, FIMD_EXIF_EXIF, &plan))
        return 0;

    std::vector<TiffEntry> gps;
    const SubDir gpsDir = ReadSubDirectory(r, layout, ifd0, TAG_GPS_IFD, &gps);
    if (gpsDir == SubDir::Broken)
        return 0;
    if (gpsDir == SubDir::Found) {
        // FreeImage 3.18 reads no GPS directory from a TIFF; should one that does
        // appear, only its rationals are mended.
        const bool planned = FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap) == 0
                                 ? PlanWholeGps(r, gps, &plan)
                                 : PlanRationals(r, gps, bitmap, FIMD_EXIF_GPS, &plan);
        if (!planned)
            return 0;
    }
    return Apply(bitmap, plan);
}

} // namespace TiffSafety
