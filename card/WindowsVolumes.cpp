// The Windows volume services, straight from the Win32 API, and this host's provider choice.
#include "card/HostVolumes.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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

// Asking an empty card reader about its volume must fail quietly, not bring up the system's
// "insert a disk" box. The toolkit sets this mode at start-up; the guard makes sure of it and
// leaves the process as it found it.
class QuietDriveErrors
{
public:
    QuietDriveErrors() : m_previous(GetErrorMode())
    {
        SetErrorMode(m_previous | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    }
    ~QuietDriveErrors() { SetErrorMode(m_previous); }
    QuietDriveErrors(const QuietDriveErrors&) = delete;
    QuietDriveErrors& operator=(const QuietDriveErrors&) = delete;

private:
    UINT m_previous;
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
