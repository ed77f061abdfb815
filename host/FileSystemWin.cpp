#include "host/FileSystem.h"
#include "host/FolderTrustWin.h"
#include "host/HostWin.h"
#include "host/Translate.h"

#include <aclapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
FileOutcome SystemFailure(DWORD error = GetLastError())
{
    return FileOutcome::Failed(SystemErrorText(error));
}

std::string Hex(unsigned long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%llX", value);
    return text;
}

DWORD LinkFlag(Links links)
{
    return links == Links::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
}

// Whether the file or link at `path` belongs to the user running the program, or to the owner the
// system gives that user's new files (the Administrators group, elevated).
bool OwnedByThisUser(const std::wstring& path, bool theLinkItself)
{
    const HANDLE h = CreateFileW(
        path.c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | (theLinkItself ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const bool known = GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                                       &descriptor) == ERROR_SUCCESS;
    CloseHandle(h);
    bool mine = false;
    HANDLE token = nullptr;
    if (known && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
            DWORD size = 0;
            GetTokenInformation(token, kind, nullptr, 0, &size);
            std::vector<BYTE> buffer(size);
            if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size))
                continue;
            const PSID sid = kind == TokenUser ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                                               : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
            mine = mine || EqualSid(sid, owner);
        }
        CloseHandle(token);
    }
    if (descriptor)
        LocalFree(descriptor);
    return mine;
}

std::string FolderPart(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return ".";
    // A drive's root keeps its separator ("C:\\").
    return path.substr(0, separator == 2 && path[1] == ':' ? 3 : separator);
}

// What may be trusted on the way to a file: a link, or the file itself, that belongs to the user
// running the program, in a folder no one else may change. A planted link in a shared folder
// fails here.
FileOutcome TrustedEntry(const std::string& path, bool theLinkItself)
{
    if (!OwnedByThisUser(Widen(path), theLinkItself))
        // TRANSLATORS: %s is a path; the working copy is not saved through it.
        return FileOutcome::Failed(FillIn(Tr(N_("%s belongs to another user")), {path}));
    std::string why;
    const std::optional<bool> others = OthersMayChangeFolder(FolderPart(path), why);
    if (!others)
        return FileOutcome::Failed(FolderPart(path) + ": " + why);
    if (*others)
        // TRANSLATORS: %s is a path to a link or a file.
        return FileOutcome::Failed(FillIn(Tr(N_("%s is in a folder that other users may change")), {path}));
    return {};
}

// The lock is a file no other handle may share, which the system deletes when the last handle
// goes, a crashed program's too.
class WinFolderLock : public FolderLock
{
public:
    explicit WinFolderLock(HANDLE handle) : m_handle(handle) {}
    ~WinFolderLock() override { CloseHandle(m_handle); }
    WinFolderLock(const WinFolderLock&) = delete;
    WinFolderLock& operator=(const WinFolderLock&) = delete;

private:
    HANDLE m_handle;
};

// Sector-aligned reads need an aligned buffer whose size is a whole number of sectors; a page
// is aligned enough, and 4096 bytes is a multiple of every sector size in use.
constexpr std::size_t kUnbufferedUnit = 4096;

class WinFile : public FileHandle
{
public:
    WinFile(HANDLE handle, std::wstring path) : m_handle(handle), m_path(std::move(path)) {}
    ~WinFile() override
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }

    FileOutcome ReadStart(std::uint8_t* data, std::size_t size, std::size_t& got) override
    {
        got = 0;
        LARGE_INTEGER start{};
        if (!SetFilePointerEx(m_handle, start, nullptr, FILE_BEGIN))
            return SystemFailure();
        while (got < size) {
            DWORD n = 0;
            if (!ReadFile(m_handle, data + got, static_cast<DWORD>(size - got), &n, nullptr))
                return SystemFailure();
            if (n == 0)
                break;
            got += n;
        }
        return {};
    }

    // A second handle that bypasses the system's cache: reads of whole sectors into an
    // aligned buffer.
    FileOutcome ReadStartFromMedium(std::uint8_t* data, std::size_t size, std::size_t& got) override
    {
        QuietDriveErrors quiet;
        got = 0;
        const HANDLE direct =
            CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_NO_BUFFERING | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (direct == INVALID_HANDLE_VALUE)
            return SystemFailure();
        const std::size_t length = (size + kUnbufferedUnit - 1) / kUnbufferedUnit * kUnbufferedUnit;
        auto* buffer =
            static_cast<std::uint8_t*>(VirtualAlloc(nullptr, length, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        FileOutcome outcome;
        DWORD n = 0;
        if (!buffer)
            outcome = SystemFailure();
        else if (!ReadFile(direct, buffer, static_cast<DWORD>(length), &n, nullptr))
            outcome = SystemFailure();
        else {
            got = n < size ? n : size;
            std::copy(buffer, buffer + got, data);
        }
        if (buffer)
            VirtualFree(buffer, 0, MEM_RELEASE);
        CloseHandle(direct);
        return outcome;
    }

    FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) override
    {
        LARGE_INTEGER start{};
        if (!SetFilePointerEx(m_handle, start, nullptr, FILE_BEGIN))
            return SystemFailure();
        DWORD written = 0;
        if (!WriteFile(m_handle, data, static_cast<DWORD>(size), &written, nullptr))
            return SystemFailure();
        return written == size ? FileOutcome{} : SystemFailure(ERROR_DISK_FULL);
    }

    FileOutcome Flush() override { return FlushFileBuffers(m_handle) ? FileOutcome{} : SystemFailure(); }

    std::string Volume() override
    {
        BY_HANDLE_FILE_INFORMATION info{};
        return GetFileInformationByHandle(m_handle, &info) ? Hex(info.dwVolumeSerialNumber) : std::string();
    }

    FileOutcome Close() override
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) ? FileOutcome{} : SystemFailure();
    }

private:
    HANDLE m_handle;
    std::wstring m_path;
};

// Only a regular file on a disk will do: not a folder, a device, a pipe or (when refused) a link.
OpenedFile RegularOnly(HANDLE handle, std::wstring path, Links links, bool created)
{
    BY_HANDLE_FILE_INFORMATION info{};
    FileOutcome refusal;
    if (GetFileType(handle) != FILE_TYPE_DISK)
        refusal = FileOutcome::Failed(kNotRegularFileReason);
    else if (!GetFileInformationByHandle(handle, &info))
        refusal = SystemFailure();
    else if (links == Links::Refuse && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        refusal = FileOutcome::Failed(kLinkReason);
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        refusal = FileOutcome::Failed(kNotRegularFileReason);
    if (!refusal) {
        CloseHandle(handle);
        return {nullptr, refusal, created};
    }
    return {std::make_unique<WinFile>(handle, std::move(path)), {}, created};
}

// The system gives final paths as \\?\C:\... or \\?\UNC\server\...; the rest of the program
// speaks of C:\... and \\server\....
std::wstring WithoutLongPathPrefix(const std::wstring& path)
{
    const std::wstring unc = L"\\\\?\\UNC\\";
    const std::wstring local = L"\\\\?\\";
    if (path.compare(0, unc.size(), unc) == 0)
        return L"\\\\" + path.substr(unc.size());
    if (path.compare(0, local.size(), local) == 0)
        return path.substr(local.size());
    return path;
}

// Opens a folder or file only to look at it.
HANDLE OpenToLook(const std::wstring& path, Links links)
{
    return CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | LinkFlag(links), nullptr);
}

class WinFileSystem : public FileSystem
{
public:
    EntryKind KindOf(const std::string& path, Links links) override
    {
        QuietDriveErrors quiet;
        const std::wstring wide = Widen(path);
        DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) ? EntryKind::Missing
                                                                                    : EntryKind::Unknown;
        }
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            if (links == Links::Refuse)
                return EntryKind::Link;
            // What the link leads to.
            const HANDLE target = OpenToLook(wide, Links::Follow);
            if (target == INVALID_HANDLE_VALUE)
                return EntryKind::Missing;
            BY_HANDLE_FILE_INFORMATION info{};
            const bool known = GetFileInformationByHandle(target, &info);
            CloseHandle(target);
            if (!known)
                return EntryKind::Unknown;
            attributes = info.dwFileAttributes;
        }
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::RegularFile;
    }

    std::string VolumeOf(const std::string& path) override
    {
        BY_HANDLE_FILE_INFORMATION info{};
        return Look(path, info) ? Hex(info.dwVolumeSerialNumber) : std::string();
    }

    std::string IdentityOf(const std::string& path) override
    {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!Look(path, info))
            return std::string();
        const unsigned long long index =
            (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        return Hex(info.dwVolumeSerialNumber) + ":" + Hex(index);
    }

    OpenedFile OpenToRead(const std::string& path, Links links) override
    {
        QuietDriveErrors quiet;
        const std::wstring wide = Widen(path);
        const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | LinkFlag(links), nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return {nullptr, SystemFailure(), false};
        return RegularOnly(h, wide, links, false);
    }

    // CREATE_NEW refuses whatever is there, a link too. Who may read the new file is the
    // folder's access list, which the user's profile already limits.
    OpenedFile CreateNew(const std::string& path) override
    {
        QuietDriveErrors quiet;
        const std::wstring wide = Widen(path);
        const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return {nullptr, SystemFailure(), false};
        return RegularOnly(h, wide, Links::Refuse, true);
    }

    // Write-through: the call returns once the new name is on the medium.
    FileOutcome Replace(const std::string& from, const std::string& to) override
    {
        QuietDriveErrors quiet;
        return MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                   ? FileOutcome{}
                   : SystemFailure();
    }

    FileOutcome MayChange(const std::string& path) override
    {
        QuietDriveErrors quiet;
        const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return SystemFailure();
        return (attributes & FILE_ATTRIBUTE_READONLY) ? SystemFailure(ERROR_ACCESS_DENIED) : FileOutcome{};
    }

    FileOutcome ResolveLinks(const std::string& path, std::string& resolved) override
    {
        QuietDriveErrors quiet;
        if (const FileOutcome trusted = TrustedEntry(path, true); !trusted)
            return trusted;
        const HANDLE h = OpenToLook(Widen(path), Links::Follow);
        if (h == INVALID_HANDLE_VALUE)
            return SystemFailure();
        std::wstring buffer(MAX_PATH, L'\0');
        DWORD length = GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length >= buffer.size()) {
            buffer.resize(length + 1);
            length = GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        }
        const FileOutcome outcome = length == 0 ? SystemFailure() : FileOutcome{};
        CloseHandle(h);
        if (!outcome)
            return outcome;
        buffer.resize(length);
        resolved = Narrow(WithoutLongPathPrefix(buffer));
        return TrustedEntry(resolved, false);
    }

    LockedFolder LockFolder(const std::string& folder) override
    {
        QuietDriveErrors quiet;
        const std::wstring path = Widen(folder) + L"\\LP2CEL.LCK";
        const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE)
            return {std::make_unique<WinFolderLock>(h), {}, false};
        const DWORD error = GetLastError();
        // A lock file on its way out (its last handle closed) refuses to be opened as well.
        if (error == ERROR_SHARING_VIOLATION ||
            (error == ERROR_ACCESS_DENIED && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES))
            return {nullptr, FileOutcome::Failed(kSaveBusyReason), true};
        return {nullptr, SystemFailure(error), false};
    }

    std::vector<std::string> EntriesOf(const std::string& folder) override
    {
        QuietDriveErrors quiet;
        std::vector<std::string> names;
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileW((Widen(folder) + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            const std::string name = Narrow(found.cFileName);
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return names;
    }

    FileOutcome MakeFolder(const std::string& path) override
    {
        QuietDriveErrors quiet;
        return CreateDirectoryW(Widen(path).c_str(), nullptr) ? FileOutcome{} : SystemFailure();
    }

    // Windows offers no flush of a folder's entries to programs; the file's own flush and the
    // file system's journal carry them.
    FileOutcome FlushFolder(const std::string&) override { return {}; }

    FileOutcome Remove(const std::string& path) override
    {
        return DeleteFileW(Widen(path).c_str()) ? FileOutcome{} : SystemFailure();
    }

private:
    static bool Look(const std::string& path, BY_HANDLE_FILE_INFORMATION& info)
    {
        QuietDriveErrors quiet;
        const HANDLE h = OpenToLook(Widen(path), Links::Follow);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        const bool ok = GetFileInformationByHandle(h, &info);
        CloseHandle(h);
        return ok;
    }
};
}  // namespace

FileSystem& HostFileSystem()
{
    static WinFileSystem host;
    return host;
}
