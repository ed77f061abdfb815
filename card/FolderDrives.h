#pragma once
// The base of providers whose drives are folders of the host (the simulated cards, the mounted
// volumes of Linux): drive letters given in order from a first letter, and every drive path a
// path under its drive's folder.

#include "card/HostVolumes.h"
#include "host/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class FolderDrives : public HostVolumes
{
public:
    std::string RealPath(const std::string& drivePath) const override;
    void MakeDirectory(const std::string& path) override;
    // A regular file; through a link only when `links` (see the constructor) follows them.
    bool FileExists(const std::string& path) override;

    // How many drives fit from `firstLetter` to Z:.
    static std::size_t LettersFrom(char firstLetter);

protected:
    FolderDrives(char firstLetter, char separator, Links links);

    // The drives there are now; drive i has the letter firstLetter + i.
    virtual std::size_t DriveCount() const = 0;
    // Drive i's folder; empty when it has none (a card the system has not mounted).
    virtual std::string FolderOfDrive(std::size_t index) const = 0;

    // Bit n set for each drive's letter 'A' + n.
    std::uint32_t MaskOfDrives() const;
    // The drive with this letter, if there is one.
    std::optional<std::size_t> DriveAt(char letter) const;
    // The drive a drive name ("E:") or its root ("E:\") names.
    std::optional<std::size_t> DriveOfNameOrRoot(const std::string& driveOrRoot) const;

private:
    int m_first;  // letter index: 0 is A:
    char m_separator;
    Links m_links;
};
