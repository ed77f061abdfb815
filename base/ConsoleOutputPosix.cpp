// Terminals take the program's bytes as the locale says, which is UTF-8 on the systems the
// program supports, and lines end in "\n": nothing to change.
#include "base/ConsoleOutput.h"

#include <cerrno>
#include <fcntl.h>

bool StandardInputIsOpen()
{
    return ::fcntl(0, F_GETFD) != -1 || errno != EBADF;
}

struct ConsoleOutputUtf8::State
{
};

ConsoleOutputUtf8::ConsoleOutputUtf8() = default;

ConsoleOutputUtf8::~ConsoleOutputUtf8() = default;
