#pragma once
// What each lp2cel command does, once its command line is read. Each writes its output to
// `out`, its messages to `err`, and gives its exit status.

#include <iosfwd>
#include <string>

class HostVolumes;

// Where a command's input and output go, and the cards it sees.
struct CommandContext
{
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    HostVolumes& volumes;
    std::string programFolder;  // the folder of the running program, UTF-8 (the working copy)
};

// Every usable card: drive, label, file system and whether it holds camera settings.
int ListCards(CommandContext& c);

// The settings a card or a record file holds, as a settings file.
int ShowSettings(CommandContext& c, const std::string& cardOrFile, bool withSecrets);

// The checks before saving, on the factory settings (or the card's) with the file's answers;
// `settingsFile` "-" reads standard input.
int CheckSettingsFile(CommandContext& c, const std::string& settingsFile, const std::string& card);

struct WriteRequest
{
    std::string settingsFile;  // "-": standard input
    std::string card;
    bool eject = false;
    bool workingCopy = false;
};

// The settings the card holds with the file's answers, checked, then saved on the card as the
// wizard saves them.
int WriteSettings(CommandContext& c, const WriteRequest& request);
