// The host layer on Windows: texts cross to the system as UTF-16.
#include "host/HostWin.h"

#include "host/Host.h"
#include "host/HostPaths.h"
#include "host/Translate.h"

#include <shlobj.h>

#include <cstdio>

std::wstring Widen(const std::string& utf8)
{
    // The system call treats a source length of 0 as an error, so an empty text is answered before
    // it.
    if (utf8.empty())
        return std::wstring();
    // The first call returns the length in UTF-16 units and the second fills a string of just that
    // size. The source length is passed explicitly, so no terminating zero is counted: the two
    // bytes of "é" give n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0], n);
    return wide;
}

std::string Narrow(const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &utf8[0], n, nullptr, nullptr);
    return utf8;
}

std::string Narrow(const wchar_t* wide)
{
    // A null pointer gives an empty text, as std::wstring cannot be built from one.
    return wide ? Narrow(std::wstring(wide)) : std::string();
}

// Folds many codes into the few causes that have a sentence. A code not listed becomes Other,
// which makes SystemErrorText fall back on the system's words.
SystemCause CauseOfWindowsError(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return SystemCause::NoSpace;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return SystemCause::PermissionDenied;
    case ERROR_WRITE_PROTECT:
        return SystemCause::ReadOnly;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_PATHNAME:
        return SystemCause::NotFound;
    case ERROR_DIRECTORY:
        return SystemCause::NotAFolder;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return SystemCause::AlreadyThere;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return SystemCause::DeviceFailed;
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
        return SystemCause::DeviceNotReady;
    case ERROR_INVALID_DRIVE:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
        return SystemCause::DeviceGone;
    case ERROR_FILE_TOO_LARGE:
        return SystemCause::FileTooLarge;
    case ERROR_CANT_RESOLVE_FILENAME:
        return SystemCause::TooManyLinks;
    // This concerns the number of hard links one file may have; the case above concerns links
    // followed while resolving a path.
    case ERROR_TOO_MANY_LINKS:
        return SystemCause::TooManyLinksToIt;
    case ERROR_FILENAME_EXCED_RANGE:
        return SystemCause::NameTooLong;
    case ERROR_DIR_NOT_EMPTY:
        return SystemCause::FolderNotEmpty;
    case ERROR_BUSY:
    case ERROR_BUSY_DRIVE:
        return SystemCause::Busy;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return SystemCause::InUse;
    default:
        return SystemCause::Other;
    }
}

// Tries three sources in turn: the translated sentence for the cause, the system's message, and at
// last the bare number, so the result is not empty even for a code the system has no text for.
std::string SystemErrorText(DWORD error)
{
    if (const char* sentence = CauseSentence(CauseOfWindowsError(error)))
        return Tr(sentence);
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call stores the address of a buffer it allocates,
    // hence the cast of `&text`; LocalFree releases it once the words are copied.
    // FORMAT_MESSAGE_IGNORE_INSERTS leaves placeholders such as %1 alone, since no arguments are
    // passed to fill them.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = length ? std::wstring(text, length) : std::wstring();
    if (text)
        LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    if (reason.empty()) {
        // 13 characters of "System error ", up to 10 digits of a 32-bit code and the terminating
        // zero make 24, so 32 is enough.
        char code[32];
        std::snprintf(code, sizeof code, "System error %lu", static_cast<unsigned long>(error));
        return code;
    }
    return Narrow(reason);
}

PathStyle HostPathStyle()
{
    return PathStyle::Windows;
}

// The user's roaming application-data folder.
std::string HostUserConfigDir()
{
    wchar_t wide[MAX_PATH] = {};
    // On failure the caller gets an empty text and no reason, so it has to check for that before
    // building a path on it.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, wide)))
        return std::string();
    return Narrow(wide);
}

std::optional<std::string> ReadEnvironmentUtf8(const char* name)
{
    const std::wstring wideName = Widen(name);
    // The size asked for counts the terminating zero, so a variable set to nothing gives 1.
    const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::wstring value(needed, L'\0');
    // On success this call returns the length without the terminating zero, and the resize cuts it
    // off: for "abc", `needed` is 4 and `length` is 3. A variable set to nothing ends as an empty
    // text, not as nullopt.
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), &value[0], needed);
    value.resize(length);
    return Narrow(value.c_str());
}
