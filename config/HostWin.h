#pragma once
// Windows only: asking an empty card reader about its volume or its files must fail quietly,
// not bring up the system's "insert a disk" box. The toolkit sets this mode at start-up; the
// guard makes sure of it for its scope and leaves the process as it found it.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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
