// The loading record follows every choice of the image-preparation dialog, and
// real files loaded after those choices come out as they say: the camera RAW and
// a JPEG photograph that scripts/fetch-testdata.sh puts into $NOCTARO_TESTDATA
// (or ~/.cache/noctaro-testdata), converted from the chosen colour space, white
// balanced for the chosen temperature, and turned by their EXIF orientation only
// while automatic rotation is on. Without the files those cases are skipped.
#include "raw/rawdev_fixture.h"

#include "model/cexposure.h"
#include "pipeline/imageloader.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using rawdevtest::RawDevTest;
using RawDevLoading = RawDevTest;
using Options = ImageLoading::SRawDevelopmentOptions;

// Taken before any test gives the program a fresh home.
const QString kTestDataRoot = qEnvironmentVariableIsEmpty("NOCTARO_TESTDATA")
                                  ? qEnvironmentVariable("HOME") + QStringLiteral("/.cache/noctaro-testdata")
                                  : qEnvironmentVariable("NOCTARO_TESTDATA");

// Joins the names without checking that the file is there; the tests look for it themselves and
// skip when it is missing.
QString TestData(const QString& name) { return kTestDataRoot + "/" + name; }

// Pixels lie interleaved, three 16-bit values each, so pixel n starts at rgb[3 * n]. Load returns
// this struct untouched when a step fails, so a width of 0 is the sign of a failed load.
struct Loaded {
    unsigned width = 0, height = 0;
    std::vector<unsigned short> rgb;
    // Mean of each channel.
    double Mean(int c) const
    {
        // `c` picks the channel, 0 to 2, by the starting index; steps of 3 then stay in that
        // channel. The divisor is the number of pixels, so an empty buffer gives 0/0 (NaN), and
        // callers need a successful load first.
        double sum = 0.0;
        for (size_t i = size_t(c); i < rgb.size(); i += 3)
            sum += rgb[i];
        return sum / double(rgb.size() / 3);
    }
    // Mean spread between the largest and the smallest channel: how colourful.
    double Chroma() const
    {
        double sum = 0.0;
        // A pixel (100, 40, 70) adds 100 - 40 = 60 and a grey one adds 0, so the result grows with
        // saturation and not with brightness alone.
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            sum += std::max({rgb[i], rgb[i + 1], rgb[i + 2]}) - std::min({rgb[i], rgb[i + 1], rgb[i + 2]});
        return sum / double(rgb.size() / 3);
    }
};

// Loads a file the way a document load does: the loader, then the exposure's
// conversion with the process-wide loading record.
Loaded Load(const QString& path)
{
    CImageLoader loader;
    loader.Enqueue(path, true);
    loader.Load();
    Loaded out;
    // One path was queued, so anything but one non-null bitmap counts as a failure and gives the
    // empty result.
    if (loader.m_vecBitmaps.size() != 1 || !loader.m_vecBitmaps[0])
        return out;
    FIBITMAP* bitmap = loader.m_vecBitmaps[0];
    CExposure e;
    // Prepare runs only after Load has succeeded and takes the luminance that the loader stored at
    // the same index as the bitmap.
    if (!e.Load(path, bitmap) || !e.Prepare(bitmap, loader.m_vecAvgLuminance[0]))
        return out;
    out.width = e.m_uiWidth;
    out.height = e.m_uiHeight;
    // The pixels are copied out because the exposure is local and ends with this function. The
    // size_t cast comes first so that the whole product is computed in size_t and not in 32 bits.
    out.rgb.assign(e.m_pusBuffer, e.m_pusBuffer + size_t(e.m_uiWidth) * e.m_uiHeight * 3);
    return out;
}

// The orientation entry of the first IFD of the TIFF structure at `base` (either byte order).
bool PatchOrientation(QByteArray& d, qsizetype base, uint16_t value)
{
    // Offsets count from `base`, as TIFF offsets do. The cast to uint8_t matters where char is
    // signed: a byte of 0x80 or more would otherwise spread its sign bit over the combined value.
    auto byte = [&](qsizetype o) { return uint8_t(d[base + o]); };
    // A TIFF header takes 8 bytes: the byte order mark, a magic number and the offset of the first
    // IFD. Only the first letter of the mark is examined, 'I' for little endian and 'M' for big
    // endian.
    if (base + 8 > d.size() || (d[base] != 'I' && d[base] != 'M'))
        return false;
    const bool little = d[base] == 'I';
    // The bytes 12 01 read as 0x0112 in a little-endian file, and 01 12 give the same number in a
    // big-endian one.
    auto u16 = [&](qsizetype o) { return little ? uint16_t(byte(o) | byte(o + 1) << 8) : uint16_t(byte(o) << 8 | byte(o + 1)); };
    auto u32 = [&](qsizetype o) { return little ? uint32_t(u16(o) | uint32_t(u16(o + 2)) << 16) : uint32_t(uint32_t(u16(o)) << 16 | u16(o + 2)); };
    const qsizetype ifd = qsizetype(u32(4));
    if (base + ifd + 2 > d.size())
        return false;
    // An IFD is a 16-bit count followed by entries of 12 bytes. The second condition stops at an
    // entry that would run past the data, whatever the count says: entry 0 needs the bytes up to
    // ifd + 14.
    for (unsigned i = 0; i < u16(ifd) && base + ifd + 2 + (i + 1) * 12 <= d.size(); ++i) {
        const qsizetype e = ifd + 2 + i * 12;
        // 0x0112 is the EXIF orientation tag. An entry keeps its value in a field at offset 8, and
        // a 16-bit value fills the first two bytes of it in either byte order, so 6 becomes 06 00
        // in little endian and 00 06 in big endian.
        if (u16(e) == 0x0112) {
            d[base + e + 8] = char(little ? value & 0xff : value >> 8);
            d[base + e + 9] = char(little ? value >> 8 : value & 0xff);
            return true;
        }
    }
    return false;
}

// A copy of the file turned a quarter by its EXIF orientation (6).
QString TurnedCopy(const QString& path, const QString& copy)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = in.readAll();
    // The length is given because the marker holds two zero bytes; without it the QByteArray would
    // end after "Exif".
    const qsizetype exif = bytes.indexOf(QByteArray("Exif\0\0", 6));
    // In a JPEG the TIFF structure starts right behind the six marker bytes, while the CR2 is
    // itself a TIFF file and starts at 0. A JPEG without the marker gives -1 and so an empty
    // result.
    const qsizetype base = path.endsWith(".jpg") ? (exif < 0 ? -1 : exif + 6) : 0;
    if (base < 0 || !PatchOrientation(bytes, base, 6))
        return QString();
    QFile out(copy);
    // A short write fails as well. On success the file object closes on return, so the copy is
    // complete on disk before the caller loads it.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return copy;
}

TEST_F(RawDevLoading, TheRecordFollowsEachChoice)
{
    auto w = Make();
    struct Case {
        const char* name;
        std::function<void()> choose;
        std::function<bool(const Options&)> holds;
    };
    // The rows run in this order on one dialog and build on each other: switching white balance on
    // leaves the temperature negative, and only the next row sets it to 1500. The last row needs
    // the earlier changes, or the reset would have nothing to undo.
    const Case cases[] = {
        {"colour space on", [&] { w->m_pColorspaceGroupBox->setChecked(true); },
         [](const Options& o) { return o.colorspaceGroup; }},
        {"ProPhoto", [&] { w->m_pColorspaceComboBox->setCurrentIndex(2); },
         [](const Options& o) { return o.colorspaceIndex == 2; }},
        {"white balance on", [&] { w->m_pWhiteBalanceGroupBox->setChecked(true); },
         [](const Options& o) { return o.whiteBalanceGroup && o.whiteBalanceTemperature < 0.0f; }},
        {"candlelight", [&] { w->m_pWhiteBalanceListWidget->setCurrentRow(1); },
         [](const Options& o) { return std::abs(o.whiteBalanceTemperature - 1500.0f) < 0.01f; }},
        {"rotation off", [&] { w->m_pOrientationCheckBox->click(); },
         [](const Options& o) { return !o.exifOrientation; }},
        {"raw optimise", [&] { w->m_pRAWOptimizeCheckBox->click(); }, [](const Options& o) { return o.rawOptimize; }},
        {"scale", [&] { w->m_pScaleSpinBox->setValue(50.0); }, [](const Options& o) { return o.scalePercent == 50.0; }},
        {"scale method", [&] { w->m_pScaleComboBox->setCurrentIndex(0); },
         [](const Options& o) { return o.scaleMethod == 0; }},
        {"denoise on", [&] { QTest::keyClick(w->m_pDenoiseGroupBox, Qt::Key_Space); },
         [](const Options& o) { return o.denoiseGroup; }},
        {"denoise ultra", [&] { w->m_pDenoiseQualityButton3->click(); },
         [](const Options& o) { return o.denoiseQuality == 2; }},
        {"hot pixels", [&] { w->m_pDenoiseHotPixelCheckBox->click(); },
         [](const Options& o) { return o.denoiseHotPixel; }},
        {"optimisation on", [&] { QTest::keyClick(w->m_pOptimizeGroupBox, Qt::Key_Space); },
         [](const Options& o) { return o.optimizeGroup; }},
        {"dark grey", [&] { w->m_pOptimizeDarkGreyCheckBox->click(); },
         [](const Options& o) { return o.optimizeDarkGrey; }},
        {"lights", [&] { w->m_pOptimizeLightsCheckBox->click(); }, [](const Options& o) { return o.optimizeLights; }},
        {"alignment micro",
         [&] {
             // The space key ticks the group box before the box is clicked, because Qt disables
             // the children of an unticked group and click() does nothing on a disabled button.
             QTest::keyClick(w->m_pAlignmentGroupBox, Qt::Key_Space);
             w->m_pAlignmentMicroDetailsCheckBox->click();
         },
         [](const Options& o) { return o.AlignmentRebuildsPreview(); }},
        {"interpolation", [&] { w->m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0); },
         [](const Options& o) { return o.alignmentInterpolation == 0; }},
        {"align fast", [&] { w->m_pAlignmentQualityButton1->click(); },
         [](const Options& o) { return o.alignmentQuality == 0; }},
        {"scene", [&] { w->Typ5Button->click(); }, [](const Options& o) { return o.imageType == 5; }},
        {"de-ghosting on", [&] { QTest::keyClick(w->m_pDeGhostGroupBox, Qt::Key_Space); },
         [](const Options& o) { return o.deghostGroup; }},
        {"local off", [&] { w->m_pDeGhostLocalCheckBox->click(); },
         [](const Options& o) { return !o.deghostLocalMTB; }},
        {"defaults", [&] { w->m_pDefaultButton->click(); },
         [](const Options& o) {
             // A freshly constructed record supplies the expected values, so these comparisons
             // follow the struct's defaults when they change; the plain numbers beside them do
             // not.
             const Options d;
             return !o.colorspaceGroup && o.exifOrientation && o.scalePercent == 100.0 && o.imageType == 0 &&
                    o.denoiseStrength == d.denoiseStrength && o.deghostSharpness == d.deghostSharpness &&
                    o.deghostBlend == d.deghostBlend && o.alignmentAccuracy == d.alignmentAccuracy &&
                    o.alignmentRadius == d.alignmentRadius && o.alignmentInterpolation == d.alignmentInterpolation &&
                    o.deghostLocalMTB == d.deghostLocalMTB && o.optimizeExposure == d.optimizeExposure &&
                    o.whiteBalanceTemperature < 0.0f;
         }},
    };
    for (const Case& c : cases) {
        // The record is checked while the dialog is still open, so each choice has to reach it at
        // once and not on closing. EXPECT lets the remaining rows run after a failure.
        c.choose();
        EXPECT_TRUE(c.holds(Record())) << c.name;
    }
}

TEST_F(RawDevLoading, RealJpegComesOutInTheChosenColourSpaceAndWhiteBalance)
{
    const QString photo = TestData("photos/Dune.jpg");
    if (!QFileInfo::exists(photo))
        GTEST_SKIP() << "no photograph (run scripts/fetch-testdata.sh)";
    testsupport::StartEngineOnce();
    auto w = Make();
    const Loaded plain = Load(photo);
    // Two failed loads would both have empty pixels and compare as equal, so the baseline has to
    // be real before the comparisons below mean anything.
    ASSERT_GT(plain.width, 0u);

    // Index 0 (sRGB) converts nothing, even with the group on.
    w->m_pColorspaceGroupBox->setChecked(true);
    w->m_pColorspaceComboBox->setCurrentIndex(0);
    EXPECT_EQ(Load(photo).rgb, plain.rgb);
    // Taken as ProPhoto RGB, the photograph's colours widen in sRGB.
    w->m_pColorspaceComboBox->setCurrentIndex(2);
    const Loaded prophoto = Load(photo);
    EXPECT_NE(prophoto.rgb, plain.rgb);
    // The spread has to grow by more than 5 percent: from a plain value of 1000 it must pass 1050.
    EXPECT_GT(prophoto.Chroma(), plain.Chroma() * 1.05);
    // The combo box stays at index 2, so getting the plain pixels back shows that the group alone
    // switches the conversion off.
    w->m_pColorspaceGroupBox->setChecked(false);
    EXPECT_EQ(Load(photo).rgb, plain.rgb);

    // White balance: each light source gives its own cast, ordered by its temperature
    // (the red-to-blue balance moves one way from the warmest to the coldest).
    w->m_pWhiteBalanceGroupBox->setChecked(true);
    double redToBlue[3] = {};
    const int rows[3] = {2, 8, 13}; // 2680 K, 5500 K, 15000 K
    for (int i = 0; i < 3; ++i) {
        w->m_pWhiteBalanceListWidget->setCurrentRow(rows[i]);
        const Loaded balanced = Load(photo);
        EXPECT_NE(balanced.rgb, plain.rgb) << rows[i];
        redToBlue[i] = balanced.Mean(0) / balanced.Mean(2);
    }
    // Three equal ratios would pass the order check below as false == false; this line rules that
    // out.
    EXPECT_NE(redToBlue[0], redToBlue[1]);
    // Either direction is accepted as long as it is kept: 0.8, 1.0, 1.3 gives true == true and
    // 1.3, 1.0, 0.8 gives false == false, while 0.8, 1.3, 1.0 fails.
    EXPECT_EQ(redToBlue[0] < redToBlue[1], redToBlue[1] < redToBlue[2]) << redToBlue[0] << " " << redToBlue[1]
                                                                       << " " << redToBlue[2];
    w->m_pWhiteBalanceGroupBox->setChecked(false);
    EXPECT_EQ(Load(photo).rgb, plain.rgb);
}

TEST_F(RawDevLoading, RealRawAndJpegTurnByTheirOrientationOnlyWhileRotationIsOn)
{
    testsupport::StartEngineOnce();
    auto w = Make();
    int tried = 0;
    for (const char* name : {"raw/IMG_5952.CR2", "photos/Dune.jpg"}) {
        const QString source = TestData(name);
        if (!QFileInfo::exists(source))
            continue;
        // Counts the files that were found, so the test is skipped at the end only when neither
        // was there.
        ++tried;
        SCOPED_TRACE(name);
        const QString turned = TurnedCopy(source, Home() + "/turned." + QFileInfo(source).suffix().toLower());
        ASSERT_FALSE(turned.isEmpty());
        // The clicks below toggle the box, so the sequence is right only when it starts ticked.
        ASSERT_TRUE(w->m_pOrientationCheckBox->isChecked());
        const Loaded upright = Load(turned);
        ASSERT_GT(upright.width, 0u);
        EXPECT_LT(upright.width, upright.height) << "turned to portrait";
        w->m_pOrientationCheckBox->click();
        const Loaded asStored = Load(turned);
        EXPECT_GT(asStored.width, asStored.height) << "left as stored";
        // The stored width must equal the turned height: the same picture with its sides swapped,
        // not one that was cropped or scaled.
        EXPECT_EQ(asStored.width, upright.height);
        // Ticks the box again for the next file, which expects it on.
        w->m_pOrientationCheckBox->click();
    }
    if (tried == 0)
        GTEST_SKIP() << "no sample files (run scripts/fetch-testdata.sh)";
}

} // namespace
