// The entry of a fuzz target built without libFuzzer: every file named on the
// command line, and every file inside a folder named there, is run once through
// LLVMFuzzerTestOneInput. CTest uses it to replay the seeds and the regression
// inputs with any compiler, so a finding stays fixed in every build.
//
// A file whose name ends in ".hex" holds a binary input as text: hexadecimal
// digits, white space ignored, "#" to the end of a line a comment. So a small
// binary finding is kept in the repository as readable text.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes of a ".hex" text; false on a character that is no digit, or an odd count.
bool FromHex(const std::vector<char>& text, std::vector<char>& bytes)
{
    bytes.clear();
    int high = -1;
    bool comment = false;
    for (char c : text) {
        if (comment || c == '#') {
            comment = c != '\n';
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        if (high < 0) {
            high = d;
        } else {
            bytes.push_back(char(high * 16 + d));
            high = -1;
        }
    }
    return high < 0;
}

bool RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (path.extension() == ".hex") {
        std::vector<char> decoded;
        if (!FromHex(bytes, decoded)) {
            std::fprintf(stderr, "%s: not hexadecimal text\n", path.c_str());
            return false;
        }
        bytes.swap(decoded);
    }
    std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) == 0)
            continue; // options of the target itself (see LLVMFuzzerInitialize)
        const std::filesystem::path path(arg);
        if (std::filesystem::is_directory(path)) {
            // Sorted, so a replay runs in the same order everywhere; README files describe a folder.
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file() && entry.path().filename() != "README.md")
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) {
                ok = RunFile(file) && ok;
                ++inputs;
            }
        } else if (std::filesystem::exists(path)) {
            ok = RunFile(path) && ok;
            ++inputs;
        } else {
            // A folder that does not exist yet (no regression input so far) is no failure.
            std::printf("%s: nothing to run\n", path.c_str());
        }
    }
    std::printf("%d inputs ran\n", inputs);
    return ok ? 0 : 1;
}
