#pragma once
// What each kind of text field lets in, whether typed, pasted or dropped, and what the user is
// told when it refuses something. Texts are UTF-8; field texts are wide, as the controls hold them.

#include <cstddef>
#include <string>

enum class FilterKind
{
    Ascii,   // characters below code 128
    Digits,  // '0' to '9'
    Phone,   // the digits and '+'
    Port,    // the digits; typing stops before the number passes 65535
};

// Whether a field of this kind may hold the character (a control character included: the
// checks before saving accept what a loaded record may hold).
bool FilterAdmits(FilterKind kind, wchar_t c);
// Whether every character of a UTF-8 text is one the kind admits.
bool FilterAdmitsText(FilterKind kind, const std::string& utf8);

enum class Refusal
{
    None,
    Character,  // a character the field does not take
    PortRange,  // a digit that would make the port number larger than 65535
};

// The characters that enter a field, in order, and why the first refused one stayed out.
struct FilteredInput
{
    std::wstring admitted;
    Refusal refusal = Refusal::None;
};

// Input of `input` as if typed key by key into `text` in place of its characters [from, to):
// control characters (line breaks, tabs) and characters the kind does not admit stay out,
// and in a port field so does a digit that would take the number past 65535.
FilteredInput FilterTyped(FilterKind kind, const std::wstring& text, std::size_t from, std::size_t to,
                          const std::wstring& input);

// A change the field made by itself (a dropped or middle-click pasted text): the inserted
// part goes through FilterTyped; the rest of the text is kept as it was.
struct FilteredChange
{
    std::wstring text;      // what the field should hold
    std::size_t caret = 0;  // the insertion point after the admitted characters
    Refusal refusal = Refusal::None;
};
FilteredChange FilterChange(FilterKind kind, const std::wstring& before, const std::wstring& after);

// The short note shown at the field when it refuses something.
const char* RefusalHint(FilterKind kind, Refusal refusal);
// What a field of this kind can hold, as the end of a report line: "... can only hold <this>".
const char* AdmittedCharacters(FilterKind kind);
