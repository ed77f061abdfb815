/*
 * Maps drive letters to host folders for the derived classes, which supply the number of drives
 * and the folder of each. A drive path is split, its letter turned into an index and the rest
 * joined to that folder; the file operations go through this same mapping and do nothing, or
 * answer false, when it gives an empty path.
 */
#include "card/FolderDrives.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
constexpr int kLetterCount = 26;
}

FolderDrives::FolderDrives(char firstLetter, char separator, Links links)
    : m_first(firstLetter - 'A'),
      m_separator(separator),
      m_links(links)
{
}

std::size_t FolderDrives::LettersFrom(char firstLetter)
{
    return static_cast<std::size_t>(kLetterCount - (firstLetter - 'A'));
}

std::uint32_t FolderDrives::MaskOfDrives() const
{
    std::uint32_t mask = 0;
    // Needs the drives to fit between the first letter and Z:, the limit LettersFrom gives: from
    // E: that is 22.
    for (std::size_t i = 0; i < DriveCount(); ++i)
        mask |= std::uint32_t{1} << (m_first + i);
    return mask;
}

std::optional<std::size_t> FolderDrives::DriveAt(char letter) const
{
    // Signed, so that a letter before the first gives a negative index: with E: first, G: is 2 and
    // C: is -2.
    const int index = letter - 'A' - m_first;
    if (index < 0 || index >= static_cast<int>(DriveCount()))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::optional<std::size_t> FolderDrives::DriveOfNameOrRoot(const std::string& driveOrRoot) const
{
    const std::optional<DrivePath> split = SplitDrivePath(driveOrRoot);
    if (!split || (split->rest != "" && split->rest != "\\"))
        return std::nullopt;
    return DriveAt(split->letter);
}

std::string FolderDrives::RealPath(const std::string& drivePath) const
{
    const std::optional<DrivePath> split = SplitDrivePath(drivePath);
    const std::optional<std::size_t> drive = split ? DriveAt(split->letter) : std::nullopt;
    if (!drive)
        return std::string();
    const std::string folder = FolderOfDrive(*drive);
    // Joining to an empty folder would turn "\BRANTEL" into "/BRANTEL", a path at the host's own
    // root.
    return folder.empty() ? std::string() : JoinUnderFolder(folder, split->rest, m_separator);
}

void FolderDrives::MakeDirectory(const std::string& path)
{
    const std::string real = RealPath(path);
    std::error_code ec;
    if (!real.empty())
        fs::create_directory(fs::u8path(real), ec);
}

bool FolderDrives::FileExists(const std::string& path)
{
    const std::string real = RealPath(path);
    if (real.empty())
        return false;
    std::error_code ec;
    // symlink_status describes the link itself, which is not a regular file, so a refused link
    // counts as absent, as does a path that fails to resolve.
    const fs::file_status status =
        m_links == Links::Refuse ? fs::symlink_status(fs::u8path(real), ec) : fs::status(fs::u8path(real), ec);
    return status.type() == fs::file_type::regular;
}
