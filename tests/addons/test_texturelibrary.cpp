// The texture library over real engine slots and .dat files written into a
// temporary add-on folder and application folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <vector>

#include "addons/texturelibrary.h"
#include "engine/MP_calc.h"
#include "support/engine_start.h"

namespace {

using namespace TextureCatalogue;

// Every sample of a fixture file is its tag; tags differ in the high byte, so a
// slot shows which file filled it at 16 and at 8 bits.
uint16_t TagOf(const std::string& name)
{
    // FNV-1a in 32 bits. The multiplication wraps, which is well defined for unsigned values, so a
    // name gives the same tag in every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    // The high byte lies between 1 and 250: a remainder of 0 gives 0x017F, one of 249 gives
    // 0xFA7F. A tag is therefore nonzero at 16 bits and also after conversion to 8, and cannot be
    // mistaken for a zeroed slot.
    return static_cast<uint16_t>(((h % 250u) + 1u) << 8 | 0x7Fu);
}

// Builds `count` equal samples in file order, low byte first: 0x017F becomes the bytes 7F 01.
std::vector<uint8_t> Samples(size_t count, uint16_t value)
{
    std::vector<uint8_t> bytes(count * 2);
    for (size_t i = 0; i < count; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
    }
    return bytes;
}

// Gives each test its own temporary add-on and application folder. The texture slots belong to the
// engine and are shared by the whole process, so they are reset before and after each test. The
// tests write tagged files, load them through a library and read the slots back through the
// engine's own functions.
class TextureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(Addon());
        QDir().mkpath(App());
        testsupport::StartEngineOnce();
        ResetSlots();
    }
    // Kernel output is a setting of the engine as well, and the last test turns it on. Switching
    // it off here keeps it from leaking into the next test.
    void TearDown() override
    {
        ResetSlots();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    // Releases the buffers and then sets the slots up anew. Afterwards a slot has no buffer,
    // reports a size of -1 and is not marked as needed; the tests with several cases rely on this
    // between cases.
    static void ResetSlots()
    {
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
    }

    // Both folder paths end with a slash because file names are appended to them directly.
    QString Addon() const { return m_dir.path() + "/user/Addons/textures/"; }
    QString App() const { return m_dir.path() + "/textures/"; }
    // Makes a new library on each call. Consecutive calls still work together, because the
    // textures live in the engine's slots and the log lines in `m_log`, not in the library object.
    CTextureLibrary Library()
    {
        return CTextureLibrary(Addon().toStdString(), App().toStdString(),
                               [this](const std::string& line) { m_log.push_back(line); });
    }

    // Returns nothing because the fatal assertions need a void function. A failed one ends just
    // this helper, not the test that called it.
    static void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
    }
    // A file of `texels` texels, every sample the tag of `name`, plus `extra` bytes of 0xEE.
    static void WriteTagged(const QString& folder, const std::string& name, size_t texels, size_t extra = 0)
    {
        // Three samples of two bytes make 6 bytes per texel, so a 4 x 4 texture takes 96 bytes.
        std::vector<uint8_t> bytes = Samples(texels * 3, TagOf(name));
        bytes.insert(bytes.end(), extra, 0xEE);
        WriteBytes(folder + QString::fromStdString(name), bytes);
    }
    static void WriteRow(const QString& folder, const SRow& row)
    {
        WriteTagged(folder, row.name, size_t(row.width) * size_t(row.height));
    }

    // Copies a slot of 6-byte texels, or gives an empty vector when it has no buffer. Do not use
    // it on a converted slot: that has 3 bytes per texel, and the copy would run past its end.
    static std::vector<uint16_t> Slot16(int slot)
    {
        const auto* p = static_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
        // For an empty slot both sizes are -1 and this product means nothing; it is used only once
        // the pointer is known to be set.
        const size_t n = size_t(MP_UI_GetTextureSizeX(slot)) * size_t(MP_UI_GetTextureSizeY(slot)) * 3;
        return p ? std::vector<uint16_t>(p, p + n) : std::vector<uint16_t>();
    }
    // The counterpart for converted slots, with one byte per sample.
    static std::vector<uint8_t> Slot8(int slot)
    {
        const auto* p = static_cast<const uint8_t*>(MP_UI_GetTexturePointer(slot));
        const size_t n = size_t(MP_UI_GetTextureSizeX(slot)) * size_t(MP_UI_GetTextureSizeY(slot)) * 3;
        return p ? std::vector<uint8_t>(p, p + n) : std::vector<uint8_t>();
    }
    // Every sample of a 16-bit slot equals `value`.
    static bool SlotAll16(int slot, uint16_t value)
    {
        const std::vector<uint16_t> s = Slot16(slot);
        // `all_of` is true for an empty range, so without the first test a slot that has no buffer
        // would pass as filled.
        return !s.empty() && std::all_of(s.begin(), s.end(), [value](uint16_t v) { return v == value; });
    }
    static bool SlotAll8(int slot, uint8_t value)
    {
        const std::vector<uint8_t> s = Slot8(slot);
        return !s.empty() && std::all_of(s.begin(), s.end(), [value](uint8_t v) { return v == value; });
    }

    // Deletes the folder with all its files when the fixture goes.
    QTemporaryDir m_dir;
    std::vector<std::string> m_log;
};

// ---- Loader ---------------------------------------------------------------------------

TEST_F(TextureLibraryTest, SlotNotNeededOrOutOfRangeIsLeftAlone)
{
    // Both folders hold the file, so a slot that stays empty cannot be explained by a missing one.
    WriteTagged(Addon(), "t.dat", 16);
    WriteTagged(App(), "t.dat", 16);
    // Slot 5 is in range but not marked as needed; -1 and 1024 lie just outside the range 0 to
    // 1023.
    for (int slot : {-1, 5, 1024}) {
        Library().LoadTexture("t.dat", slot, 4, 4, 6, 1, 0);
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr) << slot;
        EXPECT_EQ(MP_UI_GetTextureSizeX(slot), -1) << slot;
    }
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    EXPECT_TRUE(m_log.empty());
}

// Loads one file name with each combination of the two folders. With no copy at all the slot still
// gets its buffer, size and type, but filled with zeros.
TEST_F(TextureLibraryTest, AddonCopyWinsOverApplicationCopy)
{
    struct Case {
        const char* what;
        bool inAddon;
        bool inApp;
        const char* filler; // folder whose copy the slot must hold; null: zeroed
    };
    const Case cases[] = {
        {"both folders", true, true, "addon"},
        {"add-on folder only", true, false, "addon"},
        {"application folder only", false, true, "app"},
        {"neither folder", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSlots();
        // The copies differ by name-derived tag: the add-on copy carries the tag of "A".
        const std::string name = std::string("src_") + c.what + ".dat";
        // Both copies must have the same name, so their content is tagged with "A" and "B" instead
        // of the name.
        if (c.inAddon)
            WriteBytes(Addon() + QString::fromStdString(name), Samples(8 * 4 * 3, TagOf("A")));
        if (c.inApp)
            WriteBytes(App() + QString::fromStdString(name), Samples(8 * 4 * 3, TagOf("B")));
        // Without this mark the loader would leave the slot alone, as the test above shows.
        MP_UI_SetTextureNeeded(7, 1);
        Library().LoadTexture(name, 7, 8, 4, 6, 2, 0);
        ASSERT_NE(MP_UI_GetTexturePointer(7), nullptr);
        EXPECT_EQ(MP_UI_GetTextureSizeX(7), 8);
        EXPECT_EQ(MP_UI_GetTextureSizeY(7), 4);
        EXPECT_EQ(MP_UI_GetTextureItemsize(7), 6);
        EXPECT_EQ(MP_UI_GetTextureTyp(7), 2);
        const uint16_t expected = !c.filler ? 0 : std::strcmp(c.filler, "addon") == 0 ? TagOf("A") : TagOf("B");
        EXPECT_TRUE(SlotAll16(7, expected));
        // Loading does not use up the mark, so a later load can fill the slot again.
        EXPECT_EQ(MP_UI_GetTextureNeeded(7), 1);
    }
    EXPECT_TRUE(m_log.empty()) << "the loader prints nothing";
}

// Puts differently shaped files in the add-on folder and compares every sample of the slot. A
// short or empty file still wins over a full application copy, and the rest is zeroed; only
// something that is not a regular file lets the application copy in.
TEST_F(TextureLibraryTest, FileShapesReadAtMostTheTextureAndZeroTheRest)
{
    const int w = 16, h = 8;
    const size_t texels = size_t(w) * h;
    enum Kind { eLonger, eShorter, eEmpty, eFifo, eFolder };
    struct Case {
        const char* what;
        Kind addonKind;
        bool appCopy;         // a full application copy, tag "app"
        size_t expectTagged;  // leading samples holding the expected tag, the rest zero
        bool expectAppTag;
        uint16_t boundary = 0; // the sample right after them
    };
    // The texture has 128 texels and thus 384 samples. The half-length file fills 192 of them, and
    // its single extra byte 0x55 becomes the low byte of sample 192, which reads 0x0055.
    const Case cases[] = {
        {"100 bytes longer", eLonger, false, texels * 3, false},
        {"half as long, odd byte count", eShorter, true, texels * 3 / 2, false, 0x0055},
        {"empty", eEmpty, true, 0, false},
        {"FIFO counts as missing", eFifo, true, texels * 3, true},
        {"folder counts as missing", eFolder, true, texels * 3, true},
        {"FIFO and no application copy", eFifo, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSlots();
        const std::string name = "shape.dat";
        const QString addonPath = Addon() + "shape.dat";
        // The case before may have left a file, a FIFO or a folder under this name. The first call
        // removes the former two, the second the folder with its content.
        QFile::remove(addonPath);
        QDir(addonPath).removeRecursively();
        QFile::remove(App() + "shape.dat");
        switch (c.addonKind) {
        case eLonger: WriteTagged(Addon(), name, texels, 100); break;
        case eShorter: {
            std::vector<uint8_t> bytes = Samples(texels * 3 / 2, TagOf(name));
            bytes.push_back(0x55); // half a sample: never read past what the file gave
            WriteBytes(addonPath, bytes);
            break;
        }
        case eEmpty: WriteBytes(addonPath, {}); break;
        // Opening a FIFO for reading normally blocks until a writer comes. None does here, so a
        // loader that opened it that way would hang the test.
        case eFifo: ASSERT_EQ(::mkfifo(QFile::encodeName(addonPath).constData(), 0600), 0); break;
        case eFolder: ASSERT_TRUE(QDir().mkpath(addonPath)); break;
        }
        if (c.appCopy)
            WriteBytes(App() + "shape.dat", Samples(texels * 3, TagOf("app")));

        // A texture of the same size first, so the reused block is not zero by chance.
        MP_UI_SetTextureNeeded(9, 1);
        // The name gives this file another tag than "shape.dat" and "app", so samples left over
        // from it would show up in the comparison below.
        WriteTagged(App(), "before.dat", texels);
        Library().LoadTexture("before.dat", 9, w, h, 6, 0, 0);
        ASSERT_TRUE(SlotAll16(9, TagOf("before.dat")));

        Library().LoadTexture(name, 9, w, h, 6, 0, 0);
        const std::vector<uint16_t> s = Slot16(9);
        ASSERT_EQ(s.size(), texels * 3);
        const uint16_t tag = c.expectAppTag ? TagOf("app") : TagOf(name);
        // For the half-length file, samples 0 to 191 hold the tag, 192 holds the boundary value
        // and the rest zero. For a full file the boundary index 384 lies past the end and is not
        // reached.
        for (size_t i = 0; i < s.size(); ++i)
            ASSERT_EQ(s[i], i < c.expectTagged ? tag : i == c.expectTagged ? c.boundary : 0) << "sample " << i;
    }
}

TEST_F(TextureLibraryTest, ConvertKeepsTheHighByte)
{
    // Red, green, blue of four texels: 8-bit sample = 16-bit sample / 256, rounded down.
    const std::vector<uint16_t> in = {65535, 511, 0, 256, 255, 32768, 1, 65280, 12345, 0x7F7F, 0x8000, 0xFFFF};
    std::vector<uint8_t> bytes;
    for (uint16_t v : in) {
        // Low byte first, as the loader reads the files.
        bytes.push_back(uint8_t(v & 0xFF));
        bytes.push_back(uint8_t(v >> 8));
    }
    WriteBytes(App() + "conv.dat", bytes);
    MP_UI_SetTextureNeeded(11, 1);
    // The 6 is the size of a texel in the file and the final 1 asks for conversion, so the slot
    // reports 3 bytes per texel afterwards.
    Library().LoadTexture("conv.dat", 11, 2, 2, 6, 3, 1);
    EXPECT_EQ(MP_UI_GetTextureItemsize(11), 3);
    EXPECT_EQ(MP_UI_GetTextureTyp(11), 3);
    EXPECT_EQ(MP_UI_GetTextureSizeX(11), 2);
    EXPECT_EQ(MP_UI_GetTextureSizeY(11), 2);
    const std::vector<uint8_t> out = Slot8(11);
    ASSERT_EQ(out.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_EQ(out[i], in[i] / 256) << "sample " << i;
    // Literal values guard the formula in the loop: 511 / 256 is 1.99 and must become 1, where
    // rounding to the nearest would give 2.
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[1], 1);
    // 12 bytes: memory is counted after conversion, not by the 24 bytes of the file.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 2 * 2 * 3);
}

TEST_F(TextureLibraryTest, OneSlotTwiceHoldsOnlyTheSecondTexture)
{
    // Run under ASan/LSan: the first block (8-bit after conversion) must be freed.
    WriteTagged(App(), "first.dat", 32 * 32);
    // Differs from the first texture in size, type and texel size, so a value kept from the first
    // load would be noticed.
    WriteTagged(App(), "second.dat", 16 * 8);
    MP_UI_SetTextureNeeded(12, 1);
    Library().LoadTexture("first.dat", 12, 32, 32, 6, 1, 1);
    ASSERT_TRUE(SlotAll8(12, uint8_t(TagOf("first.dat") >> 8)));
    Library().LoadTexture("second.dat", 12, 16, 8, 6, 0, 0);
    EXPECT_EQ(MP_UI_GetTextureItemsize(12), 6);
    EXPECT_EQ(MP_UI_GetTextureTyp(12), 0);
    EXPECT_TRUE(SlotAll16(12, TagOf("second.dat")));
    // 768 bytes. The 3072 bytes of the first texture, 32 x 32 x 3, must no longer be counted.
    EXPECT_EQ(MP_UI_GetTextureMemory(), 16 * 8 * 6);
}

TEST_F(TextureLibraryTest, FreeAllTexturesEmptiesSlotsAndKeepsNeededFlags)
{
    WriteTagged(App(), "f.dat", 4);
    // The first slot, one in the middle and the last one, so freeing has to cover the whole range.
    for (int slot : {0, 500, 1023}) {
        MP_UI_SetTextureNeeded(slot, 1);
        Library().LoadTexture("f.dat", slot, 2, 2, 6, 0, 0);
    }
    // Three textures of 24 bytes each, 72 in all.
    ASSERT_EQ(MP_UI_GetTextureMemory(), 3 * 2 * 2 * 6);
    // A library object that loaded nothing itself frees the textures of the earlier ones, because
    // the engine holds them.
    Library().FreeAllTextures();
    EXPECT_EQ(MP_UI_GetTextureMemory(), 0.0);
    for (int slot : {0, 500, 1023}) {
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr);
        // Freeing drops the buffers but not the marks, so the same slots can be loaded again
        // without being marked anew.
        EXPECT_EQ(MP_UI_GetTextureNeeded(slot), 1);
    }
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0], "FreeAllTextures - Texture Memory: 0 MB");
}

// ---- Catalogue ------------------------------------------------------------------------

TEST(TextureCatalogueTest, RowsFamiliesSlotsAndBytes)
{
    const std::vector<SRow>& rows = Rows();
    ASSERT_EQ(rows.size(), 455u);
    // In the order of the family enumeration, like the prefixes below; the counts add up to the
    // 455 rows.
    const int perFamily[eFamilyCount] = {94, 42, 18, 215, 10, 76};
    const char* prefix[eFamilyCount] = {"2d_", "cd0_", "cd2_", "an_", "nat_", "li_"};
    int counts[eFamilyCount] = {};
    std::set<std::string> names;
    // Keeps the first row met for each slot, against which later rows for the same slot are
    // compared.
    std::map<int, const SRow*> bySlot;
    uint64_t fileBytes = 0;
    int lastFamily = 0;
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.name);
        ++counts[r.family];
        // Order matters because families share slots and the later row overwrites the earlier one:
        // with both enabled, "an_paper01.dat" replaces "2d_paper01.dat" in slot 18.
        EXPECT_GE(int(r.family), lastFamily) << "families load in order";
        lastFamily = r.family;
        // Finding the prefix at position 0 means that the name starts with it.
        EXPECT_EQ(r.name.rfind(prefix[r.family], 0), 0u);
        EXPECT_EQ(r.name.substr(r.name.size() - 4), ".dat");
        EXPECT_TRUE(names.insert(r.name).second) << "names are unique";
        EXPECT_GE(r.slot, 0);
        EXPECT_LT(r.slot, 800) << "the library fills slots below 800 only";
        EXPECT_TRUE(r.type >= 0 && r.type <= 3);
        EXPECT_TRUE(r.convert == 0 || r.convert == 1);
        // A file has 6 bytes per texel whether or not its row is converted; conversion shrinks
        // just the slot.
        fileBytes += uint64_t(r.width) * uint64_t(r.height) * 6;
        // `emplace` leaves an existing entry as it is and reports `fresh` as false, so `it` then
        // points to the earlier row of this slot.
        auto [it, fresh] = bySlot.emplace(r.slot, &r);
        if (!fresh) { // the two shared groups match in everything the slot keeps
            EXPECT_EQ(it->second->width, r.width);
            EXPECT_EQ(it->second->height, r.height);
            EXPECT_EQ(it->second->type, r.type);
            EXPECT_EQ(it->second->convert, r.convert);
        }
    }
    for (int f = 0; f < eFamilyCount; ++f)
        EXPECT_EQ(counts[f], perFamily[f]) << prefix[f];
    // 17 fewer than the 455 rows: that many rows reuse the slot of an earlier one.
    EXPECT_EQ(bySlot.size(), 438u);
    uint64_t slotBytes = 0;
    // Each slot counts once here, with 3 bytes per texel if converted and 6 if not, which is what
    // it takes in memory when everything is loaded.
    for (const auto& [slot, r] : bySlot)
        slotBytes += uint64_t(r->width) * uint64_t(r->height) * (r->convert ? 3 : 6);
    EXPECT_EQ(slotBytes, 591235446u);
    EXPECT_EQ(fileBytes, 1179208806u);
}

TEST(TextureCatalogueTest, NamedRowsAsListed)
{
    struct Expect {
        const char* name;
        int slot, width, height, type, convert;
    };
    // Rows that are not square, such as 1024 x 768 for "2d_puzzle1.dat" and 768 x 1024 for
    // "2d_puzzle2.dat", reveal a swapped width and height.
    const Expect expects[] = {
        {"2d_structure.dat", 2, 993, 993, 0, 0},     {"2d_cubes.dat", 3, 512, 512, 0, 0},
        {"2d_Fabric07.dat", 10, 512, 512, 0, 1},     {"2d_puzzle1.dat", 33, 1024, 768, 0, 1},
        {"2d_puzzle2.dat", 34, 768, 1024, 0, 1},     {"2d_puzzle7.dat", 39, 512, 512, 0, 1},
        {"2d_bubble6.dat", 45, 128, 128, 0, 0},      {"2d_pbrush32.dat", 471, 64, 64, 0, 0},
        {"2d_theme04.dat", 543, 384, 384, 1, 0},     {"cd0_motiv_10.dat", 429, 1024, 768, 1, 1},
        {"cd2_hwmotiv18.dat", 497, 1024, 1024, 1, 1}, {"an_paper07.dat", 24, 512, 512, 0, 1},
        {"an_Staub01.dat", 61, 512, 512, 0, 0},      {"an_Bokeh32.dat", 99, 64, 64, 0, 0},
        {"an_obscura06.dat", 345, 1024, 1024, 3, 1}, {"an_double01.dat", 280, 768, 768, 2, 1},
        {"nat_snow.dat", 32, 576, 640, 1, 0},        {"nat_moon.dat", 1, 1000, 1000, 0, 1},
        {"li_glow01.dat", 600, 1400, 1400, 1, 1},    {"li_glow12.dat", 611, 600, 600, 1, 1},
        {"li_lierr10.dat", 689, 1024, 1024, 1, 1},   {"li_spot08.dat", 767, 600, 600, 1, 1},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.name);
        // Searched by name, because a slot number can belong to two rows.
        const auto it = std::find_if(Rows().begin(), Rows().end(), [&](const SRow& r) { return r.name == e.name; });
        ASSERT_NE(it, Rows().end());
        EXPECT_EQ(it->slot, e.slot);
        EXPECT_EQ(it->width, e.width);
        EXPECT_EQ(it->height, e.height);
        EXPECT_EQ(it->type, e.type);
        EXPECT_EQ(it->convert, e.convert);
    }
    EXPECT_EQ(Rows().front().name, "2d_structure.dat");
    EXPECT_EQ(Rows().back().name, "li_spot08.dat");
}

// The fields of an add-on slot that the library reads, as the registry names them.
struct FakeAddon {
    // The order of the members matters: the test below fills one of these by position, with
    // validity first.
    bool bValid = true;
    bool bTextures2d = false, bTextures3d = false, bTexturesCd0 = false, bTexturesCd2 = false;
    bool bTexturesAn = false, bTexturesNat = false, bTexturesLi = false;
};

// A family is enabled as soon as one valid add-on slot asks for it. An invalid slot adds nothing,
// whatever its flags say.
TEST(TextureCatalogueTest, EnabledFamiliesCountOnlyValidSlots)
{
    FakeAddon invalidAll{false, true, true, true, true, true, true, true};
    FakeAddon only3d;
    // There is no family for 3d textures, so this flag on its own enables nothing.
    only3d.bTextures3d = true;
    FakeAddon natLi;
    natLi.bTexturesNat = natLi.bTexturesLi = true;
    FakeAddon cd0;
    cd0.bTexturesCd0 = true;
    struct Case {
        const char* what;
        std::vector<FakeAddon> addons;
        Families expected;
    };
    // In the last case natLi gives the families at positions 4 and 5 and cd0 the one at position
    // 1, while the invalid slot between them adds nothing.
    const Case cases[] = {
        {"no slots", {}, {}},
        {"invalid slot with every flag", {invalidAll}, {}},
        {"3d only", {only3d}, {}},
        {"two slots combine", {natLi, invalidAll, cd0}, {false, true, false, false, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnabledFamilies(c.addons), c.expected) << c.what;
}

// Walks the catalogue with different families enabled and checks three rules: a file loads if its
// family is enabled and its slot is needed; the later family wins a shared slot; and a few fixed
// slots are marked by the walk itself.
TEST_F(TextureLibraryTest, EnableMatrixTieBreaksAndFixedSlots)
{
    // The braces start every family as false, and the list then turns on the named ones.
    auto families = [](std::initializer_list<EFamily> list) {
        Families f{};
        for (EFamily e : list)
            f[e] = true;
        return f;
    };
    struct Case {
        const char* what;
        Families enabled;
        std::vector<int> needed;                // marked before the walk, as operators would
        std::map<int, std::string> filledBy;    // slot -> file whose texels it holds
        std::vector<int> empty;                 // slots without a buffer afterwards
    };
    // The walk marks these itself: 2, 3 and 40 to 45 when the 2d family is enabled, 32 and 1 when
    // nat is.
    const std::vector<int> fixed = {2, 3, 40, 41, 42, 43, 44, 45, 32, 1};
    // Slot 18 is shared by 2d and an, slot 680 by an and li. With both families of a pair enabled
    // the later one's file stays; with one enabled, its own file does. Slot 521 stays empty under
    // nat because nobody marked it.
    const Case cases[] = {
        {"none", {}, {18, 520, 680}, {}, {18, 520, 680, 2, 3, 32, 1}},
        {"nat only", families({eNat}), {520}, {{32, "nat_snow.dat"}, {1, "nat_moon.dat"}, {520, "nat_fog01.dat"}},
         {521, 2, 18}},
        {"2d and an", families({e2d, eAn}), {18, 24}, {{18, "an_paper01.dat"}, {24, "an_paper07.dat"},
         {2, "2d_structure.dat"}, {40, "2d_bubble1.dat"}}, {32, 1, 680}},
        {"an and li", families({eAn, eLi}), {680, 689, 18}, {{680, "li_lierr01.dat"}, {689, "li_lierr10.dat"},
         {18, "an_paper01.dat"}}, {2, 32}},
        {"2d only keeps the 2d paper", families({e2d}), {18}, {{18, "2d_paper01.dat"}}, {680}},
        {"an only keeps the an light errors", families({eAn}), {680}, {{680, "an_lierr01.dat"}}, {18}},
    };
    // Every file of the rows these cases touch, in the application folder.
    const std::set<int> touched = {1, 2, 3, 18, 24, 32, 40, 41, 42, 43, 44, 45, 520, 521, 680, 689};
    // Shared slots get the files of both their rows, so the outcome depends on the enabled
    // families and not on which file exists.
    for (const SRow& r : Rows())
        if (touched.count(r.slot))
            WriteRow(App(), r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSlots();
        // Marked after the reset, which would clear the marks, and before the walk, which reads
        // them.
        for (int slot : c.needed)
            MP_UI_SetTextureNeeded(slot, 1);
        Library().LoadAllTextures(c.enabled);
        for (int slot : fixed) {
            // These slots are not in any case's `needed` list, so a mark found here was set by the
            // walk.
            const bool byFamily = (c.enabled[e2d] && slot != 32 && slot != 1) || (c.enabled[eNat] && (slot == 32 || slot == 1));
            EXPECT_EQ(MP_UI_GetTextureNeeded(slot), byFamily ? 1 : 0) << "fixed slot " << slot;
        }
        for (const auto& [slot, name] : c.filledBy) {
            const auto row = std::find_if(Rows().begin(), Rows().end(), [&](const SRow& r) { return r.name == name; });
            ASSERT_NE(row, Rows().end());
            EXPECT_EQ(MP_UI_GetTextureSizeX(slot), row->width);
            // A converted slot keeps just the high byte of the tag, so it is compared at 8 bits.
            if (row->convert)
                EXPECT_TRUE(SlotAll8(slot, uint8_t(TagOf(name) >> 8))) << slot << " " << name;
            else
                EXPECT_TRUE(SlotAll16(slot, TagOf(name))) << slot << " " << name;
        }
        for (int slot : c.empty)
            EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr) << "slot " << slot;
    }
    // The tie-break files carry different tags, so the checks above tell them apart.
    EXPECT_NE(TagOf("2d_paper01.dat") >> 8, TagOf("an_paper01.dat") >> 8);
    // The high bytes are compared because they are all that remains of a tag in a converted slot.
    EXPECT_NE(TagOf("an_lierr01.dat") >> 8, TagOf("li_lierr01.dat") >> 8);
    EXPECT_NE(TagOf("an_lierr10.dat") >> 8, TagOf("li_lierr10.dat") >> 8);
    EXPECT_NE(TagOf("2d_paper07.dat") >> 8, TagOf("an_paper07.dat") >> 8);
}

TEST_F(TextureLibraryTest, SlotsWithoutRowsStayEmptyAndTheme04NeedsItsSlot)
{
    // Slot 543 gets its file too, so a missing file cannot be the reason that it stays empty.
    for (const SRow& r : Rows())
        if (r.slot >= 540 && r.slot <= 543)
            WriteRow(App(), r);
    // No row uses these slots. Being needed with every family enabled must not give them a buffer.
    for (int slot = 900; slot <= 917; ++slot)
        MP_UI_SetTextureNeeded(slot, 1);
    // Stops before 543, which is left unmarked on purpose for the last check.
    for (int slot = 540; slot <= 542; ++slot)
        MP_UI_SetTextureNeeded(slot, 1);
    Families all;
    all.fill(true);
    Library().LoadAllTextures(all);
    for (int slot = 900; slot <= 917; ++slot)
        EXPECT_EQ(MP_UI_GetTexturePointer(slot), nullptr) << slot;
    EXPECT_TRUE(SlotAll16(540, TagOf("2d_theme01.dat")));
    EXPECT_TRUE(SlotAll16(542, TagOf("2d_theme03.dat")));
    EXPECT_EQ(MP_UI_GetTexturePointer(543), nullptr) << "2d_theme04.dat is not loaded";
}

TEST_F(TextureLibraryTest, WalkLogsTimeAndMemoryOnlyWithKernelOutput)
{
    // The only file written. The other fixed slot of this family, 32, is marked by the walk but
    // finds no file.
    WriteTagged(App(), "nat_moon.dat", 1000 * 1000);
    Families nat{};
    nat[eNat] = true;
    MP_UI_SetShowExecuteKernelOutput(0);
    Library().LoadAllTextures(nat);
    EXPECT_TRUE(m_log.empty());
    EXPECT_TRUE(SlotAll8(1, uint8_t(TagOf("nat_moon.dat") >> 8))) << "textures load the same way";

    ResetSlots();
    MP_UI_SetShowExecuteKernelOutput(1);
    // With no family enabled nothing loads, but the line is still written, with 0 MB.
    Library().LoadAllTextures(Families{});
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_TRUE(std::regex_match(m_log[0], std::regex("[0-9]+ ms - LoadAllTextures - Texture Memory: 0 MB")))
        << m_log[0];

    // nat_snow is missing: allocated and zeroed, 576 x 640 x 6 bytes; the moon 1000 x 1000 x 3.
    m_log.clear();
    Library().LoadAllTextures(nat);
    ASSERT_EQ(m_log.size(), 1u);
    char mb[32];
    // 2211840 + 3000000 = 5211840 bytes, which prints as "4.9704 MB". Formatting the expected
    // value with "%g" gives the same number of digits as the log line.
    std::snprintf(mb, sizeof mb, "%g MB", (576.0 * 640 * 6 + 1000.0 * 1000 * 3) / 1048576.0);
    // Searched for within the line, because the time at its start differs from run to run.
    EXPECT_NE(m_log[0].find(std::string("Texture Memory: ") + mb), std::string::npos) << m_log[0];
    EXPECT_TRUE(SlotAll16(32, 0));
}

} // namespace
