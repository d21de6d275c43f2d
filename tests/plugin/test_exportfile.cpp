// The hand-over file: its name, its folder (emptied, private, never through a
// link), its header and the start of the main program on it.
#include "export_fixture.h"

#include "plugin/exportfile.h"
#include "plugin/pistart.h"
#include "plugin/pisystem.h"

#include <QSettings>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using ExportFile = ExportFolder;

// Checks how a picture travels from the export module to the main program as a file on disk.
// SetExportFile prepares the exchange folder and leaves the path in globals_.acPath.
// OpenExportFile, the header and sample writers and CloseExportFile then work on that path in this
// order, sharing globals_.iFile. Image and Name set the document before SetExportFile reads it.
// The ini tests cover reading the program's folder, and ProgramStart joins both halves by
// launching a recorder that notes its arguments.
TEST_F(ExportFile, NamesAreCleanedAndGetTheirModesExtension)
{
    // The folder part and the last extension go, then each remaining illegal byte becomes one
    // underscore. The two-byte letter, the comma and the blank thus turn "K\xc3\xb6ln, Dom.tif"
    // into K__ln__Dom. Depth 32 selects .pfm, depths 8 and 16 select .ppm.
    const struct {
        const char* document;
        int16_t mode, depth;
        const char* file;
    } cases[] = {
        {"Sunset at Sea.tif", plugInModeRGB48, 16, "Sunset_at_Sea.ppm"},
        {"photo.final.tif", plugInModeRGB96, 32, "photo_final.pfm"},
        {"Untitled-1", plugInModeRGBColor, 8, "Untitled-1.ppm"},
        {"(draft)+copy", plugInModeGrayScale, 8, "(draft)+copy.ppm"},
        {"/Users/x/pic.jpg", plugInModeRGB48, 16, "pic.ppm"},
        {"K\xc3\xb6ln, Dom.tif", plugInModeGray32, 32, "K__ln__Dom.pfm"},
    };
    for (const auto& c : cases) {
        Image(c.mode, c.depth, 3, 2, 1, c.document);
        std::string name;
        EXPECT_TRUE(_exp::GetExportFilename(&record_, name)) << c.document;
        EXPECT_EQ(name, c.file);
    }
    std::string name;
    // Nothing is left of ".psd" once its extension is dropped, so there is no name to build and
    // acPath has to stay empty.
    Image(plugInModeRGB48, 16, 3, 2, 1, ".psd");
    EXPECT_FALSE(_exp::GetExportFilename(&record_, name));
    EXPECT_EQ(SetExportFile(&globals_), paramErr);
    EXPECT_STREQ(globals_.acPath, "");
    // The document name is fine here; the colour mode alone has no file type and makes the call
    // fail.
    Image(plugInModeCMYKColor, 8, 4, 2, 1, "print.tif");
    EXPECT_FALSE(_exp::GetExportFilename(&record_, name));
    EXPECT_TRUE(name.empty());
}

TEST_F(ExportFile, SixteenBitHeaderAndSamplesReadBack)
{
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    EXPECT_EQ(std::string(globals_.acPath), Exchange() + "/photo.ppm");
    ASSERT_EQ(_exp::OpenExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::WriteImageHeader(&globals_), noErr);
    // Two pixels of three 16-bit samples, high byte first as PPM wants it: 0x7FFF must come back
    // as 32767 and the pair 0, 1 as 1. A swapped byte order would turn that 1 into 256.
    const unsigned char samples[12] = {0xFF, 0xFF, 0x7F, 0xFF, 0, 0, 0, 1, 0x12, 0x34, 0xAB, 0xCD};
    ASSERT_EQ(_exp::WriteToExportFile(&globals_, samples, 12), noErr);
    ASSERT_EQ(_exp::CloseExportFile(&globals_), noErr);
    EXPECT_EQ(globals_.iFile, -1);

    const std::string bytes = ReadAll(globals_.acPath);
    EXPECT_EQ(bytes, std::string("P6\n2\n1\n65535\n") + std::string(reinterpret_cast<const char*>(samples), 12));
    struct stat st {};
    // The permission bits are checked on both levels: 0700 for the folder and 0600 for the file.
    ASSERT_EQ(::stat(Exchange().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(globals_.acPath, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto b = Load(globals_.acPath);
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetImageType(b.get()), FIT_RGB16);
    const auto* px = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), 0));
    EXPECT_EQ(px[0].red, 65535);
    EXPECT_EQ(px[0].green, 32767);
    EXPECT_EQ(px[0].blue, 0);
    EXPECT_EQ(px[1].red, 1);
    EXPECT_EQ(px[1].green, 0x1234);
    EXPECT_EQ(px[1].blue, 0xABCD);
}

TEST_F(ExportFile, FloatHeaderAndTopRowFirst)
{
    Image(plugInModeRGB96, 32, 3, 3, 2, "float.tif");
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::OpenExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::WriteImageHeader(&globals_), noErr);
    float samples[18];
    // Each sample has its own value, so a swapped row or channel shows. Index 0 gives -1, index 8
    // (blue of the third pixel) gives 0.25 * 8 - 1 = 1, and index 9, the start of the second row,
    // gives 1.25.
    for (int i = 0; i < 18; ++i)
        samples[i] = 0.25f * float(i) - 1.0f;
    ASSERT_EQ(_exp::WriteToExportFile(&globals_, samples, sizeof samples), noErr);
    ASSERT_EQ(_exp::CloseExportFile(&globals_), noErr);
    const std::string bytes = ReadAll(globals_.acPath);
    // The minus sign of the PFM scale marks the samples as little-endian; 3 * 2 pixels of 12 bytes
    // make the 72 bytes after it.
    const std::string header = "PF\n3\n2\n-1.0000\n";
    ASSERT_EQ(bytes.size(), header.size() + 72);
    EXPECT_EQ(bytes.substr(0, header.size()), header);

    auto b = Load(globals_.acPath);
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetImageType(b.get()), FIT_RGBF);
    // FreeImage keeps rows bottom-up: the file's first row is its last scan line.
    const auto* top = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b.get(), 1));
    EXPECT_FLOAT_EQ(top[0].red, -1.0f);
    EXPECT_FLOAT_EQ(top[2].blue, 1.0f);
    const auto* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b.get(), 0));
    EXPECT_FLOAT_EQ(bottom[0].red, 1.25f);
}

TEST_F(ExportFile, ASecondExportRemovesTheFirstAndKeepsSubfolders)
{
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::OpenExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::CloseExportFile(&globals_), noErr);
    ASSERT_TRUE(_sys::CreateFolder(Exchange() + "/keep"));
    WriteAll(Exchange() + "/keep/inside", "k");
    Name("other.tif");
    // This only prepares the folder and the new path. The earlier photo.ppm is gone before
    // other.ppm has even been opened.
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    EXPECT_FALSE(_sys::PathExists(Exchange() + "/photo.ppm"));
    EXPECT_EQ(ReadAll(Exchange() + "/keep/inside"), "k");
    // The folder is prepared before the name is worked out.
    Name(".psd");
    WriteAll(Exchange() + "/x.ppm", "x");
    EXPECT_EQ(SetExportFile(&globals_), paramErr);
    EXPECT_FALSE(_sys::PathExists(Exchange() + "/x.ppm"));
}

TEST_F(ExportFile, ALinkedOrForeignFolderIsRefusedAndItsTargetKeepsItsFiles)
{
    const std::string target = Root() + "/elsewhere";
    ASSERT_TRUE(_sys::CreateFolder(target));
    WriteAll(target + "/precious.jpg", "p");
    // Emptying the folder through this link would delete precious.jpg, so the call has to fail
    // before it removes anything.
    ASSERT_EQ(::symlink(target.c_str(), Exchange().c_str()), 0);
    EXPECT_EQ(SetExportFile(&globals_), paramErr);
    EXPECT_EQ(ReadAll(target + "/precious.jpg"), "p");
    ASSERT_EQ(::unlink(Exchange().c_str()), 0);
    WriteAll(Exchange(), "a file in its place");
    EXPECT_EQ(SetExportFile(&globals_), paramErr);
    ASSERT_EQ(::unlink(Exchange().c_str()), 0);
    // An earlier, open folder of the user's own is made private again.
    ASSERT_EQ(::mkdir(Exchange().c_str(), 0777), 0);
    // The umask may have taken bits away from mkdir's mode; chmod makes the folder really open to
    // everyone, so the later 0700 proves a change.
    ASSERT_EQ(::chmod(Exchange().c_str(), 0777), 0);
    EXPECT_EQ(SetExportFile(&globals_), noErr);
    struct stat st {};
    ASSERT_EQ(::stat(Exchange().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(ExportFile, APathOver255CharactersIsRefused)
{
    // Root + "/" + deep + "/NoctaroImport/" + "photo.ppm" lands just over 255.
    const std::string fixed = Root() + "/" + "/NoctaroImport/photo.ppm";
    // The filler brings the whole path to 256 characters whatever the length of Root(). With a
    // Root() of 20, fixed is 45, 211 letters are added, and 20 + 1 + 211 + 24 = 256. Dropping one
    // letter of the file name then gives 255.
    const std::string deep = Root() + "/" + std::string(256 - fixed.size(), 'd');
    ASSERT_TRUE(_sys::CreateFolder(deep));
    ::setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
    EXPECT_EQ(SetExportFile(&globals_), paramErr);
    EXPECT_STREQ(globals_.acPath, "");
    Name("phot.tif"); // exactly 255
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    EXPECT_EQ(std::strlen(globals_.acPath), 255u);
}

TEST_F(ExportFile, HeaderTokensOver30CharactersAreRefused)
{
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    ASSERT_EQ(_exp::OpenExportFile(&globals_), noErr);
    // The refused token must leave no bytes behind: the file read back below holds just the 30
    // characters of the second call and its newline.
    EXPECT_EQ(_exp::WriteHeaderLine(&globals_, "%s", std::string(31, 'x').c_str()), paramErr);
    EXPECT_EQ(_exp::WriteHeaderLine(&globals_, "%s", std::string(30, 'x').c_str()), noErr);
    ASSERT_EQ(_exp::CloseExportFile(&globals_), noErr);
    EXPECT_EQ(ReadAll(globals_.acPath), std::string(30, 'x') + "\n");
    // Writing to a closed file is misuse.
    EXPECT_THROW(_exp::WriteToExportFile(&globals_, "a", 1), EError);
    globals_.pRecord = nullptr;
    EXPECT_THROW(_exp::WriteImageHeader(&globals_), EError);
}

TEST(PluginIni, StringsAsQSettingsWritesThem)
{
    // Raw is the text after the equals sign. Quotes keep blanks, commas and semicolons, a doubled
    // @ stands for one, and escapes also work without quotes. A bare comma makes a list in
    // QSettings and @Variant a non-string value, so both are refused, as is a quote left open.
    const struct {
        const char* raw;
        bool ok;
        const char* value;
    } cases[] = {
        {"/opt/noctaro/bin", true, "/opt/noctaro/bin"},
        {"\"/a b, \\\"q\\\" \xc3\xa4 $(x) \\\\ ;=\"", true, "/a b, \"q\" \xc3\xa4 $(x) \\ ;="},
        {"\"@@lead  trail \"", true, "@lead  trail "},
        {"tab\\there\\x1", true, "tab\there\x01"},
        {"a, b", false, ""},
        {"@Variant(\\0)", false, ""},
        {"\"open", false, ""},
    };
    for (const auto& c : cases) {
        std::string value;
        EXPECT_EQ(_sys::ParseIniString(c.raw, value), c.ok) << c.raw;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.raw;
        }
    }
    std::string v;
    // The same key in an earlier section must not be taken, and the carriage returns of the line
    // ends must not stick to the value.
    EXPECT_TRUE(_sys::ReadIniValue("[Other]\nApplicationPath=x\n[General]\r\nMaxImages=3\r\nApplicationPath=/p\r\n",
                                   "ApplicationPath", v));
    EXPECT_EQ(v, "/p");
    EXPECT_FALSE(_sys::ReadIniValue("[Other]\nApplicationPath=x\n", "ApplicationPath", v));
}

// The program start: a recorder named in plugin.ini, written as the program writes
// it, in a folder whose name needs every quoting rule, started on a file whose
// folder holds a blank, a quote and a command substitution.
class ProgramStart : public ExportFolder {
protected:
    void SetUp() override
    {
        ExportFolder::SetUp();
        program_ = Root() + "/Prog \xc3\xa4, \"q\"";
        ASSERT_TRUE(std::filesystem::create_directory(program_));
        std::filesystem::copy_file(NOCTARO_PLUGIN_RECORDER, program_ + "/noctaro");
        std::filesystem::permissions(program_ + "/noctaro", std::filesystem::perms::owner_all);
    }

    void WriteIni(const std::string& folder)
    {
        // QSettings writes its pending changes when it is destroyed, so plugin.ini is on disk once
        // this function returns.
        QSettings ini(QString::fromStdString(Root() + "/Noctaro standard/plugin.ini"), QSettings::IniFormat);
        ini.setValue("ApplicationPath", QString::fromStdString(folder));
        ini.setValue("MaxImages", 3);
    }

    // The arguments the recorder received; waits for its file (a state, not a time).
    std::vector<std::string> Launched()
    {
        const std::string file = program_ + "/launched";
        for (int i = 0; i < 6000 && !_sys::PathExists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> args;
        const std::string bytes = ReadAll(file);
        // The recorder ends each argument with a zero byte, which keeps blanks and quotes in them
        // intact: "a\0b\0" gives "a" from position 0 and "b" from position 2, and position 4 ends
        // the loop.
        for (std::size_t pos = 0; pos < bytes.size();) {
            const std::size_t end = bytes.find('\0', pos);
            args.push_back(bytes.substr(pos, end - pos));
            pos = end + 1;
        }
        return args;
    }

    std::string program_;
};

TEST_F(ProgramStart, TheProgramGetsExactlyItselfAndTheFile)
{
    // If the path went through a shell, the quotes would split or break it and the substitution
    // would create a file named pwned.
    const std::string temp = Root() + "/tmp 'q\" $(touch pwned)";
    ASSERT_TRUE(_sys::CreateFolder(temp));
    ::setenv("XDG_RUNTIME_DIR", temp.c_str(), 1);
    WriteIni(program_);
    std::string folder;
    ASSERT_TRUE(_sys::ReadApplicationPath(folder));
    EXPECT_EQ(folder, program_);
    ASSERT_EQ(SetExportFile(&globals_), noErr);
    EXPECT_EQ(std::string(globals_.acPath), temp + "/NoctaroImport/photo.ppm");

    EXPECT_EQ(_sys::StartApplication(globals_.acPath), noErr);
    EXPECT_EQ(Launched(), (std::vector<std::string>{program_ + "/noctaro", globals_.acPath}));
    // The touch would act in the working directory of whoever ran it, so both likely places are
    // looked at.
    EXPECT_FALSE(_sys::PathExists("pwned"));
    EXPECT_FALSE(_sys::PathExists(Root() + "/pwned"));
}

TEST_F(ProgramStart, NoProgramIsAFailure)
{
    EXPECT_EQ(_sys::StartApplication("/x.ppm"), errStartApplication); // no plugin.ini
    // Now plugin.ini exists but names a folder that was never created, which must give the same
    // error code.
    WriteIni(Root() + "/nowhere");
    EXPECT_EQ(_sys::StartApplication("/x.ppm"), errStartApplication);
    EXPECT_THROW(_sys::StartApplication(""), EError);
}

} // namespace
