// ISO-8859-1: character codes 0 to 255 are the bytes themselves.
#include "answers/NarrowText.h"

std::string EncodeNarrow(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t c : text) {
        if (static_cast<unsigned long>(c) > 0xFF)
            return {};
        bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    }
    return bytes;
}
