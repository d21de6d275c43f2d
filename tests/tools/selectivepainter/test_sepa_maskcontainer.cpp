// The mask slots: lookup with its fallbacks, the guards of the record setter,
// what geometry does to the auxiliary masks, the composite records and the
// display buffers, and save and load through the program's real data-buffer
// writer and reader, raw and compressed, with untrusted sizes and missing files.
#include "tools/selectivepainter/sepa_maskcontainer.h"

#include "sepa_testsupport.h"
#include "support/engine_start.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using Helper::CSize;
using sepatest::Slots;

// Returns a copy, so the values can still be compared after the buffer was changed or its
// container destroyed.
std::vector<unsigned short> samples(const TSePa_MaskBuffer& b)
{
    return std::vector<unsigned short>(b.data, b.data + b.Samples());
}

// A buffer without samples passes too, so a caller that expects memory has to check the dimensions
// separately.
bool allZero(const TSePa_MaskBuffer& b)
{
    for (unsigned i = 0; i < b.Samples(); ++i)
        if (b.data[i] != 0)
            return false;
    return true;
}

// Fills the mask with a ramp that makes misplaced samples visible: seed 3 on 5 x 3 gives 3, 16, 29
// and so on up to 3 + 14 * 13 = 185. The cast wraps larger sums into 16 bits.
void paint(TSePa_MaskBuffer& b, unsigned short seed)
{
    for (unsigned i = 0; i < b.Samples(); ++i)
        b.data[i] = (unsigned short)(seed + i * 13);
    // Writing samples does not mark a mask as used. Without this flag saving would write no file
    // for it.
    b.pParam->bOccupied = true;
}

class SePaMaskContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
    }
    // Ends the capture and drops the text; tests that look at messages collect them with
    // ToolLog::CCapture.
    void TearDown() override { testing::internal::GetCapturedStdout(); }
    QTemporaryDir dir_;
};

TEST_F(SePaMaskContainer, LookupServesEnabledSlotsAndFallsBackOtherwise)
{
    // The configuration object has to exist before the container is built and live as long as it
    // does.
    Slots config;
    CSePa_MaskContainer c(nullptr);
    const D blur(D::eTYPE_STANDARD, D::eSUB_BLUR);
    // An enabled slot is also answered with the fallback as long as no masks were created.
    EXPECT_EQ(c.AccessMask(blur), c.pFallbackMask);
    c.tCreateMasks(CSize(6, 4));
    EXPECT_EQ(c.AccessMask(blur), c.apStandardMask[7]);
    EXPECT_TRUE(c.AccessMask(blur)->IsValid());
    EXPECT_EQ(c.GetParam(blur), c.apStandardParam[7]);

    // A composite description whose slot index lies past the four composite slots.
    D beyond;
    beyond.eType = D::eTYPE_COMPOSITE;
    beyond.eSubType = D::eSUB_TEXTURE_1;
    c.pFallbackMask->Create(CSize(2, 2));
    // The fallback is made to look used on purpose: the lookup has to hand it out emptied, so a
    // caller cannot mistake leftovers for a mask.
    c.pFallbackMask->pParam->bOccupied = true;
    TSePa_MaskBuffer* m = c.AccessMask(beyond);
    EXPECT_EQ(m, c.pFallbackMask);
    EXPECT_FALSE(m->HasMemory());
    EXPECT_FALSE(m->IsOccupied());

    SSePa_MaskParam* p = c.GetParam(D());
    // Whatever a caller writes into the fallback record must not reach the next caller; the second
    // lookup returns the same object with its defaults restored.
    p->bActive = true;
    p->fIntensityRel = 0.1f;
    p = c.GetParam(D());
    EXPECT_EQ(p, c.pFallbackParam);
    EXPECT_FALSE(p->bActive);
    EXPECT_FLOAT_EQ(p->fIntensityRel, SSePa_MaskParam::sDefaultIntensityRel());
}

TEST_F(SePaMaskContainer, RecordsAreSetOnlyWhileInitialised)
{
    Slots config;
    CSePa_MaskContainer c(nullptr);
    const D blur(D::eTYPE_STANDARD, D::eSUB_BLUR);
    c.tCreateMasks(CSize(6, 4));
    SSePa_MaskParam changed(SSePa_ParamBase::ePARAM_TYPE_STANDARD, 7);
    changed.bActive = true;
    changed.fIntensityRel = 0.25f;
    // Before tInit the setter ignores the record without an error.
    c.SetParam(blur, changed);
    EXPECT_FALSE(c.GetParam(blur)->bActive);

    c.tInit();
    EXPECT_TRUE(c.bInitialised);
    // tInit allocates the display buffers in the size of the masks, here 6 x 4.
    EXPECT_EQ(c.bufSelectedMaskARGB.width, 6);
    c.SetParam(blur, changed);
    EXPECT_TRUE(c.GetParam(blur)->bActive);
    EXPECT_FLOAT_EQ(c.GetParam(blur)->fIntensityRel, 0.25f);

    c.Exit();
    EXPECT_FALSE(c.bInitialised);
    // Exit releases the display buffers; the masks themselves go with the separate DestroyMasks.
    EXPECT_FALSE(c.bufSelectedMaskARGB.HasMemory());
    c.DestroyMasks();
    // Initialising needs existing masks, so the order is create first, then init.
    EXPECT_THROW(c.tInit(), CSePa_ExceptionMasksNotAvailable);
    EXPECT_FALSE(c.GetParam(blur)->bActive);
}

TEST_F(SePaMaskContainer, CreatingAtTheSameSizeKeepsTheMasks)
{
    Slots config;
    CSePa_MaskContainer c(nullptr);
    // An empty size is refused before anything is allocated, so the container still counts as not
    // created.
    EXPECT_THROW(c.tCreateMasks(CSize(0, 3)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(c.bCreated);
    c.tCreateMasks(CSize(5, 3));
    paint(*c.apStandardMask[0], 3);
    const auto painted = samples(*c.apStandardMask[0]);
    // A second call with an unchanged size must leave painted masks alone; a different size, 5 x 4
    // below, starts again with empty ones.
    c.tCreateMasks(CSize(5, 3));
    EXPECT_EQ(samples(*c.apStandardMask[0]), painted);
    c.tCreateMasks(CSize(5, 4));
    EXPECT_TRUE(allZero(*c.apStandardMask[0]));
    EXPECT_FALSE(c.apStandardMask[0]->IsOccupied());
    // Slot 1 is not enabled in this configuration: the buffer object exists but holds no memory.
    EXPECT_FALSE(c.apStandardMask[1]->HasMemory());
}

TEST_F(SePaMaskContainer, GeometryDropsUndoAndClipboardAndSwapsCompositeSizes)
{
    Slots config(&sepatest::allSlots);
    CSePa_MaskContainer c(nullptr);
    c.tCreateMasks(CSize(3, 2));
    c.tInit();
    c.apCompositeParam[2]->iCOM_OriginalWidth = 300;
    c.apCompositeParam[2]->iCOM_OriginalHeight = 200;
    // Valid descriptions and a painted undo mask are set up first, so that their clearing by the
    // rotation can be seen.
    c.descUndo = D(D::eTYPE_STANDARD, D::eSUB_BLUR);
    c.descClipboard = D(D::eTYPE_STANDARD, D::eSUB_BLUR);
    paint(*c.pUndoMask, 9);
    paint(*c.apTextureMask[15], 1);

    // Turning 3 x 2 to the right gives 2 x 3 and moves (x, y) to (height - 1 - y, x). With height
    // 2 the sample at (0, 0) goes to (1, 0), which is data[1] in a row of 2.
    c.tRotateRight();
    EXPECT_EQ(c.size, CSize(2, 3));
    EXPECT_FALSE(c.descUndo.IsValid());
    EXPECT_FALSE(c.descClipboard.IsValid());
    for (TSePa_MaskBuffer* aux : {c.pUndoMask, c.pClipboardMask, c.pOverlayMask}) {
        EXPECT_EQ(aux->width, 2);
        EXPECT_EQ(aux->height, 3);
        EXPECT_TRUE(allZero(*aux));
    }
    EXPECT_EQ(c.apCompositeParam[2]->iCOM_OriginalWidth, 200);
    EXPECT_EQ(c.apCompositeParam[2]->iCOM_OriginalHeight, 300);
    EXPECT_EQ(c.apTextureMask[15]->data[1], 1); // source (0, 0) lands at (1, 0)
    // The display buffers follow the masks.
    EXPECT_EQ(c.bufSelectedMaskARGB.width, 2);
    EXPECT_EQ(c.bufOverlayARGB.height, 3);
    // At least 2 * 3 = 6 pixels; a larger buffer kept from before is acceptable.
    EXPECT_GE(c.bufSelectedMaskARGB.count, 6u);

    c.tMirror();
    c.tFlip();
    // Mirroring and flipping leave width and height as they are, so the sizes swapped by the
    // rotation must not be swapped back.
    EXPECT_EQ(c.apCompositeParam[2]->iCOM_OriginalWidth, 200);
    // QRect includes both corners, so this covers x 0 to 2 and y 1 to 3 and reaches past the 2 x 3
    // masks. The part inside them is 2 x 2.
    c.tCrop(Helper::CRect(QRect(QPoint(0, 1), QPoint(2, 3))));
    EXPECT_EQ(c.size, CSize(2, 2));
    EXPECT_EQ(c.bufSelectedMaskARGB.height, 2);
}

TEST_F(SePaMaskContainer, TheProductConfigurationKeepsOnlyTheAuxiliaryMasks)
{
    ToolLog::CCapture log;
    // No slot configuration is installed here, so the container uses the program's own.
    CSePa_MaskContainer c(nullptr);
    c.tCreateMasks(CSize(4, 4));
    // The three buffers are undo, clipboard and overlay, which exist independently of the slots.
    EXPECT_EQ(log.Lines().filter("3 Buffer created").size(), 1);
    for (int s = D::eSUB_ORIGINALBLEND; s <= D::eSUB_CONTRAST_NEG; ++s)
        EXPECT_EQ(c.AccessMask(D(D::eTYPE_STANDARD, D::ESubType(s))), c.pFallbackMask);
    EXPECT_EQ(c.GetParam(D(D::eTYPE_STANDARD, D::eSUB_BLUR)), c.pFallbackParam);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    c.tSave(s, dir_.path());
    EXPECT_EQ(s.allKeys(), QStringList{"MaskResolution"});
}

TEST_F(SePaMaskContainer, SavingWritesTwoRecordsPerSlotAndOneFilePerOccupiedMask)
{
    Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host;
    CSePa_MaskContainer c(nullptr);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    {
        // The inner block limits the log capture to the save without masks, which must write
        // messages and nothing else.
        ToolLog::CCapture log;
        c.tSave(s, dir_.path());
        EXPECT_EQ(log.Lines(), (QStringList{"CSePa_MaskContainer::Save()",
                                            "CSePa_MaskContainer::Save() -> There is nothing to save..."}));
    }
    c.tCreateMasks(CSize(4, 3));
    paint(*c.apStandardMask[11], 1);
    paint(*c.apCompositeMask[0], 2);
    paint(*c.apTextureMask[9], 3);
    c.tSave(s, dir_.path());
    EXPECT_EQ(s.value("MaskResolution").toSize(), QSize(4, 3));
    QStringList groups = s.childGroups();
    // 12 standard, 4 composite and 16 texture slots make 32, and two groups for each give 64,
    // whether or not a mask is painted.
    EXPECT_EQ(groups.size(), 64);
    EXPECT_EQ(groups.filter("Type_").size(), 32);
    EXPECT_EQ(groups.filter("Mask_").size(), 32);
    EXPECT_EQ(QDir(dir_.path()).entryList({"*.dat"}, QDir::Files, QDir::Name),
              (QStringList{"CompositeMask00.dat", "StandardMask11.dat", "TextureMask09.dat"}));
}

class SePaMaskRoundTrip : public SePaMaskContainer, public ::testing::WithParamInterface<bool> {};

TEST_P(SePaMaskRoundTrip, MasksAndRecordsComeBack)
{
    Slots config(&sepatest::allSlots);
    // The parameter switches the host between raw and compressed buffers, so both forms pass
    // through the same checks.
    sepatest::RealBufferHost host(GetParam());
    const CSize size(9, 7);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    std::vector<unsigned short> standard, texture;
    {
        CSePa_MaskContainer c(nullptr);
        c.tCreateMasks(size);
        c.tInit();
        paint(*c.apStandardMask[3], 40);
        paint(*c.apTextureMask[12], 700);
        standard = samples(*c.apStandardMask[3]);
        texture = samples(*c.apTextureMask[12]);
        SSePa_MaskParam p = *c.apStandardParam[3];
        p.bActive = true;
        p.fIntensityRel = 0.75f;
        // The record is taken because tInit ran above; without it the setter would ignore the
        // change.
        c.SetParam(D(D::eTYPE_STANDARD, 3u), p);
        c.tSave(s, dir_.path());
    }
    CSePa_MaskContainer c(nullptr);
    // Loading creates the masks itself and needs no earlier tCreateMasks or tInit.
    c.tLoad(s, dir_.path(), size);
    ASSERT_TRUE(c.bCreated);
    EXPECT_EQ(samples(*c.apStandardMask[3]), standard);
    EXPECT_EQ(samples(*c.apTextureMask[12]), texture);
    EXPECT_TRUE(c.apStandardMask[3]->IsOccupied());
    EXPECT_TRUE(c.apStandardParam[3]->bActive);
    EXPECT_FLOAT_EQ(c.apStandardParam[3]->fIntensityRel, 0.75f);
    // Slot 4 was saved unoccupied and has no file, so it must come back empty.
    EXPECT_FALSE(c.apStandardMask[4]->IsOccupied());
    EXPECT_TRUE(allZero(*c.apStandardMask[4]));
    // Creating again at the loaded size keeps what was loaded.
    c.tCreateMasks(size);
    EXPECT_EQ(samples(*c.apStandardMask[3]), standard);
}

INSTANTIATE_TEST_SUITE_P(RawAndCompressed, SePaMaskRoundTrip, ::testing::Bool());

TEST_F(SePaMaskContainer, AMissingOrShortMaskFileCostsOnlyItsSlot)
{
    Slots config(&sepatest::allSlots);
    sepatest::RealBufferHost host;
    const CSize size(5, 4);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    std::vector<unsigned short> kept;
    {
        CSePa_MaskContainer c(nullptr);
        c.tCreateMasks(size);
        for (unsigned i = 0; i < 3; ++i)
            paint(*c.apStandardMask[i], (unsigned short)(i + 1));
        kept = samples(*c.apStandardMask[1]);
        c.tSave(s, dir_.path());
    }
    ASSERT_TRUE(QFile::remove(CSePa_MaskContainer::FilePath(dir_.path(), "StandardMask", 0)));
    // Seven bytes cannot hold the 5 * 4 = 20 samples of two bytes, so reading has to break off
    // partway.
    ASSERT_TRUE(QFile::resize(CSePa_MaskContainer::FilePath(dir_.path(), "StandardMask", 2), 7));

    ToolLog::CCapture log;
    CSePa_MaskContainer c(nullptr);
    EXPECT_NO_THROW(c.tLoad(s, dir_.path(), size));
    EXPECT_EQ(samples(*c.apStandardMask[1]), kept);
    EXPECT_TRUE(c.apStandardMask[1]->IsOccupied());
    // Both kinds of damage must end alike: the slot is empty and unoccupied, with no partly read
    // samples left, and one message names its file.
    for (unsigned i : {0u, 2u}) {
        EXPECT_FALSE(c.apStandardMask[i]->IsOccupied());
        EXPECT_TRUE(allZero(*c.apStandardMask[i]));
        EXPECT_EQ(log.Lines()
                      .filter("Could not read")
                      .filter(CSePa_MaskContainer::FilePath(dir_.path(), "StandardMask", i))
                      .size(),
                  1);
    }
}

TEST_F(SePaMaskContainer, StoredSizesAreNotTrusted)
{
    Slots config;
    CSePa_MaskContainer c(nullptr);
    QSettings s(dir_.filePath("p.ini"), QSettings::IniFormat);
    // Settings without a stored resolution are no error: nothing is loaded and nothing created.
    EXPECT_NO_THROW(c.tLoad(s, dir_.path(), CSize(10, 10)));
    EXPECT_FALSE(c.bCreated);
    // The first two sizes exceed the document by one column or one row. The third matches its
    // document, but 70000 * 70000 = 4,900,000,000 samples do not fit into an unsigned 32-bit
    // count.
    struct Case {
        QSize stored;
        CSize document;
    } cases[] = {
        {QSize(11, 10), CSize(10, 10)},
        {QSize(10, 11), CSize(10, 10)},
        {QSize(70000, 70000), CSize(70000, 70000)},
    };
    for (const Case& k : cases) {
        s.setValue("MaskResolution", k.stored);
        EXPECT_THROW(c.tLoad(s, dir_.path(), k.document), CSePa_ExceptionMasksNotAvailable);
        EXPECT_FALSE(c.bCreated);
        // The same container serves every case, so a refused load must not leave even the
        // auxiliary masks allocated.
        EXPECT_FALSE(c.pUndoMask->HasMemory());
    }
}

} // namespace
