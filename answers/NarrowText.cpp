#include "answers/NarrowText.h"

// Showing does not go through the code page: each byte becomes the character with its code,
// as everywhere, so what a loaded file holds shows the same on every system.
std::wstring DecodeNarrow(const std::string& bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(b)));
    return text;
}
