// A console window shows bytes in its output code page. Output that goes to a file or a pipe
// has no console code page (GetConsoleOutputCP gives 0 without a console) and stays UTF-8.
#include "base/ConsoleOutput.h"

#include <windows.h>

namespace
{
constexpr unsigned kUtf8CodePage = 65001;
}

ConsoleOutputUtf8::ConsoleOutputUtf8()
{
    const unsigned before = GetConsoleOutputCP();
    if (before != 0 && before != kUtf8CodePage && SetConsoleOutputCP(kUtf8CodePage))
        m_before = before;
}

ConsoleOutputUtf8::~ConsoleOutputUtf8()
{
    if (m_before != 0)
        SetConsoleOutputCP(m_before);
}
