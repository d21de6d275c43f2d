// A private scratch folder for the export module's tests, made the user's
// temporary folder ($XDG_RUNTIME_DIR) and home for the test's duration, so the
// module's exchange folder and plugin.ini lie inside it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// SetUp saves the environment before it redirects it, and TearDown puts it back and deletes the
// folder. A derived fixture has to call this SetUp before its own work, as the paths depend on
// root_.
class PluginFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/noctaro-plugin-test-XXXXXX";
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // root_ can be taken only afterwards.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        Remember("XDG_RUNTIME_DIR");
        Remember("TMPDIR");
        Remember("HOME");
        ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
        ::setenv("HOME", root_.c_str(), 1);
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            // A variable that was unset is removed again rather than set to an empty string, which
            // a program can tell apart.
            if (value.first)
                ::setenv(name.c_str(), value.second.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code ignored;
        // The error code overload keeps a failed clean-up from throwing.
        std::filesystem::remove_all(root_, ignored);
    }

    std::string Root() const { return root_; }
    std::string Exchange() const { return root_ + "/NoctaroImport"; }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    void Remember(const char* name)
    {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, std::make_pair(v != nullptr, v ? std::string(v) : std::string()));
    }

    std::string root_;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_;
};
