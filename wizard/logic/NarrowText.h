#pragma once
// The platform's narrow encoding for texts kept in the record's 8-bit fields.
//
// Windows uses the ANSI code page; elsewhere ISO-8859-1, where every byte is one character,
// so each byte a loaded file holds shows as one character and stores back as that byte.

#include <string>

// The narrow form of `text`; empty when any character has no exact narrow form.
std::string EncodeNarrow(const std::wstring& text);

// The characters of narrow bytes, one per byte in ISO-8859-1.
std::wstring DecodeNarrow(const std::string& bytes);
