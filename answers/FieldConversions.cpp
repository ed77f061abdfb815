/*
 * Moves values between raw record fields, control texts and UTF-8, and keeps no state of its own.
 * Text passes through bytes: showing cuts at the first zero and then decodes, storing encodes and
 * then pads. Number text is first parsed as a signed 32-bit value and only then held against the
 * 16-bit range, so text that is no number and a number out of range stay apart.
 */
#include "answers/FieldConversions.h"

#include "answers/NarrowText.h"

#include <algorithm>
#include <cstring>
#include <limits>

std::string ReadTextField(const char* field, std::size_t width)
{
    // A full field has no zero byte: memchr then gives null and the whole width is taken, without
    // reading past the field.
    const char* end = static_cast<const char*>(std::memchr(field, '\0', width));
    return std::string(field, end ? static_cast<std::size_t>(end - field) : width);
}

void WriteTextField(char* field, std::size_t width, const std::string& bytes)
{
    const std::size_t n = std::min(width, bytes.size());
    std::memcpy(field, bytes.data(), n);
    std::memset(field + n, 0, width - n);
}

std::wstring ShowTextField(const char* field, std::size_t width)
{
    return DecodeNarrow(ReadTextField(field, width));
}

void StoreTextField(char* field, std::size_t width, const std::wstring& text)
{
    std::string bytes = EncodeNarrow(text);
    // An empty encoding of a non-empty text means some character has no narrow form. The old bytes
    // must be read here, before WriteTextField overwrites them.
    if (bytes.empty() && !text.empty() && text == ShowTextField(field, width))
        bytes = ReadTextField(field, width);
    WriteTextField(field, width, bytes);
}

std::optional<std::int32_t> ParseWholeNumber(const std::string& text)
{
    auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t i = 0;
    while (i < text.size() && isWhite(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Refuses an empty text, white space alone and a lone sign, which would otherwise come out as
    // 0.
    if (i == text.size())
        return std::nullopt;

    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // One above the maximum may pass, as -2147483648 has that magnitude; testing after each
        // digit also keeps a long text from overflowing.
        if (magnitude > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

StoredNumber StoreNumberText(const std::string& text)
{
    const auto number = ParseWholeNumber(text);
    if (!number)
        return {0, true, false};
    if (*number < 0 || *number > std::numeric_limits<std::uint16_t>::max())
        return {0, false, true};
    return {static_cast<std::uint16_t>(*number), false, false};
}

std::string ShowNumberField(std::uint16_t value)
{
    return value == 0 ? std::string() : std::to_string(value);
}

std::string Utf8FromWide(const std::wstring& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<std::uint32_t>(text[i]);
        if (sizeof(wchar_t) == 2 && code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            const auto low = static_cast<std::uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low < 0xE000) {
                // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if ((code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)
            code = 0xFFFD;
        auto put = [&out](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | code >> 6);
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | code >> 12);
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | code >> 18);
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }
    return out;
}
