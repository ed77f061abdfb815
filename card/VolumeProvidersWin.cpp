// The Windows volume services, straight from the Win32 API.
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"
#include "host/HostWin.h"
#include "host/Translate.h"

#include <winioctl.h>

#include <cstdio>
#include <string>

namespace
{
// Buffers as wide as the labels and file-system names are read into.
constexpr DWORD kVolumeTextLength = 127;

// The drive calls want a root with its backslash ("E:\"); the card rules pass "E:" as well.
std::wstring RootOf(const std::string& driveOrRoot)
{
    std::wstring root = Widen(driveOrRoot);
    if (root.size() == 2 && root[1] == L':')
        root += L'\\';
    return root;
}

// The system's own words for an error code, as a reason: without a final full stop.
std::string SystemText(DWORD error)
{
    std::string text = SystemErrorText(error);
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Another program holding a file open on the card keeps it from being locked.
std::string LockFailureReason(DWORD error)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
        return N_("it is in use by another program");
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
        m_handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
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
        if (!GetVolumeInformationW(RootOf(driveOrRoot).c_str(), label, kVolumeTextLength, nullptr, nullptr, nullptr,
                                   fileSystem, kVolumeTextLength))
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

    // The volume GUID path names the volume whatever letter it has; the serial number as the
    // system shows it ("1A2B-3C4D").
    VolumeNames NamesOf(const std::string& drive) override
    {
        QuietDriveErrors quiet;
        VolumeNames names;
        wchar_t guidPath[64] = {};
        if (GetVolumeNameForVolumeMountPointW(RootOf(drive).c_str(), guidPath, 64))
            names.device = Narrow(guidPath);
        DWORD serial = 0;
        if (GetVolumeInformationW(RootOf(drive).c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
            char text[16];
            std::snprintf(text, sizeof text, "%04lX-%04lX", static_cast<unsigned long>(serial >> 16),
                          static_cast<unsigned long>(serial & 0xFFFF));
            names.uuid = text;
        }
        return names;
    }

    // Drive paths are real Windows paths.
    std::string RealPath(const std::string& drivePath) const override { return drivePath; }

    // The system mounts every card it sees.
    MountOutcome MakeReady(const std::string&) override { return {}; }

    // Locked, the volume is flushed and no program has a file open on it; dismounted, it can
    // be pulled out; ejecting then takes the card out of its reader, where the reader can.
    EjectOutcome Eject(const std::string& realPath) override
    {
        const std::optional<DrivePath> split = SplitDrivePath(realPath);
        if (!split)
            return {false, N_("it is not on a drive")};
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
