// The kernel speed test: kernel.ini's load counter and flags, the ratio rule, and
// one real measurement on PoCL's CPU device.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "opencl_fixture.h"

using namespace opencltest;

namespace {

// Every speed flag in kernel.ini's order, with its key.
struct FlagRef {
    const char* key;
    int* value;
};
// The order matters: the tests treat indices 0 to 7 as flags that are read back from the file and
// 8 to 13, the HDR ones, as written only. A new flag that is read back belongs before the HDR
// block, and the bounds in the loops have to move with it.
const FlagRef kAllFlags[] = {
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig},
};

// Points the manager at a temporary folder, so that the user's own kernel.ini is not touched. The
// flags and the counter are globals, so they are zeroed before and after each test.
class KernelIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        OpenCLManager::SetUserFolder(dir.path());
        for (const FlagRef& f : kAllFlags)
            *f.value = 0;
        forceCPU_MP_loaded = 0;
    }
    void TearDown() override
    {
        OpenCLManager::SetUserFolder(QString());
        for (const FlagRef& f : kAllFlags)
            *f.value = 0;
        forceCPU_MP_loaded = 0;
    }
    // Writes a file with the given counter and each flag at 1, so that a loaded flag differs from
    // the zero left by SetUp. The sync puts it on disk before the manager opens it.
    void Store(unsigned loaded)
    {
        QSettings ini(OpenCLManager::KernelIniPath(), QSettings::IniFormat);
        ini.setValue("forceCPU_MP_loaded", loaded);
        for (const FlagRef& f : kAllFlags)
            ini.setValue(f.key, 1);
        ini.sync();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(KernelIni, MissingFileAnswersFalse)
{
    EXPECT_FALSE(QFile::exists(OpenCLManager::KernelIniPath()));
    EXPECT_FALSE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_calcPixelDeNoiseMedian, 0);
}

TEST_F(KernelIni, EighteenLoadsTheFlagsAndStoresNineteen)
{
    // 18 is the last counter that still loads: the flags are taken over and 19 is stored, both in
    // the global and in the file.
    Store(18);
    EXPECT_TRUE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 19);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*kAllFlags[i].value, 1) << kAllFlags[i].key;
    // The HDR keys are written, never read back.
    for (int i = 8; i < 14; ++i)
        EXPECT_EQ(*kAllFlags[i].value, 0) << kAllFlags[i].key;
    QSettings ini(OpenCLManager::KernelIniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("forceCPU_MP_loaded").toInt(), 19);
}

TEST_F(KernelIni, NineteenResetsTheCounterAndLoadsNothing)
{
    Store(19);
    // A value other than 0 shows that the counter is really reset and not just left alone.
    forceCPU_MP_loaded = 7;
    EXPECT_FALSE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 0);
    for (const FlagRef& f : kAllFlags)
        EXPECT_EQ(*f.value, 0) << f.key;
}

// Adding 1 to this counter in 32 bits would give 0, which would look like a fresh file and load
// the flags. It has to be treated as past the limit instead.
TEST_F(KernelIni, LargestCounterDoesNotWrapRound)
{
    Store(4294967295u);
    EXPECT_FALSE(OpenCLManager::getInstance()->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_loaded, 0);
    EXPECT_EQ(forceCPU_MP_calcPixelReExposePicture, 0);
}

TEST_F(KernelIni, CounterAndAllFourteenFlagsAreWritten)
{
    // Alternating 0 and 1 exposes a flag stored under its neighbour's key.
    for (size_t i = 0; i < std::size(kAllFlags); ++i)
        *kAllFlags[i].value = int(i % 2);
    forceCPU_MP_loaded = 3;
    OpenCLManager::getInstance()->kernelSpeedToSettings();
    QFile f(OpenCLManager::KernelIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("forceCPU_MP_loaded=3\n"));
    for (size_t i = 0; i < std::size(kAllFlags); ++i)
        EXPECT_TRUE(text.contains(QString("%1=%2\n").arg(kAllFlags[i].key).arg(i % 2))) << kAllFlags[i].key;
    // Fourteen flags plus the counter; a higher number would mean a stray or doubled key.
    EXPECT_EQ(text.count("forceCPU_MP_"), 15);
}

// The CPU wins when its time plus the copy time is clearly below the device time. 9 + 1 equals 10,
// so the device is kept, while 10.3 hands the kernel to the CPU. Times that are all zero keep the
// device.
TEST(KernelSpeedRule, RatioOfCpuAndCopyToDevice)
{
    struct {
        double cpu, device, copy;
        bool cpuWins;
    } cases[] = {{9.0, 10.0, 1.0, false}, {9.0, 10.3, 1.0, true}, {0.0, 0.0, 0.0, false}, {5.0, 1.0, 0.0, false},
                 {1.0, 5.0, 0.0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(OpenCLManager::PrefersCPU(c.cpu, c.device, c.copy), c.cpuWins)
            << c.cpu << " " << c.device << " " << c.copy;
}

TEST(KernelSpeedRule, PixelPerKernelPackIs8192)
{
    testsupport::StartEngineOnce();
    const int kept = MP_UI_GetPixelPerKernelPack();
    // Starting from 1 proves that the 8192 was set by the call. The old value is restored since it
    // is engine-wide.
    MP_UI_SetPixelPerKernelPack(1);
    OpenCLManager::getInstance()->calcPixelPerKernelPack();
    EXPECT_EQ(MP_UI_GetPixelPerKernelPack(), 8192);
    MP_UI_SetPixelPerKernelPack(kept);
}

class KernelSpeedOnDevice : public DeviceFixture {};

TEST_F(KernelSpeedOnDevice, MeasurementLeavesForcedModeZeroAndOutputOn)
{
    int* const flags[] = {&forceCPU_MP_calcPixelReExposePicture, &forceCPU_MP_calcPixelSyntheticExposePicture,
                          &forceCPU_MP_calcPixelColorIntensity,  &forceCPU_MP_calcPixelDeNoiseMedian,
                          &forceCPU_MP_calcPixelSharpen,         &forceCPU_MP_calcPixelColorSpaceConversion,
                          &forceCPU_MP_calcPixelDeNoiseLumHD,    &forceCPU_MP_calcPixelHDLumSharpen};
    // 7 is neither of the two valid answers, so a flag that the measurement never wrote is caught
    // below. The forced mode likewise starts at 1 to make its reset to 0 visible.
    for (int* f : flags)
        *f = 7;
    MP_UI_SetCalcForceMode(1);
    mgr->compareKernelSpeeds();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(forceCPU_MP_calcPixelDeNoiseLumHD, forceCPU_MP_calcPixelHDLumSharpen);
    // Each flag is zeroed after its check, so the measured preferences do not steer later tests.
    for (int* f : flags) {
        EXPECT_TRUE(*f == 0 || *f == 1);
        *f = 0;
    }
    EXPECT_FALSE(mgr->HasDeviceImage());
}
