/*
 * Gives a test a scratch folder that lives as long as its TempDir object, with helpers to write
 * and read raw bytes there and to find or remove temporary files. Paths come from path() or
 * file(), and the byte helpers take them as strings.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TempDir
{
public:
    TempDir()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("lp2cel-unit-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        // A test may have taken rights away from the folder, and remove_all could not empty it
        // then. The error code keeps the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The temporary files of saves in `folder` (LP2CEL-1F3A9C07.TMP, LP2CEL.TMP), none when it is
// missing.
inline std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // A missing folder sets ec, so the loop does not start.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string extension = it->path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        // The extension alone decides, in either case: "x.tmp" counts too.
        if (extension == ".TMP")
            found.push_back(it->path());
    }
    return found;
}

inline void RemoveTemporaryFilesIn(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (const std::filesystem::path& file : TemporaryFilesIn(folder))
        std::filesystem::remove_all(file, ec);
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> ReadBytes(const std::string& path)
{
    // A file that cannot be opened reads as no bytes.
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}
