#pragma once
// The platform's narrow encoding for texts kept in the record's 8-bit fields.
//
// Storing uses the ANSI code page on Windows and ISO-8859-1 elsewhere; showing gives every
// byte the character with its code on all systems. With ISO-8859-1 each byte a loaded file
// holds therefore stores back as that byte; with a Windows code page the bytes whose
// characters it lacks (in 1252: 0x80 to 0x9F but five) store back as an empty text.

#include <string>

// The narrow form of `text`; empty when any character has no exact narrow form.
std::string EncodeNarrow(const std::wstring& text);

// The characters of narrow bytes, one per byte in ISO-8859-1.
std::wstring DecodeNarrow(const std::string& bytes);
