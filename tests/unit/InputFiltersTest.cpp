// What each kind of field lets in, typed, pasted or dropped, and what the user is told.
#include "answers/InputFilters.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Makes wide text printable in a failure message. Anything beyond ASCII becomes '?', so two
// different accented letters would compare equal; the expected texts in these tables are plain
// ASCII, so a letter wrongly let in still shows up as a mismatch.
std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

// The field holds text, and input replaces the characters from `from` up to but not including
// `to`; equal values mean a bare caret. admitted is the part of input that enters, not the whole
// field afterwards.
struct TypedCase
{
    const char* name;
    FilterKind kind;
    std::wstring text;
    std::size_t from;
    std::size_t to;
    std::wstring input;
    std::wstring admitted;
    Refusal refusal;
};

TEST(InputFilters, InputIsTakenAsIfTypedKeyByKey)
{
    // A port is judged by the whole number the field would then hold. At the end of 6553 a 6 would
    // make 65536, and a 9 before 5535 would make 95535, so both are refused; a 6 over the 7 of
    // 70000 makes 60000 and enters. Of 99999 four digits enter and the fifth is refused. In "x6"
    // the letter is refused before the 6 breaks the range, so Character is what gets reported.
    const TypedCase cases[] = {
        {"ASCII takes ASCII", FilterKind::Ascii, L"", 0, 0, L"smtp.example.com:25", L"smtp.example.com:25",
         Refusal::None},
        {"ASCII leaves out e acute", FilterKind::Ascii, L"", 0, 0, L"caf\u00E9.example", L"caf.example",
         Refusal::Character},
        {"ASCII leaves out a line break and a tab", FilterKind::Ascii, L"ab", 2, 2, L"c\r\nd\te", L"cde",
         Refusal::Character},
        {"digits leave out a minus sign", FilterKind::Digits, L"", 0, 0, L"-1", L"1", Refusal::Character},
        {"digits leave out a blank", FilterKind::Digits, L"", 0, 0, L" 1234", L"1234", Refusal::Character},
        {"digits leave out Arabic-Indic digits", FilterKind::Digits, L"", 0, 0, L"\u0661\u0662", L"",
         Refusal::Character},
        {"phone takes digits and plus", FilterKind::Phone, L"", 0, 0, L"+1 (555) 010-0000", L"+15550100000",
         Refusal::Character},
        {"port takes 65535", FilterKind::Port, L"", 0, 0, L"65535", L"65535", Refusal::None},
        {"port stops before 65536", FilterKind::Port, L"6553", 4, 4, L"6", L"", Refusal::PortRange},
        {"port: a digit that still fits after a refused one enters", FilterKind::Port, L"", 0, 0, L"99999", L"9999",
         Refusal::PortRange},
        {"port: digits before the others count", FilterKind::Port, L"5535", 0, 0, L"9", L"", Refusal::PortRange},
        {"port: replacing the selection", FilterKind::Port, L"70000", 0, 1, L"6", L"6", Refusal::None},
        {"port: a letter is refused as a character", FilterKind::Port, L"80", 2, 2, L"a80", L"80", Refusal::Character},
        {"the first refusal names the reason", FilterKind::Port, L"6553", 4, 4, L"x6", L"", Refusal::Character},
    };
    for (const TypedCase& c : cases) {
        const FilteredInput input = FilterTyped(c.kind, c.text, c.from, c.to, c.input);
        EXPECT_EQ(Narrow(input.admitted), Narrow(c.admitted)) << c.name;
        EXPECT_EQ(input.refusal, c.refusal) << c.name;
    }
}

// before and after are the whole field around a change already made; text and caret are what the
// field should then be set to.
struct ChangeCase
{
    const char* name;
    FilterKind kind;
    std::wstring before;
    std::wstring after;
    std::wstring text;
    std::size_t caret;
    Refusal refusal;
};

// A change the field made by itself: only the inserted stretch is filtered.
TEST(InputFilters, ADropKeepsTheTextAroundIt)
{
    // From "+1555" to "+1-800-555" the start "+1" and the end "555" are unchanged, so "-800-" is
    // the insertion. It shrinks to "800", and the caret lands behind it at 2 + 3 = 5. The dash in
    // "555-1234" survives because it lies outside the insertion, although the phone filter would
    // refuse it if typed. A deletion inserts nothing, so nothing can be refused.
    const ChangeCase cases[] = {
        {"dropped at the end", FilterKind::Ascii, L"abc", L"abc\u00E9d", L"abcd", 4, Refusal::Character},
        {"dropped in the middle", FilterKind::Phone, L"+1555", L"+1-800-555", L"+1800555", 5, Refusal::Character},
        {"a loaded dash around the drop stays", FilterKind::Phone, L"555-1234", L"555-12x34", L"555-1234", 6,
         Refusal::Character},
        {"replacing the whole text", FilterKind::Digits, L"12", L"a9b", L"9", 1, Refusal::Character},
        {"nothing refused", FilterKind::Ascii, L"ab", L"axb", L"axb", 2, Refusal::None},
        {"a deletion", FilterKind::Digits, L"123", L"13", L"13", 1, Refusal::None},
        {"repeated characters", FilterKind::Ascii, L"aa", L"a\u00E9a", L"aa", 1, Refusal::Character},
        {"a port dropped past 65535", FilterKind::Port, L"", L"70000", L"7000", 4, Refusal::PortRange},
    };
    for (const ChangeCase& c : cases) {
        const FilteredChange change = FilterChange(c.kind, c.before, c.after);
        EXPECT_EQ(Narrow(change.text), Narrow(c.text)) << c.name;
        EXPECT_EQ(change.caret, c.caret) << c.name;
        EXPECT_EQ(change.refusal, c.refusal) << c.name;
    }
}

TEST(InputFilters, WholeTextsAsTheChecksSeeThem)
{
    // Whole texts are judged more loosely than input: the tab in "a\tb" passes here but is dropped
    // when typed, and 99999 passes as a port although typing it stops at 9999.
    struct Case
    {
        FilterKind kind;
        const char* utf8;
        bool admitted;
    };
    const Case cases[] = {
        {FilterKind::Ascii, "", true},
        {FilterKind::Ascii, "a\tb", true},  // a loaded record may hold control characters
        {FilterKind::Ascii, "caf\xC3\xA9", false},
        {FilterKind::Digits, "0123456789", true},
        {FilterKind::Digits, "12+", false},
        {FilterKind::Phone, "+61411111111", true},
        {FilterKind::Phone, "555-1234", false},
        {FilterKind::Port, "99999", true},  // the range is the port rule's business
        {FilterKind::Port, " 25", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterAdmitsText(c.kind, c.utf8), c.admitted) << c.utf8;
}

TEST(InputFilters, EachRefusalIsExplained)
{
    // Digits and Port share one hint for a wrong character, and PortRange is asked for with Port
    // only. The wording is compared letter by letter, so a changed hint must be changed here too.
    EXPECT_STREQ(RefusalHint(FilterKind::Ascii, Refusal::Character),
                 "Only English letters, digits and the usual symbols can be used here");
    EXPECT_STREQ(RefusalHint(FilterKind::Digits, Refusal::Character), "Only the digits 0 to 9 can be used here");
    EXPECT_STREQ(RefusalHint(FilterKind::Port, Refusal::Character), "Only the digits 0 to 9 can be used here");
    EXPECT_STREQ(RefusalHint(FilterKind::Phone, Refusal::Character), "Only the digits 0 to 9 and + can be used here");
    EXPECT_STREQ(RefusalHint(FilterKind::Port, Refusal::PortRange), "Port numbers go from 1 to 65535");
}
}  // namespace
