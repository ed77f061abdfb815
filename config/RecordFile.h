#pragma once
// One record file read or written safely: only regular files, never waiting on one, nothing
// left half done, and on a card only on the card itself, read back after writing.

#include "config/CellConfig.h"
#include "config/FileSystem.h"

#include <functional>
#include <string>

// The program's own reasons for a card that cannot be trusted with the record.
extern const char* const kCardGoneReason;         // "The card is no longer there"
extern const char* const kCardDidNotKeepReason;   // the read-back differs
extern const char* const kNotOnCardReason;        // the path leads off the card's volume

struct RecordRead
{
    enum Status
    {
        Missing,  // no file (a folder counts as none)
        Loaded,
        Failed
    };
    Status status = Missing;
    CellConfig record{};  // when Loaded; its header is the current one
    std::string reason;   // when Failed
};

// Reads the record at `path`, all through the active file system.
RecordRead ReadRecordFile(const std::string& path, Links links);

// The card a record goes to: its root folder, never created by a save, and whether it is still
// the card that was chosen (no test when empty).
struct CardTarget
{
    std::string root;
    std::function<bool()> stillThere;
};

// The computer's working copy: missing folders are made, a link is followed (the user put it
// there), and the file ends readable by its owner alone.
FileOutcome WriteWorkingCopy(const std::string& path, const CellConfig& record);

// The card's copy, under `card.root`: the card must still be there, the folders below the root
// and the file must be real ones on its volume (no links), and what the card holds afterwards is
// read back and compared.
FileOutcome WriteCardCopy(const std::string& path, const CardTarget& card, const CellConfig& record);
