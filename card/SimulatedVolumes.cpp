#include "card/SimulatedVolumes.h"

#include "config/FileSystem.h"

#include <filesystem>
#include <vector>

const char* const kSimulatedCardsVariable = "LP2CEL_SIMULATED_CARDS";

namespace
{
constexpr int kFirstLetter = 'E' - 'A';
constexpr int kLetterCount = 26;

class SimulatedVolumes : public HostVolumes
{
public:
    SimulatedVolumes(const std::string& folderList, PathStyle style)
        : m_folders(SimulatedCardFolders(folderList, style)),
          m_separator(style == PathStyle::Windows ? '\\' : '/'),
          m_style(style)
    {
    }

    std::uint32_t DriveMask() override
    {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < m_folders.size(); ++i)
            mask |= std::uint32_t{1} << (kFirstLetter + i);
        return mask;
    }

    DriveType DriveTypeOf(const std::string& drive) override
    {
        return FolderOf(drive) ? DriveType::Removable : DriveType::NoRootDir;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        const std::string* folder = FolderOf(driveOrRoot);
        std::error_code ec;
        if (!folder || !std::filesystem::is_directory(std::filesystem::u8path(*folder), ec))
            return std::nullopt;
        return VolumeInfo{BaseName(*folder), "FAT32"};
    }

    void MakeDirectory(const std::string& path) override
    {
        const std::string real = RealPath(path);
        std::error_code ec;
        if (!real.empty())
            std::filesystem::create_directory(std::filesystem::u8path(real), ec);
    }

    // A link or anything but a regular file does not count: saving would refuse it.
    bool FileExists(const std::string& path) override
    {
        const std::string real = RealPath(path);
        std::error_code ec;
        return !real.empty() &&
               std::filesystem::symlink_status(std::filesystem::u8path(real), ec).type() ==
                   std::filesystem::file_type::regular;
    }

    // The folder itself: one removed and made again is another card.
    std::string VolumeIdentity(const std::string& root) override
    {
        if (HostFileSystem().KindOf(root, Links::Follow) != EntryKind::Folder)
            return std::string();
        return HostFileSystem().IdentityOf(root);
    }

    std::string RealPath(const std::string& drivePath) const override
    {
        const std::optional<DrivePath> split = SplitDrivePath(drivePath);
        const std::string* folder = split ? FolderAt(split->letter) : nullptr;
        return folder ? JoinUnderFolder(*folder, split->rest, m_separator) : std::string();
    }

private:
    const std::string* FolderAt(char letter) const
    {
        const int index = letter - 'A' - kFirstLetter;
        return index >= 0 && index < static_cast<int>(m_folders.size()) ? &m_folders[index] : nullptr;
    }

    // The folder of a drive name or of its root.
    const std::string* FolderOf(const std::string& driveOrRoot) const
    {
        const std::optional<DrivePath> split = SplitDrivePath(driveOrRoot);
        if (!split || (split->rest != "" && split->rest != "\\"))
            return nullptr;
        return FolderAt(split->letter);
    }

    std::string BaseName(std::string folder) const
    {
        const auto isSeparator = [&](char c) {
            return c == '/' || (m_style == PathStyle::Windows && c == '\\');
        };
        while (!folder.empty() && isSeparator(folder.back()))
            folder.pop_back();
        std::size_t start = folder.size();
        while (start > 0 && !isSeparator(folder[start - 1]))
            --start;
        std::string name = folder.substr(start);
        if (m_style == PathStyle::Windows && name.size() == 2 && name[1] == ':')
            name.clear();  // a whole drive has no folder name
        return name;
    }

    std::vector<std::string> m_folders;  // [0] is E:
    char m_separator;
    PathStyle m_style;
};
}  // namespace

std::vector<std::string> SimulatedCardFolders(const std::string& folderList, PathStyle style)
{
    const char listSeparator = style == PathStyle::Windows ? ';' : ':';
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= folderList.size()) {
        std::size_t end = folderList.find(listSeparator, start);
        if (end == std::string::npos)
            end = folderList.size();
        const std::string folder = folderList.substr(start, end - start);
        if (!folder.empty() && kFirstLetter + folders.size() < kLetterCount)
            folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

std::map<std::string, std::set<std::string>> CardFolderWatchPoints(
    const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::set<std::string>> points;
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::path child = fs::absolute(fs::u8path(folder), ec).lexically_normal();
        if (ec)
            continue;
        if (!child.has_filename())
            child = child.parent_path();
        fs::path parent = child.parent_path();
        if (child == parent)
            continue;  // a whole drive or the root: nothing above it to watch
        while (!fs::is_directory(parent, ec) && parent != parent.parent_path()) {
            child = parent;
            parent = parent.parent_path();
        }
        points[parent.u8string()].insert(child.filename().u8string());
    }
    return points;
}

std::unique_ptr<HostVolumes> MakeSimulatedVolumes(const std::string& folderList, PathStyle style)
{
    return std::make_unique<SimulatedVolumes>(folderList, style);
}
