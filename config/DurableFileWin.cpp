/*
 * Writes a buffer over the start of a file with Win32 calls, after widening the UTF-8 path, and
 * reports success only once the flush and the close have succeeded too.
 */
#include "config/DurableFile.h"

#include <windows.h>

#include <vector>

namespace
{
std::wstring Widen(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    // This first call only measures; with an explicit length, n counts no terminator, which the
    // wstring adds itself.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

HANDLE OpenOrCreate(const std::wstring& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a missing file leads on to creation; a missing folder gives ERROR_PATH_NOT_FOUND and
    // ends as OpenFailed.
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND)
        return h;
    // CREATE_NEW: never replace a file that appeared since the first attempt.
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}
}

DurableWriteResult WriteAtStartDurably(const std::string& utf8Path, const std::uint8_t* data,
                                       std::size_t size)
{
    HANDLE h = OpenOrCreate(Widen(utf8Path));
    if (h == INVALID_HANDLE_VALUE)
        return DurableWriteResult::OpenFailed;
    DWORD written = 0;
    bool ok = WriteFile(h, data, static_cast<DWORD>(size), &written, nullptr) && written == size &&
              FlushFileBuffers(h);
    // CloseHandle stands first so that the handle is closed even after a failed write or flush.
    ok = CloseHandle(h) && ok;
    return ok ? DurableWriteResult::Written : DurableWriteResult::WriteFailed;
}
