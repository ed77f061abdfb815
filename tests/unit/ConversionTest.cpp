// Number and text conversions between the record's fields and the wizard's texts.
#include "answers/FieldConversions.h"
#include "answers/NarrowText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace
{
// A number no port field can hold (negative or above 65535) is not stored at all: before,
// its low 16 bits were, and the camera got another port than the one shown.
TEST(ConversionNumber, StoringReadsTheWholeTextAndStoresOnlyWhatTheFieldCanHold)
{
    struct Case
    {
        const char* text;
        std::uint16_t value;
        bool cleared;
        bool kept;  // nothing stored, the text left for the checks
    };
    const Case cases[] = {
        {"465", 465, false, false},
        {"0", 0, false, false},
        {"00000", 0, false, false},
        {"65535", 65535, false, false},
        {" 25", 25, false, false},  // leading white space is allowed
        {"\t+7", 7, false, false},
        {"70000", 0, false, true},
        {"65536", 0, false, true},
        {"-1", 0, false, true},
        {"-65536", 0, false, true},
        {"2147483647", 0, false, true},
        {"-2147483648", 0, false, true},
        {"2147483648", 0, true, false},  // does not fit 32 bits: no number
        {"12abc", 0, true, false},
        {"25 ", 0, true, false},  // nothing may follow the digits
        {"", 0, true, false},
        {" ", 0, true, false},
        {"-", 0, true, false},
        {"0x1F", 0, true, false},
        {"\xD9\xA3", 0, true, false},  // an Arabic-Indic digit is no digit here
    };
    for (const Case& c : cases) {
        const StoredNumber stored = StoreNumberText(c.text);
        EXPECT_EQ(stored.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(stored.clearText, c.cleared) << '"' << c.text << '"';
        EXPECT_EQ(stored.keepField, c.kept) << '"' << c.text << '"';
    }
}

TEST(ConversionNumber, ShowingGivesDecimalAndNothingForZero)
{
    const std::pair<std::uint16_t, const char*> cases[] = {
        {465, "465"}, {0, ""}, {4464, "4464"}, {1, "1"}, {65535, "65535"}};
    for (auto [value, text] : cases)
        EXPECT_EQ(ShowNumberField(value), text) << value;
}

TEST(ConversionNumber, AStoredTextShowsAsItsFieldValue)
{
    const std::pair<const char*, const char*> cases[] = {
        {"465", "465"}, {"0", ""}, {"65535", "65535"}, {"12abc", ""}, {" 25", "25"}};
    for (auto [typed, shown] : cases)
        EXPECT_EQ(ShowNumberField(StoreNumberText(typed).value), shown) << typed;
}

TEST(ConversionNumber, ParseWholeNumberKeepsTheSignedValue)
{
    EXPECT_EQ(ParseWholeNumber("99999"), 99999);
    EXPECT_EQ(ParseWholeNumber("-5"), -5);
    EXPECT_EQ(ParseWholeNumber("\n\v\f\r 3"), 3);
    EXPECT_EQ(ParseWholeNumber("+-3"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber("99999999999999999999"), std::nullopt);
}

// A field inside a larger buffer whose neighbours are not zero, to catch reads or writes
// past the field's width.
template <std::size_t N>
struct Guarded
{
    std::array<char, N + 2> bytes;
    Guarded() { bytes.fill('#'); }
    char* field() { return bytes.data() + 1; }
    std::string content() const { return std::string(bytes.data() + 1, N); }
    bool guardsIntact() const { return bytes.front() == '#' && bytes.back() == '#'; }
};

TEST(ConversionText, StoringPadsWithZerosAndCutsAtTheWidth)
{
    struct Case
    {
        const wchar_t* text;
        std::string bytes;  // the whole 8-byte field
    };
    const Case cases[] = {
        {L"", std::string(8, '\0')},
        {L"1234", std::string("1234") + std::string(4, '\0')},
        {L"12345678", "12345678"},   // fills the field, no terminator
        {L"123456789", "12345678"},  // cut to the width
        {L"caf\u00E9", std::string("caf\xE9") + std::string(4, '\0')},
        {L"a\u0100b", std::string(8, '\0')},  // no narrow form: stored empty
        {L"\u4E2D", std::string(8, '\0')},
    };
    for (const Case& c : cases) {
        Guarded<8> g;
        StoreTextField(g.field(), 8, c.text);
        EXPECT_EQ(g.content(), c.bytes);
        EXPECT_TRUE(g.guardsIntact());
    }
}

TEST(ConversionText, ShowingStopsAtTheFirstZeroOrTheWidth)
{
    struct Case
    {
        std::string bytes;  // the whole 8-byte field
        const wchar_t* text;
    };
    const Case cases[] = {
        {std::string(8, '\0'), L""},
        {std::string("ab\0cd\0\0\0", 8), L"ab"},
        {"12345678", L"12345678"},
        {std::string("\xE9t\xE9\0\0\0\0\0", 8), L"\u00E9t\u00E9"},
        {std::string("\xFF\0\0\0\0\0\0\0", 8), L"\u00FF"},
    };
    for (const Case& c : cases) {
        Guarded<8> g;
        std::memcpy(g.field(), c.bytes.data(), 8);
        EXPECT_EQ(ShowTextField(g.field(), 8), c.text);
    }
}

TEST(ConversionText, AThirtySixCharacterAddressFillsItsFieldAndShowsBackUnchanged)
{
    const std::wstring address = L"north.ridge.camera@trailmail.example";
    ASSERT_EQ(address.size(), 36u);
    char field[36];
    std::memset(field, 0x55, sizeof field);
    StoreTextField(field, address);
    EXPECT_EQ(std::string(field, 36), "north.ridge.camera@trailmail.example");
    EXPECT_EQ(ShowTextField(field), address);
}

// Each byte shows as the character with its code; storing it back gives the byte again
// wherever the narrow encoding has that character (always with ISO-8859-1; a Windows code
// page lacks some), and an empty text elsewhere.
TEST(ConversionText, EveryByteFrom1To255ShowsAsItsCodeAndStoresBackWhereTheEncodingHasIt)
{
    int unchanged = 0;
    for (int b = 1; b <= 255; ++b) {
        const char original[4] = {'a', static_cast<char>(b), 'z', '\0'};
        const std::wstring shown = ShowTextField(original, 4);
        EXPECT_EQ(shown, (std::wstring{L'a', static_cast<wchar_t>(b), L'z'})) << "byte " << b;
        char stored[4];
        StoreTextField(stored, 4, shown);
        if (EncodeNarrow(std::wstring(1, static_cast<wchar_t>(b))) == std::string(1, static_cast<char>(b))) {
            EXPECT_EQ(std::memcmp(stored, original, 4), 0) << "byte " << b;
            ++unchanged;
        } else {
            EXPECT_EQ(std::string(stored, 4), std::string(4, '\0')) << "byte " << b;
        }
    }
    EXPECT_GE(unchanged, 127 + 96) << "ASCII and 0xA0 to 0xFF at least";
}

// Storing the very text a field shows gives back the field's own bytes, also those the
// narrow encoding lacks a character for (a Windows code page's gaps): a loaded value that
// nobody changed is kept as loaded.
TEST(ConversionText, AnUnchangedShownTextStoresBackItsOwnBytes)
{
    for (int b = 1; b <= 255; ++b) {
        const char original[6] = {'a', static_cast<char>(b), 'z', '\0', 'q', '\0'};
        char field[6];
        std::memcpy(field, original, sizeof field);
        StoreTextField(field, 4, ShowTextField(field, 4));
        EXPECT_EQ(std::memcmp(field, original, sizeof field), 0) << "byte " << b;
    }

    // A changed text goes through the encoding as before: no narrow form, nothing stored.
    char field[4] = {'a', '\x81', 'z', '\0'};
    StoreTextField(field, 4, L"a\u0100z");
    EXPECT_EQ(std::string(field, 4), std::string(4, '\0'));
}

TEST(ConversionText, NarrowEncodingIsAllOrNothing)
{
    EXPECT_EQ(EncodeNarrow(L"smtp.example.com"), "smtp.example.com");
    EXPECT_EQ(EncodeNarrow(L"Gr\u00FC\u00DFe"), "Gr\xFC\xDF"
                                                "e");
    EXPECT_EQ(EncodeNarrow(L"user\u0100"), "");  // no best-fit "A"
    EXPECT_EQ(DecodeNarrow("Gr\xFC\xDF"
                           "e"),
              L"Gr\u00FC\u00DFe");
}
}  // namespace
