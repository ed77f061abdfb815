#pragma once
// The console program's output as its text: its messages are UTF-8 in every language, and a
// console that reads another code page (a French Windows' 850) would show their accents wrong.

#include <memory>

// Whether the program was started with a standard input to read (a closed one reads as no text
// at all, which is not an empty settings file).
bool StandardInputIsOpen();

// For as long as it lives, standard output and standard error reach a console window as the
// characters they are (on Windows written as wide text, whatever the console's code page), and
// files and pipes as the UTF-8 bytes written, with "\n" line ends on every system. Nothing to do
// where terminals read UTF-8 already.
class ConsoleOutputUtf8
{
public:
    ConsoleOutputUtf8();
    ~ConsoleOutputUtf8();
    ConsoleOutputUtf8(const ConsoleOutputUtf8&) = delete;
    ConsoleOutputUtf8& operator=(const ConsoleOutputUtf8&) = delete;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
