#pragma once
// One record file read or written safely: only regular files, never waiting on one, replaced
// whole or not at all (a crash or a pulled card leaves the old file or the new one), and on a
// card only on the card itself, read back before it takes the old file's place.

#include "config/CellConfig.h"
#include "host/FileSystem.h"

#include <functional>
#include <string>

// The program's own reasons for a card that cannot be trusted with the record.
extern const char* const kCardGoneReason;        // "The card is no longer there"
extern const char* const kCardDidNotKeepReason;  // the read-back differs
extern const char* const kNotOnCardReason;       // the path leads off the card's volume
extern const char* const kFileTooLargeReason;    // an old file too large to carry over whole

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
    // The format version the file's header gives, when it has one (Failed for another version).
    std::uint16_t version = 0;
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

// Both writes below make the new file beside the old one, under the old one's name with the
// extension .TMP (LP2CEL.TMP, which the camera never reads), carry over whatever the old file
// held after the record, and put the new file in the old one's place in one step. A temporary
// file left by an interrupted save is removed first.

// The computer's working copy: missing folders are made, a link is followed (the user put it
// there: the file it leads to is replaced), and the file is readable by its owner alone from
// the moment it is made.
FileOutcome WriteWorkingCopy(const std::string& path, const CellConfig& record);

// The card's copy, under `card.root`: the card must still be there, the folders below the root
// and the file must be real ones on its volume (no links), and what the card holds afterwards is
// read back and compared.
FileOutcome WriteCardCopy(const std::string& path, const CardTarget& card, const CellConfig& record);

// The program's file operations as both programs call them, and the texts of their failures,
// which the program shows captioned "Message".
extern const char* const kLoadErrorText;
extern const char* const kSaveErrorText;

// Paths are UTF-8. Each gives its outcome, with the system's reason when it failed; showing
// it is the caller's (LoadErrorMessage, SaveErrorMessage).
// Loading never waits on the file; a folder at `path` counts as no file.
FileOutcome LoadConfigFile(const std::string& path);
// The working copy on the computer: `record`, which the caller names (the live record or its own).
FileOutcome SaveConfigFile(const std::string& path, const CellConfig& record);
// The card's copy (WriteCardCopy above); both together in config/SaveCopies.h.
FileOutcome SaveCardConfigFile(const std::string& path, const CardTarget& card, const CellConfig& record);

// The load and save messages: the text above, the file and the reason.
std::string LoadErrorMessage(const std::string& path, const std::string& reason);
std::string SaveErrorMessage(const std::string& path, const std::string& reason);
