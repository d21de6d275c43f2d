// The composite images: creation keeps or renews them by size, access falls
// back to an empty buffer, and save and load go through the program's real
// data-buffer writer and reader, raw and compressed, refusing stored sizes the
// document cannot hold and surviving a missing slot file.
#include "tools/selectivepainter/sepa_imagecontainer.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Helper::CSize;
using sepatest::Slots;

// Returns a copy, so that the pixels can still be compared after the container has renewed or
// freed the buffer.
std::vector<unsigned short> samples(const TSePa_ImageBuffer& b)
{
    return std::vector<unsigned short>(b.data, b.data + b.Samples());
}

// Fills the buffer with a rising pattern that wraps at 16 bits, where different seeds give
// different pictures. Writing the samples directly does not mark the slot, so the occupied flag is
// set by hand; saving depends on it.
void paint(TSePa_ImageBuffer& b, unsigned short seed)
{
    for (unsigned i = 0; i < b.Samples(); ++i)
        b.data[i] = (unsigned short)(seed + i * 7);
    b.pParam->bOccupied = true;
}

// The expected picture of an unpainted slot, made by a separate buffer of the same size so that
// the tests need not know the pattern.
std::vector<unsigned short> checkerboard(const CSize& s)
{
    TSePa_ImageBuffer b;
    b.Create(s);
    b.SetCheckerboard();
    return samples(b);
}

class SePaImageContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
    }
    // Fetching the captured text ends the capture; the text itself is dropped.
    void TearDown() override { testing::internal::GetCapturedStdout(); }
    QTemporaryDir dir_;
};

TEST_F(SePaImageContainer, CreatingTwiceAtOneSizeKeepsThePixelsAndANewSizeRenews)
{
    // The slot configuration decides which slots get memory. This default enables slot 0 only, and
    // it is in place before the images are created.
    Slots config;
    CSePa_ImageContainer c(nullptr);
    c.tCreateImages(CSize(40, 30));
    ASSERT_TRUE(c.bCreated);
    TSePa_ImageBuffer* slot = c.AccessCompositeImage(0);
    ASSERT_TRUE(slot->IsValid());
    EXPECT_EQ(samples(*slot), checkerboard(CSize(40, 30)));
    // The checkerboard is only a filling: a new slot has valid pixels but does not count as
    // occupied.
    EXPECT_FALSE(slot->IsOccupied());

    paint(*slot, 11);
    const auto painted = samples(*slot);
    c.tCreateImages(CSize(40, 30));
    EXPECT_EQ(samples(*c.AccessCompositeImage(0)), painted);
    EXPECT_TRUE(c.AccessCompositeImage(0)->IsOccupied());

    // One more row is enough to renew the slot, and the painted pixels and the occupied flag are
    // lost with it.
    c.tCreateImages(CSize(40, 31));
    EXPECT_EQ(c.size, CSize(40, 31));
    EXPECT_EQ(samples(*c.AccessCompositeImage(0)), checkerboard(CSize(40, 31)));
    EXPECT_FALSE(c.AccessCompositeImage(0)->IsOccupied());
    // Slot 1 is not enabled: it never gets memory.
    EXPECT_FALSE(c.AccessCompositeImage(1)->HasMemory());
}

// Initialising needs created images. A size with a zero side is refused before the container
// counts as created, and destroying the images returns it to that state.
TEST_F(SePaImageContainer, BadSizesAndEmptyContainersThrow)
{
    Slots config;
    CSePa_ImageContainer c(nullptr);
    EXPECT_THROW(c.tInit(), CSePa_ExceptionImagesNotAvailable);
    EXPECT_THROW(c.tCreateImages(CSize(0, 5)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(c.bCreated);
    c.tCreateImages(CSize(4, 3));
    EXPECT_NO_THROW(c.tInit());
    c.DestroyImages();
    EXPECT_FALSE(c.bCreated);
    EXPECT_FALSE(c.AccessCompositeImage(0)->HasMemory());
}

TEST_F(SePaImageContainer, AccessOutsideTheSlotsGivesTheEmptiedFallback)
{
    Slots config;
    CSePa_ImageContainer c(nullptr);
    // Before creation even a valid index leads to the fallback, so callers get a buffer object and
    // not a null pointer.
    EXPECT_EQ(c.AccessCompositeImage(0), c.pFallbackImage);
    c.tCreateImages(CSize(8, 6));
    // The fallback is given a size and the flag first, so that the test can see the next access
    // empty it. All failed accesses share this one buffer: whatever was written into it is gone
    // after the next one.
    c.pFallbackImage->Create(CSize(2, 2));
    c.pFallbackImage->pParam->bOccupied = true;
    // The slots are numbered 0 to 3, so 4 is the first index outside.
    TSePa_ImageBuffer* b = c.AccessCompositeImage(4);
    EXPECT_EQ(b, c.pFallbackImage);
    EXPECT_FALSE(b->HasMemory());
    EXPECT_EQ(b->width, 0);
    EXPECT_FALSE(b->IsOccupied());
    EXPECT_EQ(c.AccessCompositeImage(0), c.apCompositeImage[0]);
}

TEST_F(SePaImageContainer, FileNamesCarryTwoDigits)
{
    EXPECT_EQ(CSePa_ImageContainer::FilePath("/p/SelectivePainter", "CompositeImage", 3),
              "/p/SelectivePainter/CompositeImage03.dat");
}

// Without a test configuration no slot is enabled. Creation still succeeds and records the size,
// and each index gives its own slot object, but none has pixels.
TEST_F(SePaImageContainer, TheProductConfigurationSizesNothing)
{
    ToolLog::CCapture log;
    CSePa_ImageContainer c(nullptr);
    c.tCreateImages(CSize(16, 16));
    EXPECT_TRUE(c.bCreated);
    EXPECT_EQ(c.size, CSize(16, 16));
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(c.AccessCompositeImage(i), c.apCompositeImage[i]);
        EXPECT_FALSE(c.AccessCompositeImage(i)->HasMemory());
    }
    EXPECT_TRUE(log.Lines().filter("Buffer created").isEmpty());

    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    c.tSave(s, dir_.path());
    // A slot that is not enabled leaves no keys, so the common resolution is the only one.
    EXPECT_EQ(s.allKeys(), QStringList{"CompositeImageResolution"});
}

TEST_F(SePaImageContainer, SavingWritesKeysAndOnlyOccupiedSlots)
{
    Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host;
    CSePa_ImageContainer c(nullptr);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    {
        ToolLog::CCapture log;
        c.tSave(s, dir_.path());
        EXPECT_EQ(log.Lines(), (QStringList{"CSePa_ImageContainer::Save()",
                                            "CSePa_ImageContainer::Save() -> There is nothing to save..."}));
        EXPECT_TRUE(s.allKeys().isEmpty());
    }
    c.tCreateImages(CSize(6, 4));
    c.tSave(s, dir_.path());
    EXPECT_EQ(s.value("CompositeImageResolution").toSize(), QSize(6, 4));
    // An enabled slot gets its keys even when it is empty. The pixel file depends on the occupied
    // flag, so there is none yet.
    EXPECT_TRUE(s.contains("Image_Composite_03/bOccupied"));
    EXPECT_TRUE(QDir(dir_.path()).entryList({"*.dat"}).isEmpty());

    paint(*c.AccessCompositeImage(2), 5);
    c.tSave(s, dir_.path());
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.dat"}), QStringList{"CompositeImage02.dat"});
}

// The parameter chooses how the host stores the buffers, so the same round trip runs once raw and
// once compressed.
class SePaImageRoundTrip : public SePaImageContainer, public ::testing::WithParamInterface<bool> {};

TEST_P(SePaImageRoundTrip, OccupiedSlotsComeBackAndTheOthersShowTheCheckerboard)
{
    Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host(GetParam());
    const CSize size(7, 5);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    std::vector<unsigned short> one, three;
    {
        CSePa_ImageContainer c(nullptr);
        c.tCreateImages(size);
        paint(*c.AccessCompositeImage(1), 100);
        // The two seeds differ, so slots swapped on the way through the files would be noticed.
        paint(*c.AccessCompositeImage(3), 900);
        one = samples(*c.AccessCompositeImage(1));
        three = samples(*c.AccessCompositeImage(3));
        c.tSave(s, dir_.path());
    }
    // The container that saved is gone by now: this one can get the pixels only from the settings
    // and the files.
    CSePa_ImageContainer c(nullptr);
    c.tLoad(s, dir_.path(), CSize(7, 5));
    ASSERT_TRUE(c.bCreated);
    EXPECT_EQ(c.size, size);
    EXPECT_EQ(samples(*c.AccessCompositeImage(1)), one);
    EXPECT_EQ(samples(*c.AccessCompositeImage(3)), three);
    EXPECT_TRUE(c.AccessCompositeImage(3)->IsOccupied());
    EXPECT_FALSE(c.AccessCompositeImage(0)->IsOccupied());
    EXPECT_EQ(samples(*c.AccessCompositeImage(0)), checkerboard(size));
}

INSTANTIATE_TEST_SUITE_P(RawAndCompressed, SePaImageRoundTrip, ::testing::Bool());

// The intact slot 1 lies between the two damaged ones, so loading has to go on after the first
// failure and must not undo slot 1 after the second.
TEST_F(SePaImageContainer, AMissingOrShortSlotFileCostsOnlyItsSlot)
{
    Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host;
    const CSize size(5, 4);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    std::vector<unsigned short> kept;
    {
        CSePa_ImageContainer c(nullptr);
        c.tCreateImages(size);
        for (unsigned i = 0; i < 3; ++i)
            paint(*c.AccessCompositeImage(i), (unsigned short)(10 * i + 1));
        kept = samples(*c.AccessCompositeImage(1));
        c.tSave(s, dir_.path());
    }
    ASSERT_TRUE(QFile::remove(CSePa_ImageContainer::FilePath(dir_.path(), "CompositeImage", 0)));
    // Ten bytes are too few for a 5 x 4 picture, so this file can be opened but not read to its
    // end.
    ASSERT_TRUE(QFile::resize(CSePa_ImageContainer::FilePath(dir_.path(), "CompositeImage", 2), 10));

    ToolLog::CCapture log;
    CSePa_ImageContainer c(nullptr);
    EXPECT_NO_THROW(c.tLoad(s, dir_.path(), size));
    EXPECT_EQ(samples(*c.AccessCompositeImage(1)), kept);
    EXPECT_TRUE(c.AccessCompositeImage(1)->IsOccupied());
    for (unsigned i : {0u, 2u}) {
        EXPECT_FALSE(c.AccessCompositeImage(i)->IsOccupied());
        EXPECT_EQ(samples(*c.AccessCompositeImage(i)), checkerboard(size));
        // Filtering by path and then by message shows that each damaged file is reported exactly
        // once.
        EXPECT_EQ(log.Lines().filter(CSePa_ImageContainer::FilePath(dir_.path(), "CompositeImage", i)).filter("Could not read").size(), 1);
    }
}

TEST_F(SePaImageContainer, StoredSizesAreNotTrusted)
{
    Slots config;
    sepatest::RealBufferHost host;
    CSePa_ImageContainer c(nullptr);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    // Settings without a stored resolution are no error: loading returns and creates nothing.
    c.tLoad(s, dir_.path(), CSize(10, 10));
    EXPECT_FALSE(c.bCreated);

    // The last size equals its document, so only the overflow check can refuse it: 70000 * 70000
    // is 4.9 billion pixels, more than 32 bits can count even before the three samples per pixel.
    struct Case {
        QSize stored;
        CSize document;
    } cases[] = {
        {QSize(11, 10), CSize(10, 10)},          // wider than the document
        {QSize(10, 11), CSize(10, 10)},          // higher than the document
        {QSize(70000, 70000), CSize(70000, 70000)}, // samples overflow a buffer's count
    };
    // One container goes through all cases, so each refusal has to leave it empty and ready for
    // the next load.
    for (const Case& k : cases) {
        s.setValue("CompositeImageResolution", k.stored);
        EXPECT_THROW(c.tLoad(s, dir_.path(), k.document), CSePa_ExceptionImagesNotAvailable);
        EXPECT_FALSE(c.bCreated);
        EXPECT_FALSE(c.AccessCompositeImage(0)->HasMemory());
    }
    // A size smaller than the document is accepted, and the container keeps the stored 9 x 10
    // instead of growing to 10 x 10.
    s.setValue("CompositeImageResolution", QSize(9, 10));
    c.tLoad(s, dir_.path(), CSize(10, 10));
    EXPECT_EQ(c.size, CSize(9, 10));
}

TEST_F(SePaImageContainer, GeometryTurnsEveryEnabledSlot)
{
    Slots config;
    CSePa_ImageContainer c(nullptr);
    c.tCreateImages(CSize(3, 2));
    TSePa_ImageBuffer* b = c.AccessCompositeImage(0);
    paint(*b, 1);
    // The three samples of the top left pixel, copied because the turns rewrite the buffer.
    const std::vector<unsigned short> first(b->data, b->data + 3);
    c.tRotateRight();
    EXPECT_EQ(c.size, CSize(2, 3));
    EXPECT_EQ(b->width, 2);
    // A turn to the right takes the top left pixel to the top right. In the new width of 2 that is
    // column 1 of row 0, so its samples start at index 3.
    EXPECT_EQ(std::vector<unsigned short>(b->data + 3, b->data + 6), first);
    // The left turn undoes the right one and the two mirrorings cancel each other, so the size and
    // the first pixel must be back where they began.
    c.tRotateLeft();
    c.tMirror();
    c.tMirror();
    EXPECT_EQ(c.size, CSize(3, 2));
    EXPECT_EQ(std::vector<unsigned short>(b->data, b->data + 3), first);
    EXPECT_FALSE(c.AccessCompositeImage(1)->HasMemory());
}

} // namespace
