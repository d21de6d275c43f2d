// A folder tree as it stands, for tests that must prove a folder outside the one
// an operation was given is untouched: every entry below it (links not followed)
// with its kind, permission bits and bytes or link target. Two snapshots compare
// equal only when the tree is byte for byte the same.
#pragma once

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <dirent.h>

namespace testsupport {

using TreeSnapshot = std::map<std::string, std::string>;

inline TreeSnapshot Snapshot(const std::string& root)
{
    TreeSnapshot out;
    std::vector<std::string> pending{""};
    while (!pending.empty()) {
        const std::string relative = pending.back();
        pending.pop_back();
        const std::string path = root + relative;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            out[relative] = "missing";
            continue;
        }
        std::ostringstream entry;
        entry << std::oct << (st.st_mode & 07777) << ' ';
        if (S_ISLNK(st.st_mode)) {
            std::vector<char> target(4096);
            const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
            entry << "link " << std::string(target.data(), n > 0 ? size_t(n) : 0);
        } else if (S_ISREG(st.st_mode)) {
            std::ifstream in(path, std::ios::binary);
            entry << "file " << std::string(std::istreambuf_iterator<char>(in), {});
        } else if (S_ISDIR(st.st_mode)) {
            entry << "folder";
            if (DIR* dir = ::opendir(path.c_str())) {
                while (const dirent* e = ::readdir(dir)) {
                    const std::string name = e->d_name;
                    if (name != "." && name != "..")
                        pending.push_back(relative + "/" + name);
                }
                ::closedir(dir);
            }
        } else {
            entry << "other";
        }
        out[relative] = entry.str();
    }
    return out;
}

} // namespace testsupport
