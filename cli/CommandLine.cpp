// lp2cel's commands and options. The toolkit's parser reads each command's own options, so
// that an option a command does not take is refused rather than ignored.
#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "config/Translate.h"

#include "lp2cel_version.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include <ostream>

namespace
{
const char* const kProgramName = "lp2cel";

// Split into paragraphs of their own for the translators.
const char* const kUsageText =
    N_("Usage: lp2cel COMMAND [OPTIONS]\n"
       "\n"
       "Lists, shows, checks and writes the settings of Lumenpost 2 Cellular cameras on their\n"
       "SD cards, as the setup wizard does, from settings files a person can read.\n"
       "\n"
       "Commands:\n"
       "  list-cards\n"
       "      The cards the wizard would offer, one a line: drive, label, file system, and\n"
       "      \"configured\" or \"new\", separated by tabs.\n"
       "  show CARD-OR-FILE [--with-secrets]\n"
       "      The settings a card or a settings record (LP2CEL.CFG) holds, as a settings file.\n"
       "  check SETTINGS-FILE [--card CARD]\n"
       "      The wizard's checks before saving, on the file's answers over the factory\n"
       "      settings (or over the card's); one problem a line, none when saving is allowed.\n"
       "  write SETTINGS-FILE --card CARD [--eject] [--working-copy]\n"
       "      The file's answers over the settings the card holds, checked, and saved on the\n"
       "      card as the wizard saves them: only on a card the wizard would offer, never\n"
       "      through a link, and read back.\n"
       "\n"
       "Options:\n"
       "  --card CARD      the card: its drive as the wizard shows it (E:) or its label\n"
       "  --with-secrets   show the SIM PIN and the passwords too (they are left out)\n"
       "  --eject          take the card out once the settings are saved\n"
       "  --working-copy   save the settings as this computer's working copy too\n"
       "  -h, --help       show this help\n"
       "  --version        show the program's version\n"
       "\n"
       "SETTINGS-FILE - reads standard input. The SIM PIN and the passwords come from the\n"
       "settings file only, never from the command line; a file without them keeps the ones\n"
       "the card holds.\n"
       "\n"
       "Exit status:\n"
       "  0   done\n"
       "  64  the command line is wrong\n"
       "  65  a settings file or record breaks a rule, or the settings fail the checks\n"
       "  66  no such card or file, or a label more than one card has\n"
       "  74  a file or the card could not be read or written, or the card not ejected\n"
       "  75  the card went away while the settings were written\n"
       "\n"
       "Environment:\n"
       "  LP2CEL_SIMULATED_CARDS   folders that stand for cards, as for the wizard\n");

// The parser's complaints, collected for the command's own error stream.
class CollectedMessages : public wxMessageOutput
{
public:
    // Set returns the output that was active, which the destructor puts back. The toolkit holds a
    // bare pointer to this object meanwhile, so it must stay in place until then; a copy would
    // restore the old output a second time.
    CollectedMessages() : m_previous(wxMessageOutput::Set(this)) {}
    ~CollectedMessages() override { wxMessageOutput::Set(m_previous); }
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;

    void Output(const wxString& text) override { m_text += text; }
    const wxString& Text() const { return m_text; }

private:
    wxMessageOutput* m_previous;
    wxString m_text;
};

// A new command needs a value here, a row in kCommands, a case in DescribeOptions and one in
// RunCommandLine, and its name in the usage text and in the message for an unknown command.
enum class Command
{
    ListCards,
    Show,
    Check,
    Write,
};

struct CommandName
{
    const char* name;
    Command command;
};

const CommandName kCommands[] = {
    {"list-cards", Command::ListCards},
    {"show", Command::Show},
    {"check", Command::Check},
    {"write", Command::Write},
};

// Declares what one command accepts; anything else makes Parse fail. A parameter added without
// flags is required. The long names must match those RunCommandLine asks for.
void DescribeOptions(wxCmdLineParser& parser, Command command)
{
    // The help flag makes Parse return -1 when this switch is given.
    parser.AddSwitch("h", "help", {}, wxCMD_LINE_OPTION_HELP);
    switch (command) {
    case Command::ListCards:
        break;
    case Command::Show:
        parser.AddParam("CARD-OR-FILE");
        parser.AddLongSwitch("with-secrets");
        break;
    case Command::Check:
        parser.AddParam("SETTINGS-FILE");
        parser.AddLongOption("card");
        break;
    case Command::Write:
        parser.AddParam("SETTINGS-FILE");
        // The mandatory flag lets the parser itself refuse a write without a card; for check the
        // option may be left out.
        parser.AddLongOption("card", {}, wxCMD_LINE_VAL_STRING, wxCMD_LINE_OPTION_MANDATORY);
        parser.AddLongSwitch("eject");
        parser.AddLongSwitch("working-copy");
        break;
    }
}

// Returns the exit status so that a caller can report and leave in one statement.
int UsageError(std::ostream& err, const std::string& problem)
{
    err << kProgramName << ": " << problem << '\n'
        << Tr("Try \"lp2cel --help\" for the commands and their options.") << '\n';
    return kExitUsage;
}

// An option that was not given reads as an empty string.
std::string OptionText(const wxCmdLineParser& parser, const char* name)
{
    wxString value;
    return parser.Found(name, &value) ? value.utf8_string() : std::string();
}
}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, HostVolumes& volumes, const std::string& programFolder)
{
    if (args.empty())
        return UsageError(err, Tr("a command is missing"));
    // The first word is judged before the parser runs, so help and version work without a command.
    // After a command, help goes through the parser, and --version is refused as unknown.
    const std::string& first = args.front();
    if (first == "-h" || first == "--help" || first == "help") {
        out << Tr(kUsageText);
        return kExitDone;
    }
    if (first == "--version") {
        out << kProgramName << ' ' << LP2CEL_VERSION_TEXT << '\n';
        return kExitDone;
    }
    const CommandName* named = nullptr;
    for (const CommandName& candidate : kCommands)
        if (first == candidate.name)
            named = &candidate;
    if (!named)
        // TRANSLATORS: %s is the word given as a command; the command names stay in English.
        return UsageError(err, FillIn(Tr("no command \"%s\"; the commands are list-cards, show, "
                                         "check and write"),
                                      {first}));

    wxCmdLineParser parser;
    // On Windows the parser would also take "/" as the start of an option; with "-" alone, a path
    // beginning with a slash stays a parameter on each platform.
    parser.SetSwitchChars("-");
    DescribeOptions(parser, named->command);
    // The parser takes the words as a C program gets them, the program's name first.
    std::vector<std::vector<wxChar>> words;
    // The parser wants writable, zero-terminated arrays, so each word gets a buffer of its own;
    // the 1 added to the length takes in the closing zero.
    auto addWord = [&words](const std::string& utf8) {
        const wxString word = wxString::FromUTF8(utf8);
        words.emplace_back(word.wc_str(), word.wc_str() + word.length() + 1);
    };
    // The parser skips the first word as the program's name. The command is folded into it, which
    // is why the loop starts at 1: "show X" becomes the words "lp2cel show" and "X".
    addWord(std::string(kProgramName) + " " + named->name);
    for (std::size_t i = 1; i < args.size(); ++i)
        addWord(args[i]);
    // These pointers lead into the buffers in words, so they are gathered once words is complete,
    // and words must live until SetCmdLine has read them.
    std::vector<wxChar*> argv;
    for (std::vector<wxChar>& word : words)
        argv.push_back(word.data());
    parser.SetCmdLine(static_cast<int>(argv.size()), argv.data());

    int parsed = 0;
    wxString complaints;
    {
        // The inner block limits how long the parser's messages are diverted. The text is copied
        // out before the block ends, as the collector is destroyed there.
        const CollectedMessages messages;
        // False keeps the parser from putting its own usage text before the complaint.
        parsed = parser.Parse(false);
        complaints = messages.Text();
    }
    // -1 means help was asked for, which is a success and goes to out; other values but 0 mean a
    // wrong command line.
    if (parsed == -1) {
        out << Tr(kUsageText);
        return kExitDone;
    }
    if (parsed != 0) {
        // Removes the line break at the end, since UsageError adds its own.
        complaints.Trim();
        return UsageError(err, complaints.utf8_string());
    }

    CommandContext context{in, out, err, volumes, programFolder};
    // list-cards declares no parameter, and asking the parser for one that is not there is an
    // error, so the count is checked first.
    const std::string param =
        parser.GetParamCount() > 0 ? parser.GetParam(0).utf8_string() : std::string();
    switch (named->command) {
    case Command::ListCards:
        return ListCards(context);
    case Command::Show:
        return ShowSettings(context, param, parser.Found("with-secrets"));
    case Command::Check:
        // Without --card, the card text passed on is empty.
        return CheckSettingsFile(context, param, OptionText(parser, "card"));
    case Command::Write:
        return WriteSettings(context, WriteRequest{param, OptionText(parser, "card"),
                                                   parser.Found("eject"),
                                                   parser.Found("working-copy")});
    }
    // Each command returns above; this covers a value outside the enumeration.
    return kExitUsage;
}
