#pragma once
// What each lp2cel command does, once its command line is read: each takes its words and
// options (CommandArgs), writes its output to `out`, its messages to `err`, and gives its exit
// status (ExitStatus.h). The table of commands is in CommandLine.cpp.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class HostVolumes;

// Where a command's input and output go, the cards it sees, and how it is to speak.
struct CommandContext
{
    std::istream& in;
    std::ostream& out;  // standard output, or what goes to the file of -o
    std::ostream& err;
    HostVolumes& volumes;
    std::string programFolder;  // the folder of the running program, UTF-8 (the working copy)
    bool quiet = false;         // -q: no line saying what was done
    bool json = false;          // --json: the output as JSON
};

// A command's words (its parameters, in order) and the options given, by their long names.
struct CommandArgs
{
    std::vector<std::string> params;
    std::map<std::string, std::string> options;  // a switch's value is empty

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    std::string Value(const std::string& option) const
    {
        const auto found = options.find(option);
        return found == options.end() ? std::string() : found->second;
    }
    std::string Param(std::size_t i) const { return i < params.size() ? params[i] : std::string(); }
};

// The message for the user on `err` ("lp2cel: ..."), and `status`.
int Fail(CommandContext& c, int status, const std::string& message);
// A line saying what was done, on `out`, unless -q.
void Say(CommandContext& c, const std::string& line);

// Every usable card: drive, label, file system and whether it holds camera settings.
int ListCards(CommandContext& c, const CommandArgs& args);

// The settings a card or a record file holds, as a settings file.
int ShowSettings(CommandContext& c, const CommandArgs& args);

// The checks before saving, on the factory settings (or the card's) with the file's answers;
// a settings file "-" reads standard input.
int CheckSettingsFile(CommandContext& c, const CommandArgs& args);

// The settings the card holds with the file's answers, checked, then saved on the card as the
// wizard saves them.
int WriteSettings(CommandContext& c, const CommandArgs& args);

// What write would change on the card, answer by answer, without writing: exit status 0 when
// nothing, 1 when something.
int DiffSettings(CommandContext& c, const CommandArgs& args);

// The provider database's carriers and their APNs, of a country or found by name
// (CarriersCommand.cpp).
int ListCarriers(CommandContext& c, const CommandArgs& args);

// The SMTP settings for an address: from the built-in list, or looked up (--look-up); where
// they came from and the provider's rule for a camera (cli/MailSettingsCommand.cpp).
int MailSettings(CommandContext& c, const CommandArgs& args);
