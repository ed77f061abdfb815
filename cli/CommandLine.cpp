// lp2cel's command line: the one table of its commands and their options, the words read
// against it (an option a command does not take is refused rather than ignored, one given
// twice too), each command's help made from it, and the command run.
#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "host/FileSystem.h"
#include "host/SystemError.h"
#include "host/Translate.h"

#include "lp2cel_version.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <sstream>

namespace
{
const char* const kProgramName = "lp2cel";

// ---- The table ------------------------------------------------------------------------------

// An option: a switch when it takes no value. Texts are translated where they are shown.
struct OptionSpec
{
    const char* longName;
    char shortName;         // 0: none
    const char* valueName;  // the value's name in the help (N_); null for a switch
    const char* help;       // N_
};

struct OptionUse
{
    const OptionSpec* option;
    bool required = false;
};

using CommandRun = int (*)(CommandContext&, const CommandArgs&);

struct CommandSpec
{
    const char* name;
    std::vector<const char*> params;  // the words it takes, all of them needed (N_)
    std::vector<OptionUse> options;   // besides -h, --help
    const char* summary;              // one or two lines for the list of commands (N_)
    const char* description;          // its own help's paragraph (N_)
    CommandRun run;
    std::vector<const char*> optionalParams = {};  // words it may take after those (N_)
};

const OptionSpec kHelpOption{"help", 'h', nullptr, N_("show this help")};
const OptionSpec kCardOption{"card", 0, N_("CARD"),
                             N_("the card: its drive (E:), label, mount folder, device or serial number")};
const OptionSpec kJsonOption{"json", 0, nullptr, N_("print the output as JSON, for programs")};
const OptionSpec kQuietOption{"quiet", 'q', nullptr, N_("print nothing when all went well")};
const OptionSpec kOutputOption{"output", 'o', N_("FILE"),
                               N_("write to FILE (readable by its owner alone) instead of standard output")};
const OptionSpec kWithSecretsOption{"with-secrets", 0, nullptr,
                                    N_("show the SIM PIN and the passwords too (they are left out)")};
const OptionSpec kEjectOption{"eject", 0, nullptr, N_("take the card out once the settings are saved")};
const OptionSpec kWorkingCopyOption{"working-copy", 0, nullptr,
                                    N_("save the settings as this computer's working copy too, once the card "
                                       "holds them")};
const OptionSpec kForceOption{"force", 0, nullptr,
                              N_("replace settings of another format version, which this program cannot read")};
const OptionSpec kSearchOption{"search", 0, N_("TEXT"), N_("the carriers whose name holds TEXT, in every country")};
const OptionSpec kMmsOption{"mms", 0, nullptr, N_("the MMS settings instead of the internet APNs")};

const OptionSpec kLookUpOption{"look-up", 0, nullptr,
                               N_("ask the network when the built-in list does not know the domain")};

// TRANSLATORS: the names of the words a command takes, in capitals, as its help shows them.
const char* const kCardOrFileParam = N_("CARD-OR-FILE");
const char* const kSettingsFileParam = N_("SETTINGS-FILE");
const char* const kCountryParam = N_("COUNTRY");
const char* const kAddressParam = N_("ADDRESS");

// Each command, in the order the help lists them. A new command is one more entry here and its
// function beside the others (Commands.h) or in a file of its own.
const std::vector<CommandSpec>& Commands()
{
    static const std::vector<CommandSpec> commands = {
        {"list-cards",
         {},
         {{&kJsonOption}},
         N_("The cards the wizard would offer, one a line: drive, label, file system, state,\n"
            "mount folder, device and serial number, separated by tabs."),
         N_("Lists the cards the wizard would offer, one a line, separated by tabs: the drive, the\n"
            "label, the file system, the state (\"configured\": show prints its settings; \"new\":\n"
            "it holds none; \"unreadable\": show says why), the mount folder, the device and the\n"
            "serial number (empty where unknown). Each of the last three names the card for\n"
            "--card as well. With --json, a list of objects with the keys drive, label,\n"
            "fileSystem, state, mountFolder, device and uuid."),
         ListCards},
        {"show",
         {kCardOrFileParam},
         {{&kWithSecretsOption}, {&kOutputOption}, {&kJsonOption}},
         N_("The settings a card or a settings record (LP2CEL.CFG) holds, as a settings file."),
         N_("Prints the settings a card or a settings record (LP2CEL.CFG) holds, as a settings\n"
            "file. A file of that name is read first; otherwise it names a card."),
         ShowSettings},
        {"check",
         {kSettingsFileParam},
         {{&kCardOption}, {&kJsonOption}},
         N_("The wizard's checks before saving, on the file's answers over the factory\n"
            "settings (or over the card's); one problem a line, none when saving is allowed."),
         N_("Makes the wizard's checks before saving on the file's answers over the factory\n"
            "settings (over the settings the card holds with --card), and prints one problem a\n"
            "line; nothing when saving would be allowed."),
         CheckSettingsFile},
        {"write",
         {kSettingsFileParam},
         {{&kCardOption, true}, {&kEjectOption}, {&kWorkingCopyOption}, {&kForceOption}, {&kQuietOption}},
         N_("The file's answers over the settings the card holds, checked, and saved on the\n"
            "card as the wizard saves them."),
         N_("Puts the file's answers over the settings the card holds, checks them as check\n"
            "does, and saves them on the card as the wizard saves them: only on a card the\n"
            "wizard would offer, never through a link, and read back."),
         WriteSettings},
        {"diff",
         {kSettingsFileParam},
         {{&kCardOption, true}},
         N_("What write would change on the card, answer by answer, without writing."),
         N_("Prints what write would change on the card, without writing: the wizard's line about\n"
            "the card, then each answer that would change, with its key, the value on the card and\n"
            "the value write would save (the PIN and the passwords in words only). Exit status 0\n"
            "when nothing would change, 1 when something would."),
         DiffSettings},
        {"carriers",
         {},
         {{&kSearchOption}, {&kMmsOption}, {&kJsonOption}},
         N_("The carriers of the world's provider database and their APNs, as the wizard's\n"
            "\"Find my carrier's settings...\" shows them."),
         N_("Lists the carriers of COUNTRY (its ISO 3166 code, GB, or its name), or of every\n"
            "country, with their APNs for the internet (the MMS settings with --mms) ranked as\n"
            "the wizard ranks them: its own suggestion first, IMS and tethering last, and the\n"
            "reason a value cannot be used. With --json, a list of objects with the keys\n"
            "provider, country and apns (use, apn, name, userName, password, and with --mms\n"
            "mmsc, proxyAddress and proxyPort; rank, usable and problems). The database is\n"
            "Debian's mobile-broadband-provider-info (on Windows the program's own copy), or the\n"
            "user's own serviceproviders.xml where there is one; exit status 69 when it is\n"
            "missing or broken."),
         ListCarriers,
         {kCountryParam}},
        {"mail-settings",
         {kAddressParam},
         {{&kLookUpOption}, {&kJsonOption}},
         N_("The SMTP server, port and security for an email address, where they came from, and\n"
            "what its provider asks of a camera."),
         N_("Prints the SMTP server, port, security and user name for an email address, as the\n"
            "wizard fills them in: from the built-in list of mail providers, or with --look-up\n"
            "asked of the network when the list does not know the domain (the provider's own\n"
            "settings file, Thunderbird's public list, the domain's mail exchanger, its DNS\n"
            "service records; the domain is the only thing sent). Then where they came from, and\n"
            "what the provider asks of a camera. Exit status 0 when found, 69 when the provider\n"
            "cannot serve a camera, 68 when nothing was found."),
         MailSettings},
    };
    return commands;
}

const CommandSpec* FindCommand(const std::string& name)
{
    for (const CommandSpec& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

// ---- Help -----------------------------------------------------------------------------------

std::string OptionWords(const OptionSpec& option)
{
    std::string words = "--" + std::string(option.longName);
    if (option.valueName)
        words += " " + Tr(option.valueName);
    return words;
}

// "write SETTINGS-FILE --card CARD [--eject] [-q]": an option by its short name where it has one.
std::string Synopsis(const CommandSpec& command)
{
    std::string text = command.name;
    for (const char* param : command.params)
        text += " " + Tr(param);
    for (const char* param : command.optionalParams)
        text += " [" + Tr(param) + "]";
    for (const OptionUse& use : command.options) {
        const std::string words =
            use.option->shortName ? std::string("-") + use.option->shortName : OptionWords(*use.option);
        text += use.required ? " " + words : " [" + words + "]";
    }
    return text;
}

// How wide a text is on a terminal: its characters, not its UTF-8 bytes.
std::size_t Width(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// Each line of `text` indented by `indent`.
std::string Indented(const std::string& text, const std::string& indent)
{
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out += indent + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}

std::string ExitStatusHelp()
{
    return Tr(N_("Exit status:\n"
                 "  0   done (diff: nothing would change)\n"
                 "  1   diff: write would change the card\n"
                 "  64  the command line is wrong\n"
                 "  65  a settings file or record breaks a rule, or the settings fail the checks\n"
                 "  66  no such card or file, or a name more than one card answers to\n"
                 "  68  no mail settings were found for the address (mail-settings)\n"
                 "  69  the provider database is missing or broken (carriers), or the address's\n"
                 "      mail provider cannot serve a camera (mail-settings)\n"
                 "  73  the card holds the settings, but the working copy could not be saved\n"
                 "  74  a file, the card or the output could not be read or written, or the card\n"
                 "      not ejected\n"
                 "  75  the card went away while the settings were written\n"));
}

std::string ProgramHelp()
{
    std::string text = Tr(N_("Usage: lp2cel COMMAND [OPTIONS]\n"
                             "\n"
                             "Lists, shows, checks and writes the settings of Lumenpost 2 Cellular cameras on their\n"
                             "SD cards, as the setup wizard does, from settings files a person can read.\n"));
    text += "\n" + Tr(N_("Commands:")) + "\n";
    for (const CommandSpec& command : Commands())
        text += "  " + Synopsis(command) + "\n" + Indented(Tr(command.summary), "      ");
    // TRANSLATORS: "help" and COMMAND's values stay in English; COMMAND may be translated.
    text += "  " + Tr(N_("help [COMMAND]")) + "\n" +
            Indented(Tr(N_("This help, or a command's own with its options (as COMMAND --help).")), "      ");
    text += "\n" + Tr(N_("Options of every command:\n"
                         "  -h, --help       show the command's own help\n"
                         "  --version        show the program's version (alone)\n"));
    text += "\n" + Tr(N_("SETTINGS-FILE - reads standard input. The SIM PIN and the passwords come from the\n"
                         "settings file only, never from the command line; a file without them keeps the ones\n"
                         "the card holds.\n"));
    text += "\n" + ExitStatusHelp();
    text += "\n" + Tr(N_("Environment:\n"
                         "  LP2CEL_SIMULATED_CARDS   folders that stand for cards, as for the wizard\n"));
    return text;
}

std::string CommandHelp(const CommandSpec& command)
{
    // TRANSLATORS: %s is a command with its words and options, as in
    // "write SETTINGS-FILE --card CARD [--eject]".
    std::string text = FillIn(Tr(N_("Usage: lp2cel %s")), {Synopsis(command)}) + "\n\n" + Tr(command.description) +
                       "\n\n" + Tr(N_("Options:")) + "\n";
    std::vector<const OptionSpec*> options;
    for (const OptionUse& use : command.options)
        options.push_back(use.option);
    options.push_back(&kHelpOption);
    std::vector<std::string> words;
    std::size_t widest = 0;
    for (const OptionSpec* option : options) {
        std::string w = option->shortName ? std::string("-") + option->shortName + ", " : std::string();
        w += OptionWords(*option);
        widest = std::max(widest, Width(w));
        words.push_back(w);
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        text += "  " + words[i] + std::string(widest + 3 - Width(words[i]), ' ') + Tr(options[i]->help) + "\n";
    text += "\n" + ExitStatusHelp();
    return text;
}

// ---- Reading the words ----------------------------------------------------------------------

struct Parsed
{
    CommandArgs args;
    bool help = false;
    std::string problem;  // empty when the words fit the command
};

const OptionSpec* FindOption(const CommandSpec& command, const std::string& longName, char shortName)
{
    if ((shortName && shortName == kHelpOption.shortName) || longName == kHelpOption.longName)
        return &kHelpOption;
    for (const OptionUse& use : command.options)
        if ((shortName && shortName == use.option->shortName) ||
            (!longName.empty() && longName == use.option->longName))
            return use.option;
    return nullptr;
}

// GNU style: --name, --name=value, --name value, -x, -xvalue, -x value; "--" ends the options,
// and "-" alone is a word (standard input).
Parsed ReadWords(const CommandSpec& command, const std::vector<std::string>& words)
{
    Parsed parsed;
    auto problem = [&parsed](const std::string& text) {
        if (parsed.problem.empty())
            parsed.problem = text;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.args.params.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const bool isLong = word[1] == '-';
        std::string name;
        std::string given;
        bool hasValue = false;
        const OptionSpec* option = nullptr;
        if (isLong) {
            const std::size_t equals = word.find('=');
            name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            if (equals != std::string::npos) {
                given = word.substr(equals + 1);
                hasValue = true;
            }
            option = FindOption(command, name, 0);
        } else {
            option = FindOption(command, {}, word[1]);
            if (word.size() > 2) {
                given = word.substr(2);
                hasValue = true;
            }
        }
        const std::string shown = isLong ? "--" + name : word.substr(0, 2);
        if (!option) {
            // TRANSLATORS: the first %s is an option as given ("--pin"), the second a command.
            problem(FillIn(Tr(N_("%s is no option of %s")), {shown, command.name}));
            continue;
        }
        if (option == &kHelpOption) {
            parsed.help = true;
            continue;
        }
        if (!option->valueName) {
            if (hasValue && isLong)
                // TRANSLATORS: %s is an option ("--eject").
                problem(FillIn(Tr(N_("%s takes no value")), {shown}));
            else if (hasValue)  // "-qx": not a value, another switch; none is taken together
                problem(FillIn(Tr(N_("%s is no option of %s")), {word, command.name}));
        } else if (!hasValue) {
            if (i + 1 < words.size()) {
                given = words[++i];
            } else {
                // TRANSLATORS: the first %s is an option ("--card"), the second its value's name.
                problem(FillIn(Tr(N_("%s needs its value: %s")), {shown, Tr(option->valueName)}));
                continue;
            }
        }
        if (parsed.args.Has(option->longName)) {
            // TRANSLATORS: %s is an option ("--card").
            problem(FillIn(Tr(N_("%s is given more than once")), {"--" + std::string(option->longName)}));
            continue;
        }
        parsed.args.options[option->longName] = given;
    }
    if (parsed.args.params.size() < command.params.size())
        // TRANSLATORS: %s is the name of a word the command needs ("SETTINGS-FILE").
        problem(FillIn(Tr(N_("%s is missing")), {Tr(command.params[parsed.args.params.size()])}));
    else if (parsed.args.params.size() > command.params.size() + command.optionalParams.size())
        // TRANSLATORS: the first %s is a word given, the second a command.
        problem(FillIn(Tr(N_("\"%s\" is one word too many for %s")),
                       {parsed.args.params[command.params.size() + command.optionalParams.size()], command.name}));
    for (const OptionUse& use : command.options)
        if (use.required && !parsed.args.Has(use.option->longName))
            problem(FillIn(Tr(N_("%s is missing")), {OptionWords(*use.option)}));
    return parsed;
}

int UsageError(std::ostream& err, const std::string& problem, const CommandSpec* command)
{
    err << kProgramName << ": " << problem << '\n';
    if (command)
        // TRANSLATORS: %s is the command as typed ("lp2cel write --help").
        err << FillIn(Tr(N_("Try \"%s\" for its words and options.")),
                      {std::string(kProgramName) + " " + command->name + " --help"})
            << '\n';
    else
        err << Tr(N_("Try \"lp2cel --help\" for the commands and their options.")) << '\n';
    return kExitUsage;
}

std::string CommandNames()
{
    std::string names;
    for (const CommandSpec& command : Commands())
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    return names;
}

// The output is the caller's only record of what was done: a write that failed is a failure.
// When the last flush is what failed, the system's error number says why (a full disk); a closed
// output says no more than that it is closed.
int CheckedOutput(std::ostream& out, std::ostream& err, int status)
{
    const bool failedBefore = !out;
    errno = 0;
    out.flush();
    if (out)
        return status;
    const int error = failedBefore ? 0 : errno;
    // TRANSLATORS: what could not be written was the program's output.
    err << kProgramName << ": " << Tr(N_("standard output: could not be written"));
    if (error != 0 && error != EBADF)
        err << ": " << ErrnoReason(error);
    err << '\n';
    return kExitReadWrite;
}
}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   HostVolumes& volumes, const std::string& programFolder)
{
    if (args.empty())
        return UsageError(err, Tr(N_("a command is missing")), nullptr);
    const std::string& first = args.front();
    if (first == "-h" || first == "--help" || (first == "help" && args.size() == 1)) {
        out << ProgramHelp();
        return CheckedOutput(out, err, kExitDone);
    }
    if (first == "--version" && args.size() == 1) {
        out << kProgramName << ' ' << LP2CEL_RELEASE_TEXT << '\n';
        return CheckedOutput(out, err, kExitDone);
    }
    if (first == "help") {
        const CommandSpec* command = args.size() == 2 ? FindCommand(args[1]) : nullptr;
        if (!command)
            // TRANSLATORS: the first %s is what was asked about, the second the commands.
            return UsageError(err, FillIn(Tr(N_("no command \"%s\"; the commands are %s")), {args[1], CommandNames()}),
                              nullptr);
        out << CommandHelp(*command);
        return CheckedOutput(out, err, kExitDone);
    }
    const CommandSpec* command = FindCommand(first);
    if (!command)
        // TRANSLATORS: the first %s is the word given as a command, the second the commands;
        // the command names stay in English.
        return UsageError(err, FillIn(Tr(N_("no command \"%s\"; the commands are %s")), {first, CommandNames()}),
                          nullptr);

    const Parsed parsed = ReadWords(*command, std::vector<std::string>(args.begin() + 1, args.end()));
    if (parsed.help) {
        out << CommandHelp(*command);
        return CheckedOutput(out, err, kExitDone);
    }
    if (!parsed.problem.empty())
        return UsageError(err, parsed.problem, command);

    // -o: the output goes to its file whole, once the command is done, or not at all.
    const bool toFile = parsed.args.Has(kOutputOption.longName);
    std::ostringstream kept;
    CommandContext context{in, toFile ? kept : out, err, volumes, programFolder};
    context.quiet = parsed.args.Has(kQuietOption.longName);
    context.json = parsed.args.Has(kJsonOption.longName);
    const int status = command->run(context, parsed.args);
    if (!toFile)
        return CheckedOutput(out, err, status);
    if (status != kExitDone)
        return status;
    const std::string file = parsed.args.Value(kOutputOption.longName);
    if (const FileOutcome written = WriteWholeFile(file, kept.str()); !written) {
        // TRANSLATORS: the first %s is a file's name, the second why it could not be written.
        err << kProgramName << ": "
            << FillIn(Tr(N_("%s: could not be written: %s")), {file, Tr(written.reason.c_str())}) << '\n';
        return kExitReadWrite;
    }
    return kExitDone;
}
