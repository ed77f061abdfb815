#pragma once
// The console program's output as UTF-8 text: its messages are UTF-8 in every language, and a
// console that reads another code page (a French Windows' 850) would show their accents wrong.

// For as long as it lives, the console the program writes to reads UTF-8; the console's own
// setting comes back afterwards. Nothing to do where consoles read UTF-8 already.
class ConsoleOutputUtf8
{
public:
    ConsoleOutputUtf8();
    ~ConsoleOutputUtf8();
    ConsoleOutputUtf8(const ConsoleOutputUtf8&) = delete;
    ConsoleOutputUtf8& operator=(const ConsoleOutputUtf8&) = delete;

private:
    // The console's code page before; 0: left as it was. Only Windows changes it.
    [[maybe_unused]] unsigned m_before = 0;
};
