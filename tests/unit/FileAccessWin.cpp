#include "FileAccess.h"

#include <windows.h>

#include <filesystem>

struct UnreadableFile::State
{
    HANDLE handle;
};

namespace
{
bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
}  // namespace

// Wine keeps the read-only attribute as the file's permission bits, which do not stop a
// Wine run by root; try it rather than guess.
std::optional<std::string> PermissionsIgnoredBecause()
{
    wchar_t folder[MAX_PATH];
    wchar_t probe[MAX_PATH];
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"ro", 0, probe))
        return "no temporary file to try the read-only attribute on";
    SetFileAttributesW(probe, FILE_ATTRIBUTE_READONLY);
    const HANDLE h = CreateFileW(probe, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    const bool writable = h != INVALID_HANDLE_VALUE;
    if (writable)
        CloseHandle(h);
    SetFileAttributesW(probe, FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(probe);
    if (writable)
        return "read-only files can be written here (Wine keeps the attribute as permission "
               "bits, and a Wine run by root ignores them)";
    return std::nullopt;
}

std::optional<std::string> UnreadableFile::ImpossibleBecause()
{
    return std::nullopt;  // sharing is enforced for everyone
}

UnreadableFile::UnreadableFile(const std::string& path)
    : m_state(new State{CreateFileW(std::filesystem::u8path(path).wstring().c_str(), GENERIC_READ, 0 /* no sharing */,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)})
{
}

UnreadableFile::~UnreadableFile()
{
    if (m_state->handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_state->handle);
}

std::optional<std::string> RefuseNewFilesIn(const std::string&)
{
    return "a Windows folder has no write permission of its own, only access control lists, "
           "which Wine does not enforce";
}

std::optional<unsigned> PermissionBits(const std::string&)
{
    return std::nullopt;
}

std::optional<std::string> DeviceThatRefusesWrites()
{
    // Wine's Z: drive is the host's root, so the host's full device is there too. Windows
    // itself has no device that opens for writing and then refuses the bytes.
    if (RunningUnderWine())
        return std::string("Z:\\dev\\full");
    return std::nullopt;
}

std::optional<std::string> MakeFifo(const std::string&)
{
    return "a Windows folder cannot hold a FIFO";
}

std::optional<std::string> MountSmallFileSystem(const std::string&, std::size_t)
{
    return "a test cannot make a small volume of its own on Windows";
}

void UnmountSmallFileSystem(const std::string&)
{
}

std::optional<std::string> DeviceNumberOf(const std::string&)
{
    return std::nullopt;
}

std::optional<std::string> ShareFolderWithEveryone(const std::string&)
{
    return "a test cannot give a folder to every user here";
}

std::optional<std::string> PlantLinkAsAnotherUser(const std::string&, const std::string&)
{
    return "a test cannot make a link that belongs to another user here";
}
