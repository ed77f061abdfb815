// A console window shows bytes in its output code page, which is no UTF-8 on most systems (850
// on a French one): to a console, the text is written as wide characters instead. Output that
// goes to a file or a pipe stays the UTF-8 bytes written, without the C library's "\r\n".
#include "base/ConsoleOutput.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>

namespace
{
// Whole characters of UTF-8 to the console as wide text; a character cut between two writes
// waits for its end.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    ~ConsoleBuffer() override { WriteWhole(); }

protected:
    int overflow(int ch) override
    {
        if (ch == traits_type::eof())
            return sync() == 0 ? 0 : traits_type::eof();
        const char c = static_cast<char>(ch);
        return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        m_pending.append(text, static_cast<std::size_t>(count));
        if (m_pending.find('\n') != std::string::npos || m_pending.size() > 4096)
            if (!WriteWhole())
                return 0;
        return count;
    }

    int sync() override { return WriteWhole() ? 0 : -1; }

private:
    // The pending text up to its last whole character.
    bool WriteWhole()
    {
        // A lead byte among the last three whose character is not all there yet ends the text.
        std::size_t end = m_pending.size();
        for (std::size_t back = 1; back <= 3 && back <= m_pending.size(); ++back) {
            const auto c = static_cast<unsigned char>(m_pending[m_pending.size() - back]);
            if ((c & 0xC0) == 0x80)
                continue;
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (back < length)
                end = m_pending.size() - back;
            break;
        }
        if (end == 0)
            return true;
        const int size = static_cast<int>(end);
        const int wideSize = MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), size, wide.data(), wideSize);
        m_pending.erase(0, end);
        DWORD written = 0;
        return WriteConsoleW(m_console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }

    HANDLE m_console;
    std::string m_pending;
};

// A stream's buffer replaced by the console's while this lives, when the stream is a console.
class ConsoleStream
{
public:
    ConsoleStream(std::ostream& stream, FILE* file, DWORD which) : m_stream(stream)
    {
        const HANDLE handle = GetStdHandle(which);
        DWORD mode = 0;
        if (handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode)) {
            m_buffer = std::make_unique<ConsoleBuffer>(handle);
            m_previous = stream.rdbuf(m_buffer.get());
        } else {
            std::fflush(file);
            _setmode(_fileno(file), _O_BINARY);
        }
    }
    ~ConsoleStream()
    {
        if (m_buffer) {
            m_stream.flush();
            m_stream.rdbuf(m_previous);
        }
    }
    ConsoleStream(const ConsoleStream&) = delete;
    ConsoleStream& operator=(const ConsoleStream&) = delete;

private:
    std::ostream& m_stream;
    std::unique_ptr<ConsoleBuffer> m_buffer;
    std::streambuf* m_previous = nullptr;
};
}  // namespace

bool StandardInputIsOpen()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    return input != nullptr && input != INVALID_HANDLE_VALUE;
}

struct ConsoleOutputUtf8::State
{
    ConsoleStream out{std::cout, stdout, STD_OUTPUT_HANDLE};
    ConsoleStream err{std::cerr, stderr, STD_ERROR_HANDLE};
};

ConsoleOutputUtf8::ConsoleOutputUtf8() : m_state(std::make_unique<State>())
{
}

ConsoleOutputUtf8::~ConsoleOutputUtf8() = default;
