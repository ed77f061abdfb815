#pragma once
// Windows only: the provider database built into the program, compressed with zlib (generated
// at build time from Debian's mobile-broadband-provider-info).

#include <cstddef>

extern const unsigned char kEmbeddedDatabase[];
extern const std::size_t kEmbeddedDatabaseSize;
extern const std::size_t kEmbeddedDatabaseTextSize;  // once inflated
