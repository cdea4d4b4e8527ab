/*
 * Gives each test a scratch directory made by mkdtemp under the system temp folder and deleted
 * with its contents when the TempDir is destroyed; free helpers list, write and read files by
 * path.
 */
#pragma once
// A fresh directory per test, removed afterwards, so book files never leak between tests.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sv::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sv-test-XXXXXX").string();
        // mkdtemp overwrites the trailing XXXXXX in place, so the string's own buffer is passed.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator order is unspecified, so sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

inline void WriteFile(const std::string& path, const std::string& content) {
    // The stream is a temporary, so the file is closed when this statement ends.
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace sv::test
