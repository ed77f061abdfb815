#include "host/FileSystem.h"

#include "host/SystemError.h"
#include "host/Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
FileOutcome SystemFailure(int error = errno)
{
    return FileOutcome::Failed(ErrnoReason(error));
}

std::string VolumeName(const struct stat& st)
{
    return std::to_string(static_cast<unsigned long long>(st.st_dev));
}

class PosixFile : public FileHandle
{
public:
    explicit PosixFile(int fd) : m_fd(fd) {}
    ~PosixFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    FileOutcome ReadStart(std::uint8_t* data, std::size_t size, std::size_t& got) override
    {
        got = 0;
        while (got < size) {
            const ssize_t n = ::pread(m_fd, data + got, size - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return SystemFailure();
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        return {};
    }

    FileOutcome ReadStartFromMedium(std::uint8_t* data, std::size_t size, std::size_t& got) override
    {
        // The bytes are flushed, so the cached pages are clean and can be dropped: the read
        // that follows has to fetch them from the card again.
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_DONTNEED);
        return ReadStart(data, size, got);
    }

    FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) override
    {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return SystemFailure();
            if (n == 0)
                return SystemFailure(ENOSPC);
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    FileOutcome Flush() override { return ::fsync(m_fd) == 0 ? FileOutcome{} : SystemFailure(); }

    std::string Volume() override
    {
        struct stat st
        {
        };
        return ::fstat(m_fd, &st) == 0 ? VolumeName(st) : std::string();
    }

    FileOutcome Close() override
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? FileOutcome{} : SystemFailure();
    }

private:
    int m_fd;
};

// Only a regular file will do; anything else is closed again unread and unwritten.
OpenedFile RegularOnly(int fd, bool created)
{
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        const FileOutcome failure = SystemFailure();
        ::close(fd);
        return {nullptr, failure, created};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {nullptr, FileOutcome::Failed(kNotRegularFileReason), created};
    }
    return {std::make_unique<PosixFile>(fd), {}, created};
}

// O_NOFOLLOW refuses a link with ELOOP, whose text speaks of "levels of links".
FileOutcome OpenFailure(Links links)
{
    if (errno == ELOOP && links == Links::Refuse)
        return FileOutcome::Failed(kLinkReason);
    return SystemFailure();
}

int LinkFlag(Links links)
{
    return links == Links::Refuse ? O_NOFOLLOW : 0;
}

// The lock is the folder's own advisory lock, which the system lets go with the last open
// descriptor, a crashed program's too; nothing is left on the card.
class PosixFolderLock : public FolderLock
{
public:
    explicit PosixFolderLock(int fd) : m_fd(fd) {}
    ~PosixFolderLock() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PosixFolderLock(const PosixFolderLock&) = delete;
    PosixFolderLock& operator=(const PosixFolderLock&) = delete;

private:
    int m_fd;
};

std::string FolderPart(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What may be trusted on the way to a file: a link, or the file itself, that belongs to the user
// running the program, in a folder that belongs to that user (or the system) and that no one else
// may change. A planted link in a shared folder (a sticky /tmp, a shared tools folder) fails here.
FileOutcome TrustedEntry(const std::string& path, const struct stat& entry)
{
    if (entry.st_uid != ::geteuid())
        // TRANSLATORS: %s is a path; the working copy is not saved through it.
        return FileOutcome::Failed(FillIn(Tr(N_("%s belongs to another user")), {path}));
    struct stat folder
    {
    };
    const std::string parent = FolderPart(path);
    if (::stat(parent.c_str(), &folder) != 0)
        return FileOutcome::Failed(parent + ": " + ErrnoReason(errno));
    if ((folder.st_uid != ::geteuid() && folder.st_uid != 0) || (folder.st_mode & (S_IWGRP | S_IWOTH)))
        // TRANSLATORS: %s is a path to a link or a file.
        return FileOutcome::Failed(FillIn(Tr(N_("%s is in a folder that other users may change")), {path}));
    return {};
}

class PosixFileSystem : public FileSystem
{
public:
    EntryKind KindOf(const std::string& path, Links links) override
    {
        struct stat st
        {
        };
        const int result = links == Links::Refuse ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st);
        if (result != 0)
            return (errno == ENOENT || errno == ENOTDIR) ? EntryKind::Missing : EntryKind::Unknown;
        if (S_ISREG(st.st_mode))
            return EntryKind::RegularFile;
        if (S_ISDIR(st.st_mode))
            return EntryKind::Folder;
        if (S_ISLNK(st.st_mode))
            return EntryKind::Link;
        return EntryKind::Other;
    }

    std::string VolumeOf(const std::string& path) override
    {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 ? VolumeName(st) : std::string();
    }

    std::string IdentityOf(const std::string& path) override
    {
        struct stat st
        {
        };
        if (::stat(path.c_str(), &st) != 0)
            return std::string();
        return VolumeName(st) + ":" + std::to_string(static_cast<unsigned long long>(st.st_ino));
    }

    // O_NONBLOCK: opening a FIFO must not wait for a writer; the check that follows turns
    // anything but a regular file away before a byte is read.
    OpenedFile OpenToRead(const std::string& path, Links links) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | LinkFlag(links));
        if (fd < 0)
            return {nullptr, OpenFailure(links), false};
        return RegularOnly(fd, false);
    }

    // O_EXCL with O_CREAT refuses whatever is there, a link too (even one that leads nowhere).
    OpenedFile CreateNew(const std::string& path) override
    {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, S_IRUSR | S_IWUSR);
        if (fd < 0)
            return {nullptr, SystemFailure(), false};
        return RegularOnly(fd, true);
    }

    FileOutcome Replace(const std::string& from, const std::string& to) override
    {
        return ::rename(from.c_str(), to.c_str()) == 0 ? FileOutcome{} : SystemFailure();
    }

    // With the effective ids, as an open for writing would be judged.
    FileOutcome MayChange(const std::string& path) override
    {
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? FileOutcome{} : SystemFailure();
    }

    // One link at a time, each judged before it is followed.
    FileOutcome ResolveLinks(const std::string& path, std::string& resolved) override
    {
        std::string current = path;
        for (int hops = 0; hops < 40; ++hops) {
            struct stat st
            {
            };
            if (::lstat(current.c_str(), &st) != 0)
                return SystemFailure();
            if (const FileOutcome trusted = TrustedEntry(current, st); !trusted)
                return trusted;
            if (!S_ISLNK(st.st_mode)) {
                char* real = ::realpath(current.c_str(), nullptr);
                if (!real)
                    return SystemFailure();
                resolved = real;
                std::free(real);
                return {};
            }
            std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
            if (length < 0)
                return SystemFailure();
            target.resize(static_cast<std::size_t>(length));
            current = (target.empty() || target[0] == '/') ? target : FolderPart(current) + "/" + target;
        }
        return SystemFailure(ELOOP);
    }

    LockedFolder LockFolder(const std::string& folder) override
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return {nullptr, SystemFailure(), false};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return {std::make_unique<PosixFolderLock>(fd), {}, false};
        const int error = errno;
        // A file system without locks (some network ones) cannot keep two saves apart; the save
        // goes on as it did before there were locks.
        if (error == ENOLCK || error == EOPNOTSUPP || error == EINVAL)
            return {std::make_unique<PosixFolderLock>(fd), {}, false};
        ::close(fd);
        if (error == EWOULDBLOCK)
            return {nullptr, FileOutcome::Failed(kSaveBusyReason), true};
        return {nullptr, SystemFailure(error), false};
    }

    std::vector<std::string> EntriesOf(const std::string& folder) override
    {
        std::vector<std::string> names;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            return names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        return names;
    }

    FileOutcome MakeFolder(const std::string& path) override
    {
        return ::mkdir(path.c_str(), 0777) == 0 ? FileOutcome{} : SystemFailure();
    }

    FileOutcome FlushFolder(const std::string& path) override
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return SystemFailure();
        // Some file systems cannot sync a folder (EINVAL); their entries go with the files.
        const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
        const FileOutcome outcome = ok ? FileOutcome{} : SystemFailure();
        ::close(fd);
        return outcome;
    }

    FileOutcome Remove(const std::string& path) override
    {
        return ::unlink(path.c_str()) == 0 ? FileOutcome{} : SystemFailure();
    }
};
}  // namespace

FileSystem& HostFileSystem()
{
    static PosixFileSystem host;
    return host;
}
