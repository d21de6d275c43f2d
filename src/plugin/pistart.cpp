// Starting the main program on the hand-over file. The program writes its
// folder into "plugin.ini" of its per-user folder ("Noctaro standard" in the
// home folder) at every start, through QSettings' INI form; the module reads
// that value and starts "<folder>/noctaro" with one argument, the file, with no
// shell in between. The program is started detached (its own session, reaped at
// once), so the host never waits for it; an exec failure comes back through a
// close-on-exec pipe. A running program is not reused: every export starts one.
#include "plugin/pisystem.h"

#include "plugin/pihelpers.h"
#include "plugin/pistart.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace _sys {

namespace {
constexpr off_t kMaxIniBytes = 64 * 1024;

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The whole of a regular file of at most kMaxIniBytes.
bool ReadSmallFile(const std::string& path, std::string& text)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxIniBytes;
    if (ok) {
        text.assign(std::size_t(st.st_size), '\0');
        ok = st.st_size == 0 || ::read(fd, text.data(), text.size()) == ssize_t(text.size());
    }
    ::close(fd);
    return ok;
}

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

void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}
} // namespace

bool ParseIniString(const std::string& raw, std::string& value)
{
    value.clear();
    std::size_t begin = 0, end = raw.size();
    while (begin < end && _hlp::CharIsWhiteSpace(raw[begin]))
        ++begin;
    while (end > begin && (_hlp::CharIsWhiteSpace(raw[end - 1]) || raw[end - 1] == '\r'))
        --end;
    bool quoted = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\') {
            if (++i >= end)
                return false;
            const char e = raw[i];
            static const char kFrom[] = "abfnrtv\"'?\\";
            static const char kTo[] = "\a\b\f\n\r\t\v\"'?\\";
            if (const char* hit = std::strchr(kFrom, e); hit && e) {
                value += kTo[hit - kFrom];
            } else if (e == 'x') {
                unsigned cp = 0;
                int digits = 0;
                while (i + 1 < end && HexDigit(raw[i + 1]) >= 0 && digits < 4) {
                    cp = cp * 16 + unsigned(HexDigit(raw[++i]));
                    ++digits;
                }
                if (digits == 0)
                    return false;
                AppendUtf8(value, cp);
            } else if (e >= '0' && e <= '7') {
                unsigned cp = unsigned(e - '0');
                while (i + 1 < end && raw[i + 1] >= '0' && raw[i + 1] <= '7' && cp < 0x1000)
                    cp = cp * 8 + unsigned(raw[++i] - '0');
                AppendUtf8(value, cp);
            } else {
                return false;
            }
        } else if (!quoted && (c == ',' || c == ';')) {
            return false; // a list, not one path
        } else {
            value += c;
        }
    }
    if (quoted)
        return false;
    // QSettings doubles a leading "@"; any other "@" form is a typed value.
    if (!value.empty() && value[0] == '@') {
        if (value.size() < 2 || value[1] != '@')
            return false;
        value.erase(0, 1);
    }
    return true;
}

bool ReadIniValue(const std::string& text, const std::string& key, std::string& value)
{
    value.clear();
    bool general = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        pos = eol + 1;
        std::size_t first = 0;
        while (first < line.size() && _hlp::CharIsWhiteSpace(line[first]))
            ++first;
        line.erase(0, first);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == cSQUARE_BRACKET_OPEN) {
            const std::size_t close = line.find(cSQUARE_BRACKET_CLOSE);
            general = close != std::string::npos && line.substr(1, close - 1) == "General";
            continue;
        }
        const std::size_t eq = line.find(cEQUAL_SIGN);
        if (!general || eq == std::string::npos)
            continue;
        std::string name = line.substr(0, eq);
        while (!name.empty() && _hlp::CharIsWhiteSpace(name.back()))
            name.pop_back();
        if (name == key)
            return ParseIniString(line.substr(eq + 1), value);
    }
    return false;
}

bool ReadApplicationPath(std::string& folder)
{
    folder.clear();
    const std::string home = HomeFolder();
    std::string text;
    if (home.empty() || !ReadSmallFile(_hlp::CreatePath(home, "Noctaro standard/plugin.ini"), text))
        return false;
    return ReadIniValue(text, "ApplicationPath", folder) && !folder.empty();
}

int16_t StartApplication(const char* path)
{
    Guard(path != nullptr && path[0] != cTRAILING_ZERO);
    std::string folder;
    if (!ReadApplicationPath(folder))
        return errStartApplication;
    const std::string program = _hlp::CreatePath(folder, "noctaro");
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path), nullptr};

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errStartApplication;
    // Only async-signal-safe calls after fork: the host may run threads.
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return errStartApplication;
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0) {
            ::execve(argv[0], argv, environ);
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        if (child < 0) {
            const int error = errno;
            (void)!::write(report[1], &error, sizeof error);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes at the program's exec (nothing read) or carries the error.
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? noErr : errStartApplication;
}

} // namespace _sys
