// Stands in for the main program in the export module's launch tests: writes
// its arguments, each ended by a zero byte, to "launched" beside itself (by
// renaming a finished file, so a reader never sees half of it) and exits.
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    const std::string part = folder + "launched.part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        return 1;
    for (int i = 0; i < argc; ++i)
        std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, f);
    if (std::fclose(f) != 0)
        return 1;
    return std::rename(part.c_str(), (folder + "launched").c_str()) == 0 ? 0 : 1;
}
