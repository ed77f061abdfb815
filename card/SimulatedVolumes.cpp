/*
 * Presents ordinary folders as removable drives. A folder list is split by SimulatedCardFolders
 * and handed to SimulatedVolumes, which supplies the folder count and paths to its base class
 * through two private overrides. The folders are fixed at construction and their index decides the
 * drive, while their presence on disk is checked afresh when a volume is queried.
 * CardFolderWatchPoints works separately on such a folder list and tells where to watch for
 * changes.
 */
#include "card/SimulatedVolumes.h"

#include "card/FolderDrives.h"
#include "host/FileSystem.h"
#include "host/Translate.h"

#include <filesystem>
#include <vector>

const char* const kSimulatedCardsVariable = "LP2CEL_SIMULATED_CARDS";

namespace
{
constexpr char kFirstLetter = 'E';

class SimulatedVolumes : public FolderDrives
{
public:
    SimulatedVolumes(std::vector<std::string> folders, PathStyle style)
        : FolderDrives(kFirstLetter, style == PathStyle::Windows ? '\\' : '/', Links::Refuse),
          m_folders(std::move(folders)),
          m_style(style)
    {
    }

    std::uint32_t DriveMask() override { return MaskOfDrives(); }

    DriveType DriveTypeOf(const std::string& drive) override
    {
        // Presence of the folder is not checked here; QueryVolume does that, so a drive can be
        // Removable and still have no volume.
        return DriveOfNameOrRoot(drive) ? DriveType::Removable : DriveType::NoRootDir;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        const std::optional<std::size_t> drive = DriveOfNameOrRoot(driveOrRoot);
        // With an error code, a failed check counts as an absent card instead of throwing.
        std::error_code ec;
        if (!drive || !std::filesystem::is_directory(std::filesystem::u8path(m_folders[*drive]), ec))
            return std::nullopt;
        return VolumeInfo{BaseName(m_folders[*drive]), "FAT32"};
    }

    // The folder itself: one removed and made again is another card.
    std::string VolumeIdentity(const std::string& root) override
    {
        if (HostFileSystem().KindOf(root, Links::Follow) != EntryKind::Folder)
            return std::string();
        return HostFileSystem().IdentityOf(root);
    }

    // A folder needs no mounting, so the same default outcome is returned whether or not the
    // folder exists.
    MountOutcome MakeReady(const std::string&) override { return {}; }

    // A folder cannot be pulled out; it stands for a card that ejects whenever it is there.
    EjectOutcome Eject(const std::string& realPath) override
    {
        std::error_code ec;
        for (const std::string& folder : m_folders)
            if (realPath.compare(0, folder.size(), folder) == 0 &&
                std::filesystem::is_directory(std::filesystem::u8path(folder), ec))
                return {true, {}};
        return {false, N_("the card is no longer there")};
    }

private:
    std::size_t DriveCount() const override { return m_folders.size(); }
    std::string FolderOfDrive(std::size_t index) const override { return m_folders[index]; }

    // Gives the last path component, used as the volume label. "/cards/red//" loses its trailing
    // slashes and gives "red"; "/" gives an empty name. A backslash separates only in Windows
    // style, since POSIX allows it inside a name.
    std::string BaseName(std::string folder) const
    {
        const auto isSeparator = [&](char c) { return c == '/' || (m_style == PathStyle::Windows && c == '\\'); };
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
    PathStyle m_style;
};
}  // namespace

std::vector<std::string> SimulatedCardFolders(const std::string& folderList, PathStyle style)
{
    const char listSeparator = style == PathStyle::Windows ? ';' : ':';
    std::vector<std::string> folders;
    std::size_t start = 0;
    // The bound includes size() and start moves to end + 1, so the last entry is taken and the
    // loop then stops. In POSIX style "/a::/b" gives "/a" at 0, an empty entry at 3 that is
    // skipped, and "/b" at 4; start becomes 7, past the size of 6. Folders beyond the available
    // letters are dropped.
    while (start <= folderList.size()) {
        std::size_t end = folderList.find(listSeparator, start);
        if (end == std::string::npos)
            end = folderList.size();
        const std::string folder = folderList.substr(start, end - start);
        if (!folder.empty() && folders.size() < FolderDrives::LettersFrom(kFirstLetter))
            folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

std::map<std::string, std::set<std::string>> CardFolderWatchPoints(const std::vector<std::string>& folders)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::set<std::string>> points;
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::path child = fs::absolute(fs::u8path(folder), ec).lexically_normal();
        if (ec)
            continue;
        // A trailing separator leaves an empty last component: "/cards/red/" becomes "/cards/red",
        // so that the name to watch is "red".
        if (!child.has_filename())
            child = child.parent_path();
        fs::path parent = child.parent_path();
        if (child == parent)
            continue;  // a whole drive or the root: nothing above it to watch
        // Climbs until the parent exists, keeping child one step below it. For "/media/a/b" with
        // only "/media" present, child becomes "/media/a" and the result is "a" under "/media".
        // The second condition stops the climb at the root, which is its own parent.
        while (!fs::is_directory(parent, ec) && parent != parent.parent_path()) {
            child = parent;
            parent = parent.parent_path();
        }
        // Folders under the same parent share one entry, and the set merges equal names.
        points[parent.u8string()].insert(child.filename().u8string());
    }
    return points;
}

std::unique_ptr<HostVolumes> MakeSimulatedVolumes(const std::string& folderList, PathStyle style)
{
    return MakeSimulatedVolumes(SimulatedCardFolders(folderList, style), style);
}

// Takes the folders as they are; the limit on their number is applied in SimulatedCardFolders, not
// here.
std::unique_ptr<HostVolumes> MakeSimulatedVolumes(std::vector<std::string> folders, PathStyle style)
{
    return std::make_unique<SimulatedVolumes>(std::move(folders), style);
}
