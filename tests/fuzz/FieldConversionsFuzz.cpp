// Number and text conversions: a parsed number equals the C library's parse of the same
// text, a stored number shows back as its 16-bit value, and text fields round-trip.
#include "answers/FieldConversions.h"

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The whole text as a base-10 int32 by strtoll: white space and a sign before the digits,
// nothing after them (an embedded zero byte ends strtoll's text early, so it fails too).
std::optional<std::int32_t> ReferenceParse(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || end != begin + text.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void CheckNumberText(const std::string& text)
{
    const std::optional<std::int32_t> parsed = ParseWholeNumber(text);
    FUZZ_CHECK(parsed == ReferenceParse(text));

    const StoredNumber stored = StoreNumberText(text);
    FUZZ_CHECK(stored.clearText == !parsed);
    // A number the 16-bit field cannot hold is not stored as some other number.
    const bool fits = parsed && *parsed >= 0 && *parsed <= 65535;
    FUZZ_CHECK(stored.keepField == (parsed && !fits));
    FUZZ_CHECK(stored.value == (fits ? static_cast<std::uint16_t>(*parsed) : 0));

    // What is stored shows as text that stores the same value again.
    const std::string shown = ShowNumberField(stored.value);
    const StoredNumber again = StoreNumberText(shown);
    FUZZ_CHECK(again.value == stored.value);
    FUZZ_CHECK(again.clearText == (stored.value == 0));
    FUZZ_CHECK(shown.empty() == (stored.value == 0));
}

// The field's bytes as a loaded file holds them; what the wizard keeps of them is everything
// before the first zero byte, and storing that back gives the field with zeros after it.
void CheckTextField(const std::vector<char>& bytes)
{
    const std::size_t width = bytes.size();
    const std::string read = ReadTextField(bytes.data(), width);
    const std::size_t zero = std::find(bytes.begin(), bytes.end(), '\0') - bytes.begin();
    FUZZ_CHECK(read == std::string(bytes.data(), zero));

    std::vector<char> canonical(bytes.begin(), bytes.begin() + zero);
    canonical.resize(width, '\0');

    std::vector<char> field(width, 'x');
    WriteTextField(field.data(), width, read);
    FUZZ_CHECK(field == canonical);

    // Shown in a control and stored again: every byte comes back.
    const std::wstring shown = ShowTextField(bytes.data(), width);
    FUZZ_CHECK(shown.size() == read.size());
    std::vector<char> stored(width, 'x');
    StoreTextField(stored.data(), width, shown);
    FUZZ_CHECK(stored == canonical);
}

// A text typed into a control: stored and shown again it is the text cut to the field, up
// to a zero character; a character the narrow encoding lacks stores the field empty.
void CheckTypedText(const std::wstring& text, std::size_t width)
{
    std::vector<char> field(width, 'x');
    StoreTextField(field.data(), width, text);
    const std::wstring shown = ShowTextField(field.data(), width);

    bool narrow = true;
    for (wchar_t c : text)
        narrow = narrow && static_cast<unsigned long>(c) <= 0xFF;
    std::wstring expected = narrow ? text.substr(0, width) : std::wstring();
    expected = expected.substr(0, expected.find(L'\0'));
    FUZZ_CHECK(shown == expected);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        CheckNumberText(input.ConsumeRemainingBytesAsString());
        break;
    case 1: {
        const std::size_t width = input.ConsumeIntegralInRange<std::size_t>(1, 64);
        std::vector<char> bytes = input.ConsumeBytes<char>(width);
        bytes.resize(width, '\0');
        CheckTextField(bytes);
        break;
    }
    default: {
        const std::size_t width = input.ConsumeIntegralInRange<std::size_t>(1, 64);
        std::wstring text;
        while (input.remaining_bytes() >= 2) {
            // Mostly Latin-1, now and then a character beyond it.
            const auto code = input.ConsumeIntegral<std::uint16_t>();
            text.push_back(static_cast<wchar_t>(code % 0x1C0));
        }
        CheckTypedText(text, width);
        break;
    }
    }
    return 0;
}
