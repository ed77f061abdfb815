// The Windows volume services, straight from the Win32 API, and this host's provider choice.
#include "card/HostVolumes.h"
#include "config/QuietDriveErrorsWin.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winioctl.h>

#include <cstdio>
#include <string>

namespace
{
// Buffers as wide as the labels and file-system names are read into.
constexpr DWORD kVolumeTextLength = 127;

std::wstring Widen(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], length);
    return wide;
}

std::string Narrow(const wchar_t* wide)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return std::string();
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, &utf8[0], length, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(length - 1));  // the terminating zero
    return utf8;
}

// The drive calls want a root with its backslash ("E:\"); the card rules pass "E:" as well.
std::wstring RootOf(const std::string& driveOrRoot)
{
    std::wstring root = Widen(driveOrRoot);
    if (root.size() == 2 && root[1] == L':')
        root += L'\\';
    return root;
}

// The system's own words for an error code, without the line break it ends with.
std::string SystemText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string utf8 = length ? Narrow(text) : "error " + std::to_string(error);
    LocalFree(text);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' ' ||
                             utf8.back() == '.'))
        utf8.pop_back();
    return utf8;
}

// Another program holding a file open on the card keeps it from being locked.
std::string LockFailureReason(DWORD error)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        return "it is in use by another program";
    return SystemText(error);
}

// Lock attempts while a program that briefly looked at the card (an indexer, a virus
// scanner) lets go of it.
constexpr int kLockAttempts = 20;
constexpr DWORD kLockRetryMs = 100;

class VolumeHandle
{
public:
    explicit VolumeHandle(char letter)
    {
        const std::wstring name = std::wstring(L"\\\\.\\") + static_cast<wchar_t>(letter) + L':';
        m_handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~VolumeHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    VolumeHandle(const VolumeHandle&) = delete;
    VolumeHandle& operator=(const VolumeHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool Control(DWORD code, void* in = nullptr, DWORD inSize = 0)
    {
        DWORD returned = 0;
        return DeviceIoControl(m_handle, code, in, inSize, nullptr, 0, &returned, nullptr) != FALSE;
    }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

class WindowsVolumes : public HostVolumes
{
public:
    std::uint32_t DriveMask() override
    {
        QuietDriveErrors quiet;
        return static_cast<std::uint32_t>(GetLogicalDrives());
    }

    DriveType DriveTypeOf(const std::string& drive) override
    {
        QuietDriveErrors quiet;
        const UINT type = GetDriveTypeW(RootOf(drive).c_str());
        return type <= DRIVE_RAMDISK ? static_cast<DriveType>(type) : DriveType::Unknown;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        QuietDriveErrors quiet;
        wchar_t label[kVolumeTextLength] = {};
        wchar_t fileSystem[kVolumeTextLength] = {};
        if (!GetVolumeInformationW(RootOf(driveOrRoot).c_str(), label, kVolumeTextLength, nullptr,
                                   nullptr, nullptr, fileSystem, kVolumeTextLength))
            return std::nullopt;
        return VolumeInfo{Narrow(label), Narrow(fileSystem)};
    }

    void MakeDirectory(const std::string& path) override
    {
        QuietDriveErrors quiet;
        CreateDirectoryW(Widen(path).c_str(), nullptr);
    }

    bool FileExists(const std::string& path) override
    {
        QuietDriveErrors quiet;
        const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
        // A link does not count: saving would refuse it.
        return attributes != INVALID_FILE_ATTRIBUTES &&
               !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    }

    // The volume serial number, which the card keeps when it is taken out and put back.
    std::string VolumeIdentity(const std::string& root) override
    {
        QuietDriveErrors quiet;
        DWORD serial = 0;
        if (!GetVolumeInformationW(RootOf(root).c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
            return std::string();
        char text[16];
        std::snprintf(text, sizeof text, "%08lX", static_cast<unsigned long>(serial));
        return text;
    }

    // Drive paths are real Windows paths.
    std::string RealPath(const std::string& drivePath) const override { return drivePath; }

    // The system mounts every card it sees.
    bool MakeReady(const std::string&) override { return true; }

    // Locked, the volume is flushed and no program has a file open on it; dismounted, it can
    // be pulled out; ejecting then takes the card out of its reader, where the reader can.
    EjectOutcome Eject(const std::string& realPath) override
    {
        const std::optional<DrivePath> split = SplitDrivePath(realPath);
        if (!split)
            return {false, "it is not on a drive"};
        QuietDriveErrors quiet;
        VolumeHandle volume(split->letter);
        if (!volume.IsOpen())
            return {false, SystemText(GetLastError())};
        bool locked = false;
        for (int attempt = 0; attempt < kLockAttempts && !locked; ++attempt) {
            locked = volume.Control(FSCTL_LOCK_VOLUME);
            if (!locked)
                Sleep(kLockRetryMs);
        }
        if (!locked)
            return {false, LockFailureReason(GetLastError())};
        if (!volume.Control(FSCTL_DISMOUNT_VOLUME))
            return {false, SystemText(GetLastError())};
        PREVENT_MEDIA_REMOVAL allow = {FALSE};
        volume.Control(IOCTL_STORAGE_MEDIA_REMOVAL, &allow, sizeof allow);
        volume.Control(IOCTL_STORAGE_EJECT_MEDIA);
        return {true, {}};
    }
};
}  // namespace

std::unique_ptr<HostVolumes> MakePlatformVolumes()
{
    return std::make_unique<WindowsVolumes>();
}

std::optional<std::string> ReadEnvironmentUtf8(const char* name)
{
    const std::wstring wideName = Widen(name);
    // The size asked for counts the terminating zero, so a variable set to nothing gives 1.
    const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::wstring value(needed, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), &value[0], needed);
    value.resize(length);
    return Narrow(value.c_str());
}
