#pragma once
// The host's small services every layer shares: plain-text helpers and the environment.
// Paths are in host/HostPaths.h, files in host/FileSystem.h; Windows' own conversions and
// error texts in host/HostWin.h.

#include <optional>
#include <string>

// White space trimmed at both ends.
std::string Trimmed(const std::string& text);

// Letters a to z made capitals; every other byte stays as it is, whatever the locale.
std::string UpperAscii(std::string text);

// An environment variable's value as UTF-8; nothing when it is not set (set to nothing: "").
// Implemented once per platform.
std::optional<std::string> ReadEnvironmentUtf8(const char* name);
