#pragma once
// File-system conditions the file tests need, set up the way this platform can: one
// implementation per platform (FileAccessPosix.cpp, FileAccessWin.cpp), chosen by the build.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// Why permission bits and the read-only attribute do not stop this process, or nothing
// when they do.
std::optional<std::string> PermissionsIgnoredBecause();

// While alive, the file cannot be opened for reading: POSIX takes its permission bits away;
// Windows holds it open without sharing, as another program may.
class UnreadableFile
{
public:
    // Why this process can read the file all the same, or nothing.
    static std::optional<std::string> ImpossibleBecause();

    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Makes the folder refuse new files; nothing when done, else why this platform cannot.
std::optional<std::string> RefuseNewFilesIn(const std::string& folder);

// The permission bits of a file, where the file system has them.
std::optional<unsigned> PermissionBits(const std::string& path);

// A path that opens for writing but takes no bytes, where the platform has one.
std::optional<std::string> DeviceThatRefusesWrites();

// Puts a FIFO at `path`; nothing when done, else why this platform cannot.
std::optional<std::string> MakeFifo(const std::string& path);

// Makes a small file system of its own at `folder` (the folder must exist), with room for about
// `bytes` bytes; nothing when done, else why it cannot be made here. UnmountSmallFileSystem
// takes it away again.
std::optional<std::string> MountSmallFileSystem(const std::string& folder, std::size_t bytes);
void UnmountSmallFileSystem(const std::string& folder);

// The "major:minor" of the device a path is on, where the platform numbers devices so.
std::optional<std::string> DeviceNumberOf(const std::string& path);

// Makes `folder` one every user may add to, as a sticky /tmp or a shared tools folder is;
// nothing when done, else why this platform cannot.
std::optional<std::string> ShareFolderWithEveryone(const std::string& folder);

// A link at `link` to `target` that belongs to another user (nobody), as one planted by that
// user; nothing when done, else why this process cannot make one.
std::optional<std::string> PlantLinkAsAnotherUser(const std::string& target, const std::string& link);
