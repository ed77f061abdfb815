#pragma once
// Platform file access that the record's save needs: write in place, then make it durable.

#include <cstddef>
#include <cstdint>
#include <string>

enum class DurableWriteResult
{
    Written,     // every byte is on the medium
    OpenFailed,  // the file could not be opened or created
    WriteFailed  // opened, but writing or flushing to the medium failed
};

// Writes `size` bytes at the start of the file at `utf8Path`. An existing file is opened
// without truncation, so bytes after `size` stay; a missing one is created exclusively and
// readable by its owner only, since the record holds passwords in the clear.
DurableWriteResult WriteAtStartDurably(const std::string& utf8Path, const std::uint8_t* data,
                                       std::size_t size);
