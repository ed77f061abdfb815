#pragma once
// Conversions between the record's fixed-width fields and the texts the wizard shows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// --- Text fields: zero-padded bytes, with no terminator when the text fills the field ---

// The field's bytes up to the first zero byte, at most `width` of them.
std::string ReadTextField(const char* field, std::size_t width);
// Copies at most `width` bytes of `bytes` into the field and zero-fills the rest.
void WriteTextField(char* field, std::size_t width, const std::string& bytes);

// The same through the narrow encoding: what a text control shows, and what it stores. A
// text that is just what the field shows stores back the field's own bytes, also where the
// narrow encoding lacks a character for one of them: a loaded value nobody changed is kept.
std::wstring ShowTextField(const char* field, std::size_t width);
void StoreTextField(char* field, std::size_t width, const std::wstring& text);

// A text as the fields show it (wide characters) in UTF-8, as files and reports hold it; a
// character that cannot be one is U+FFFD.
std::string Utf8FromWide(const std::wstring& text);

template <std::size_t N>
std::wstring ShowTextField(const char (&field)[N])
{
    return ShowTextField(field, N);
}
template <std::size_t N>
void StoreTextField(char (&field)[N], const std::wstring& text)
{
    StoreTextField(field, N, text);
}

// --- Number fields: unsigned 16-bit, shown as decimal text, 0 shown as nothing ---

// A base-10 integer making up the whole text: leading white space and a sign are allowed,
// at least one digit is needed, nothing may follow, and it must fit a signed 32-bit integer.
std::optional<std::int32_t> ParseWholeNumber(const std::string& text);

struct StoredNumber
{
    std::uint16_t value;  // the number, 0 when the text is no number
    bool clearText;       // the text was no number: the control is emptied
    bool keepField;       // a number the field cannot hold (negative, above 65535): nothing is
                          // stored and the text stays, for the checks before saving to report
};
StoredNumber StoreNumberText(const std::string& text);

std::string ShowNumberField(std::uint16_t value);
