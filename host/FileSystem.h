#pragma once
// The file operations the record's load and save are built from: one implementation per
// platform, behind an interface so that tests can put faults in (a full card, a card that does
// not keep what it was given).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// How one operation went; on failure `reason` says why, in the user's language for the common
// causes (host/SystemError.h), else in the system's own words.
struct FileOutcome
{
    bool ok = true;
    std::string reason;

    explicit operator bool() const { return ok; }
    static FileOutcome Failed(std::string why) { return {false, std::move(why)}; }
};

// Reasons of the program's own, where the system has none.
extern const char* const kNotRegularFileReason;  // a FIFO, a device, a folder
extern const char* const kLinkReason;            // a link where only a plain file will do
extern const char* const kSaveBusyReason;        // another save holds the folder's lock

// What is at a path.
enum class EntryKind
{
    Missing,
    RegularFile,
    Folder,
    Link,    // only when links are not followed
    Other,   // a FIFO, a device, a socket
    Unknown  // cannot be told (no permission to look)
};

enum class Links
{
    Follow,
    Refuse  // the last part of the path must not be a link
};

// A regular file, open for reading or for reading and writing.
class FileHandle
{
public:
    virtual ~FileHandle() = default;

    // Reads up to `size` bytes from the start; `got` tells how many arrived.
    virtual FileOutcome ReadStart(std::uint8_t* data, std::size_t size, std::size_t& got) = 0;
    // The same, from the medium itself rather than the system's cache of it.
    virtual FileOutcome ReadStartFromMedium(std::uint8_t* data, std::size_t size, std::size_t& got) = 0;
    // Writes all `size` bytes at the start, or fails.
    virtual FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) = 0;
    // Returns once the written bytes are on the medium.
    virtual FileOutcome Flush() = 0;
    // Names the volume the file is on; equal names, same volume.
    virtual std::string Volume() = 0;
    virtual FileOutcome Close() = 0;
};

// Held for the whole of one save in a folder, so that two saves never meet there; let go when
// destroyed, and by the system when the program ends however it ends.
class FolderLock
{
public:
    virtual ~FolderLock() = default;
};

struct LockedFolder
{
    std::unique_ptr<FolderLock> lock;  // null when not taken
    FileOutcome outcome;
    bool busy = false;  // another save, in this program or another, holds it
};

struct OpenedFile
{
    std::unique_ptr<FileHandle> file;  // null when the open failed
    FileOutcome outcome;
    bool created = false;  // made by this open
};

// Paths are UTF-8.
class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual EntryKind KindOf(const std::string& path, Links links) = 0;
    // Names the volume a folder is on, and the folder itself on it; empty when there is none.
    virtual std::string VolumeOf(const std::string& path) = 0;
    virtual std::string IdentityOf(const std::string& path) = 0;

    // Opening never waits (on a FIFO, say) and gives only regular files.
    virtual OpenedFile OpenToRead(const std::string& path, Links links) = 0;
    // Makes a new regular file, readable by its owner alone from the start; never over anything
    // that is there already, a link included.
    virtual OpenedFile CreateNew(const std::string& path) = 0;
    // Puts the file at `from` in the place of the one at `to` in one step, so that whoever looks
    // finds the old file or the new one, whole; `to` itself is replaced, never what it may link
    // to. Both in one folder.
    virtual FileOutcome Replace(const std::string& from, const std::string& to) = 0;
    // Whether this program may change the file at `path`: its permissions, or its read-only
    // attribute, allow it. A replace needs only the folder's leave, but a file its owner made
    // read-only is to stay as it is.
    virtual FileOutcome MayChange(const std::string& path) = 0;
    // The path that `path` leads to, through every link on the way; only through links that
    // belong to the user running the program and sit in folders no one else may change (one
    // planted by another user is refused, with the reason), to a file of that user's.
    virtual FileOutcome ResolveLinks(const std::string& path, std::string& resolved) = 0;

    // Takes the folder's save lock without waiting; `busy` when another save holds it.
    virtual LockedFolder LockFolder(const std::string& folder) = 0;
    // How long a save waits for another one's lock before it gives up.
    virtual std::chrono::milliseconds LockWait() { return std::chrono::seconds(5); }
    // The names of a folder's entries ("." and ".." left out); none when it cannot be read.
    virtual std::vector<std::string> EntriesOf(const std::string& folder) = 0;

    virtual FileOutcome MakeFolder(const std::string& path) = 0;
    // Makes the folder's entries (files and folders just made in it) last.
    virtual FileOutcome FlushFolder(const std::string& path) = 0;
    virtual FileOutcome Remove(const std::string& path) = 0;
};

// Writes `bytes` as the file at `path`, whole or not at all (a new file beside it, flushed, then
// put in its place in one step), readable by its owner alone, as a file that may hold the PIN
// and passwords must be. Through the active file system.
FileOutcome WriteWholeFile(const std::string& path, const std::string& bytes);

// The host's own file system.
FileSystem& HostFileSystem();

// The file system the record's operations use: the host's unless one is put in its place.
FileSystem& ActiveFileSystem();
// Puts `replacement` in place (nullptr: the host's again); gives the one it replaces.
FileSystem* UseFileSystem(FileSystem* replacement);
