/*
 * Decides character by character what a field takes, and words the refusals. FilterAdmits holds
 * the rule for a single character; FilterTyped adds the bans on control characters and too large
 * ports while it builds up the admitted text. FilterChange reduces a finished edit to one replaced
 * stretch and hands that to FilterTyped. Nothing is kept between calls.
 */
#include "answers/InputFilters.h"

#include "answers/FieldConversions.h"
#include "host/Translate.h"

#include <algorithm>

namespace
{
constexpr long kLargestPort = 65535;

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Line breaks, tabs and the like: keys that edit or move rather than characters to keep.
bool IsControl(wchar_t c)
{
    return c < 0x20 || c == 0x7F;
}

// The port number a text stands for, when it is one at all.
bool PassesLargestPort(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text) {
        // Tested before the cast, which could cut a wider character down to a digit: U+0131 would
        // become '1'.
        if (c > 0x7F)
            return false;
        narrow.push_back(static_cast<char>(c));
    }
    const auto number = ParseWholeNumber(narrow);
    return number && *number > kLargestPort;
}
}  // namespace

bool FilterAdmits(FilterKind kind, wchar_t c)
{
    switch (kind) {
    case FilterKind::Ascii:
        // Where wchar_t is signed, the cast turns a negative code into a large one, so it is
        // refused.
        return static_cast<unsigned long>(c) < 0x80;
    case FilterKind::Digits:
    case FilterKind::Port:
        return IsDigit(c);
    case FilterKind::Phone:
        return IsDigit(c) || c == L'+';
    }
    return false;
}

bool FilterAdmitsText(FilterKind kind, const std::string& utf8)
{
    // Every character any kind admits is ASCII, so a byte of a longer UTF-8 sequence is
    // refused without decoding it.
    return std::all_of(utf8.begin(), utf8.end(), [kind](char b) {
        const auto byte = static_cast<unsigned char>(b);
        return byte < 0x80 && FilterAdmits(kind, static_cast<wchar_t>(byte));
    });
}

FilteredInput FilterTyped(FilterKind kind, const std::wstring& text, std::size_t from, std::size_t to,
                          const std::wstring& input)
{
    from = std::min(from, text.size());
    // Needs `from` already limited to the text, as clamp's lower bound may not exceed its upper
    // one; a `to` before `from` becomes an empty range.
    to = std::clamp(to, from, text.size());
    const std::wstring head = text.substr(0, from);
    const std::wstring tail = text.substr(to);

    FilteredInput result;
    auto refuse = [&result](Refusal why) {
        if (result.refusal == Refusal::None)
            result.refusal = why;
    };
    for (wchar_t c : input) {
        if (IsControl(c) || !FilterAdmits(kind, c)) {
            refuse(Refusal::Character);
            continue;
        }
        // Tries the whole text the field would hold, so the position counts. Pasting 655361 into
        // an empty field gives 65531: the 6 that would make 65536 is skipped, and the 1 still
        // fits.
        if (kind == FilterKind::Port && PassesLargestPort(head + result.admitted + c + tail)) {
            refuse(Refusal::PortRange);
            continue;
        }
        result.admitted.push_back(c);
    }
    return result;
}

FilteredChange FilterChange(FilterKind kind, const std::wstring& before, const std::wstring& after)
{
    // The changed stretch: what lies between the longest common start and end.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    std::size_t end = 0;
    // The limit keeps the common end from overlapping the common start. From "aa" to "aaa" the
    // start takes 2, the end gets 0 and one "a" counts as inserted.
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;

    const std::wstring inserted = after.substr(start, after.size() - end - start);
    const FilteredInput input = FilterTyped(kind, before, start, before.size() - end, inserted);

    FilteredChange change;
    change.refusal = input.refusal;
    if (input.refusal == Refusal::None) {
        change.text = after;
    } else {
        // With digits only, "12" changed to "1a32" becomes "1" + "3" + "2", with the caret at 2.
        change.text = before.substr(0, start) + input.admitted + before.substr(before.size() - end);
    }
    change.caret = start + input.admitted.size();
    return change;
}

const char* RefusalHint(FilterKind kind, Refusal refusal)
{
    // Any other value, None included, gets the kind's hint about characters, so the caller must
    // know that something was refused.
    if (refusal == Refusal::PortRange)
        return N_("Port numbers go from 1 to 65535");
    switch (kind) {
    case FilterKind::Ascii:
        return N_("Only English letters, digits and the usual symbols can be used here");
    case FilterKind::Digits:
    case FilterKind::Port:
        return N_("Only the digits 0 to 9 can be used here");
    case FilterKind::Phone:
        return N_("Only the digits 0 to 9 and + can be used here");
    }
    return "";
}

const char* AdmittedCharacters(FilterKind kind)
{
    // N_ only marks these texts for translation; ReadText passes the result through Tr before
    // putting it into its message.
    switch (kind) {
    case FilterKind::Ascii:
        return N_("English letters, digits and the usual symbols");
    case FilterKind::Digits:
    case FilterKind::Port:
        return N_("the digits 0 to 9");
    case FilterKind::Phone:
        return N_("the digits 0 to 9 and +");
    }
    return "";
}
