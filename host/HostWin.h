#pragma once
// Windows only: the system's headers as every file of ours includes them, and the host
// layer's Windows helpers (UTF-8 and UTF-16, the system's error texts, quiet drive errors).

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "host/SystemError.h"

#include <string>

// UTF-8 to the system's UTF-16 and back.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);
// A zero-terminated text, as the system fills a buffer.
std::string Narrow(const wchar_t* wide);

// The cause of an error code of GetLastError().
SystemCause CauseOfWindowsError(DWORD error);
// Why, for an error code: our sentence for a common cause in the user's language, else the
// system's own words without the line break they end with ("System error N" when it has none).
std::string SystemErrorText(DWORD error);

// Asking an empty card reader about its volume or its files must fail quietly, not bring up
// the system's "insert a disk" box. The toolkit sets this mode at start-up; the guard makes
// sure of it for its scope and leaves the process as it found it.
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
