// Storing goes through the ANSI code page of the system. No best-fit mapping: a character
// the code page lacks must not turn silently into a look-alike, so the whole text becomes
// empty instead.
#include "answers/NarrowText.h"

#include "host/HostWin.h"

namespace
{
// Converts with the given flags; `usedDefault` is null where the code page cannot report it.
std::string ToCodePage(const std::wstring& text, DWORD flags, BOOL* usedDefault)
{
    const int wideLength = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, nullptr, 0, nullptr, usedDefault);
    if (size <= 0 || (usedDefault && *usedDefault))
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, &bytes[0], size, nullptr, usedDefault) != size ||
        (usedDefault && *usedDefault))
        return {};
    return bytes;
}
}  // namespace

std::string EncodeNarrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    // A system set to UTF-8 as its ANSI code page can represent everything but takes no
    // best-fit flag and no default-character report; only malformed text fails there.
    if (GetACP() == CP_UTF8)
        return ToCodePage(text, WC_ERR_INVALID_CHARS, nullptr);
    BOOL usedDefault = FALSE;
    return ToCodePage(text, WC_NO_BEST_FIT_CHARS, &usedDefault);
}
