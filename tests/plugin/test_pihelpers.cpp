// The export module's text, path, arithmetic and file helpers.
#include "plugin_fixture.h"

#include "plugin/pihelpers.h"
#include "plugin/pisystem.h"
#include "support/treesnapshot.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

namespace {

// Checks the small helpers the export module is built on, from pure text and number functions to
// calls on the file system. The first group needs no set-up and compares results directly. The
// PluginSystem tests work in the fixture's Root() and plant links, a FIFO or a size limit there to
// see what the _sys functions leave untouched. Across them, a failing operation returns false,
// while misuse such as an empty path throws EError.
TEST(PluginHelpers, Paths)
{
    EXPECT_EQ(_hlp::CreatePath("/tmp", "a.ppm"), "/tmp/a.ppm");
    EXPECT_EQ(_hlp::CreatePath("/tmp/", "a.ppm"), "/tmp/a.ppm");
    // An empty folder must not gain a separator: "/a.ppm" would name a file in the root directory
    // instead of a relative one.
    EXPECT_EQ(_hlp::CreatePath("", "a.ppm"), "a.ppm");
    EXPECT_EQ(_hlp::AddSeparator(""), "");
    EXPECT_EQ(_hlp::RemoveSeparator("/tmp/x/"), "/tmp/x");
    EXPECT_FALSE(_hlp::HasSeparator(""));
}

TEST(PluginHelpers, IllegalCharactersBecomeOneUnderscorePerByte)
{
    // The dot is illegal too, so an extension has to be taken off before the name is cleaned and
    // put on afterwards.
    EXPECT_EQ(_hlp::RemoveIllegalChars("a b.c"), "a_b_c");
    EXPECT_EQ(_hlp::RemoveIllegalChars("\xc3\xa4"), "__"); // a two-byte letter
    EXPECT_EQ(_hlp::RemoveIllegalChars("(draft)+copy-1_Z"), "(draft)+copy-1_Z");
    EXPECT_FALSE(_hlp::CharIsLegal('\0'));
}

TEST(PluginHelpers, CopiesAndFormatsNeverWritePastTheirSize)
{
    // A guard byte after the target shows any write past its size.
    char buffer[9];
    // The helpers are told 8 although the array has 9 bytes. Seven characters and the terminator
    // just fit; the eighth character makes the call fail and leaves an empty string instead of a
    // cut one. The x in buffer[8] must survive both.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_TRUE(_hlp::StrCopy(buffer, 8, "1234567"));
    EXPECT_STREQ(buffer, "1234567");
    EXPECT_FALSE(_hlp::StrCopy(buffer, 8, "12345678"));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(buffer[8], 'x');
    EXPECT_TRUE(_hlp::StrPrintF(buffer, 8, "%s-%i", "ab", 1234));
    EXPECT_STREQ(buffer, "ab-1234");
    EXPECT_FALSE(_hlp::StrPrintF(buffer, 8, "%s-%i", "ab", 12345));
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(buffer[8], 'x');
    EXPECT_THROW(_hlp::StrCopy(buffer, 8, nullptr), EError);
}

TEST(PluginHelpers, SampleMappings)
{
    // Values are limited to 0..1, scaled by 65535 and cut, not rounded: 0.5 gives 32767.5 and so
    // 32767. NaN compares false with everything, so a plain range check would let it through to
    // the integer conversion.
    const struct {
        float in;
        uint16_t out;
    } cases[] = {{0.5f, 32767}, {1.0f, 65535}, {-3.0f, 0}, {7.0f, 65535}, {0.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 65535}};
    for (const auto& c : cases)
        EXPECT_EQ(_hlp::MapTo16Bit(c.in), c.out) << c.in;
    EXPECT_EQ(_hlp::MapTo16Bit(uint8_t(255)), 65535);
    EXPECT_EQ(_hlp::EndianSwap(0x1234), 0x3412);
    EXPECT_TRUE(std::isnan(_hlp::MathClamp(std::nanf(""), 0, 1))); // passes through; the mapping catches it
    VRect r{};
    // Four different numbers pin the argument order: left, right, top, bottom.
    _hlp::SetRect(r, 1, 2, 3, 4);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.bottom, 4);
}

using PluginSystem = PluginFolder;

TEST_F(PluginSystem, CleanFolderRemovesFilesAndLinksButKeepsFoldersAndLinkTargets)
{
    const std::string folder = Root() + "/f";
    ASSERT_TRUE(_sys::CreateFolder(folder));
    WriteAll(folder + "/a.ppm", "a");
    WriteAll(folder + "/b.pfm", "b");
    ASSERT_TRUE(_sys::CreateFolder(folder + "/sub"));
    WriteAll(folder + "/sub/kept", "k");
    WriteAll(Root() + "/target", "t");
    ASSERT_EQ(::symlink((Root() + "/target").c_str(), (folder + "/link").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
    // The four are the two files, the link and the FIFO. The subfolder is not counted, which is
    // why the list can be empty after the clean-up although sub is still there.
    EXPECT_EQ(_hlp::GetFolderEntries(folder).size(), 4u);

    _sys::CleanFolder(folder + "/");
    EXPECT_TRUE(_hlp::GetFolderEntries(folder).empty());
    EXPECT_EQ(ReadAll(folder + "/sub/kept"), "k");
    EXPECT_EQ(ReadAll(Root() + "/target"), "t");
}

// The exchange folder's clean-up with links of every kind in it: each link goes,
// never what it points at, and the folder outside stays byte for byte.
TEST_F(PluginSystem, CleanFolderRemovesLinksThemselvesAndReportsFailures)
{
    const std::string outside = Root() + "/outside";
    ASSERT_TRUE(_sys::CreateFolder(outside));
    ASSERT_TRUE(_sys::CreateFolder(outside + "/folder"));
    WriteAll(outside + "/folder/a.ppm", "precious");
    WriteAll(outside + "/file.pfm", "also precious");
    const testsupport::TreeSnapshot before = testsupport::Snapshot(outside);
    const struct {
        const char* name;
        std::string target;
    } kinds[] = {
        {"to a folder outside", outside + "/folder"},
        {"to a file outside", outside + "/file.pfm"},
        {"to the folder above everything", Root()},
        {"leading nowhere", outside + "/none"},
    };
    const std::string folder = Exchange();
    ASSERT_TRUE(_sys::CreateFolder(folder));
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Every round uses the same link name, so symlink would fail here if the previous round
        // had left its link behind.
        ASSERT_EQ(::symlink(kind.target.c_str(), (folder + "/victim.ppm").c_str()), 0);
        EXPECT_TRUE(_sys::CleanFolder(folder));
        EXPECT_FALSE(_sys::PathExists(folder + "/victim.ppm"));
        EXPECT_EQ(testsupport::Snapshot(outside), before);
    }
    EXPECT_FALSE(_sys::CleanFolder(Root() + "/missing"));
}

TEST_F(PluginSystem, CleanFolderLeavesALinkedFolderAlone)
{
    const std::string real = Root() + "/real";
    ASSERT_TRUE(_sys::CreateFolder(real));
    WriteAll(real + "/precious", "p");
    ASSERT_EQ(::symlink(real.c_str(), (Root() + "/link").c_str()), 0);
    _sys::CleanFolder(Root() + "/link");
    EXPECT_EQ(ReadAll(real + "/precious"), "p");
    // The trailing slash makes the system resolve the link, so this shows both that the link is
    // still there and that it still leads to a folder.
    EXPECT_TRUE(_sys::PathExists(Root() + "/link/"));
    EXPECT_FALSE(_sys::IsPrivateFolder(Root() + "/link"));
    EXPECT_TRUE(_sys::IsPrivateFolder(real));
}

TEST_F(PluginSystem, TemporaryFolderFromTheEnvironmentOrAPrivateOne)
{
    std::string path;
    ASSERT_TRUE(_sys::GetTempFolder(path));
    EXPECT_EQ(path, Root());
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", (Root() + "/").c_str(), 1);
    // With the first variable unset TMPDIR is used, and its trailing slash is dropped so that
    // joined paths do not get two.
    ASSERT_TRUE(_sys::GetTempFolder(path));
    EXPECT_EQ(path, Root());
    // Neither names a folder: the private folder in /tmp, the user's and 0700.
    ::setenv("TMPDIR", (Root() + "/missing").c_str(), 1);
    ASSERT_TRUE(_sys::GetTempFolder(path));
    EXPECT_EQ(path, "/tmp/noctaro-" + std::to_string(::getuid()));
    struct stat st {};
    // lstat looks at the entry itself; stat would accept a link to some folder.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST_F(PluginSystem, FilesAreNewPrivateAndNeverFollowALink)
{
    const std::string file = Root() + "/x.ppm";
    int32_t fd = -1;
    ASSERT_TRUE(_sys::OpenFile(fd, file, true, true));
    EXPECT_TRUE(_sys::WriteFile(fd, "abc", 3));
    EXPECT_TRUE(_sys::CloseFile(fd));
    EXPECT_EQ(fd, -1);
    EXPECT_TRUE(_sys::CloseFile(fd)); // closed counts as closed
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A link planted under the name is refused; its target is untouched.
    WriteAll(Root() + "/victim", "v");
    ASSERT_EQ(::symlink((Root() + "/victim").c_str(), (Root() + "/y.ppm").c_str()), 0);
    EXPECT_FALSE(_sys::OpenFile(fd, Root() + "/y.ppm", true, true));
    EXPECT_EQ(fd, -1);
    EXPECT_EQ(ReadAll(Root() + "/victim"), "v");
    ASSERT_TRUE(_sys::OpenFile(fd, file, false, false));
    char back[3];
    EXPECT_TRUE(_sys::ReadFile(fd, back, 3));
    // All three bytes have been read, so one more cannot be delivered; a read that gets less than
    // asked for is a failure.
    EXPECT_FALSE(_sys::ReadFile(fd, back, 1));
    EXPECT_TRUE(_sys::CloseFile(fd));
    EXPECT_THROW(_sys::WriteFile(-1, "a", 1), EError);
    EXPECT_THROW(_sys::OpenFile(fd, "", true, true), EError);
}

TEST_F(PluginSystem, AShortWriteIsAFailure)
{
    // A file-size limit of 4 bytes lets one write of 8 bytes write only 4.
    const std::string file = Root() + "/short";
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 4;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // write return normally, so the short count reaches WriteFile.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int32_t fd = -1;
    ASSERT_TRUE(_sys::OpenFile(fd, file, true, true));
    // The result is kept and checked only after the limit is lifted, because the limit holds for
    // the whole process and would also hit a test log written to a file.
    const bool wrote = _sys::WriteFile(fd, "12345678", 8);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    _sys::CloseFile(fd);
    EXPECT_EQ(ReadAll(file), "1234");
}

} // namespace
