// The commands: each reads what it needs through the core's libraries, as the wizard does, and
// says in one line per problem why it could not do what was asked.
#include "cli/Commands.h"

#include "answers/Answers.h"
#include "answers/CardDifference.h"
#include "answers/RecordAnswers.h"
#include "answers/SettingsFile.h"
#include "answers/ValidationRules.h"
#include "card/CardByName.h"
#include "card/CardEject.h"
#include "card/CardVolume.h"
#include "card/DriveScan.h"
#include "card/HostVolumes.h"
#include "cli/ExitStatus.h"
#include "cli/Json.h"
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "config/SaveCopies.h"
#include "config/WorkingCopy.h"
#include "host/FileSystem.h"
#include "host/HostPaths.h"
#include "host/Translate.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

namespace
{
// No settings file comes near this; anything larger is no settings file.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;
const char* const kStandardInput = "-";
const char* const kProgram = "lp2cel: ";

// A command's way out with a message for the user, or its result.
template <typename T>
struct Result
{
    int status = kExitDone;
    T value{};

    explicit operator bool() const { return status == kExitDone; }
};

Result<std::string> ReadSettingsText(CommandContext& c, const std::string& path)
{
    std::string text(kLargestSettingsFile + 1, '\0');
    std::size_t got = 0;
    const std::string name = path == kStandardInput ? Tr("standard input") : path;
    if (path == kStandardInput) {
        c.in.read(text.data(), static_cast<std::streamsize>(text.size()));
        got = static_cast<std::size_t>(c.in.gcount());
        if (c.in.bad())
            // TRANSLATORS: %s is a file's name, or "standard input".
            return {Fail(c, kExitReadWrite, FillIn(Tr("%s: could not be read"), {name})), {}};
    } else {
        FileSystem& files = ActiveFileSystem();
        switch (files.KindOf(path, Links::Follow)) {
        case EntryKind::Missing:
            // TRANSLATORS: %s is a file's name.
            return {Fail(c, kExitNoSuchInput, FillIn(Tr("%s: no such file"), {name})), {}};
        case EntryKind::Folder:
            // TRANSLATORS: %s is a folder's name.
            return {Fail(c, kExitNoSuchInput, FillIn(Tr("%s: is a folder, not a settings file"), {name})), {}};
        case EntryKind::Other:
            // TRANSLATORS: %s is a path that leads to a FIFO, a device or a socket.
            return {Fail(c, kExitNoSuchInput, FillIn(Tr("%s: is not a regular file, so no settings file"), {name})),
                    {}};
        default:
            break;
        }
        OpenedFile opened = files.OpenToRead(path, Links::Follow);
        if (!opened.file)
            return {Fail(c, kExitReadWrite, name + ": " + Tr(opened.outcome.reason.c_str())), {}};
        const FileOutcome read = opened.file->ReadStart(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), got);
        opened.file->Close();
        if (!read)
            return {Fail(c, kExitReadWrite, name + ": " + Tr(read.reason.c_str())), {}};
    }
    if (got > kLargestSettingsFile)
        // TRANSLATORS: %s is a file's name, or "standard input"; 64 KiB is the limit.
        return {Fail(c, kExitBreaksRule,
                     FillIn(Tr("%s: too large to be a settings file, which is at most 64 KiB"), {name})),
                {}};
    text.resize(got);
    // A record where a settings file was meant: the parser would only say it cannot read it.
    if (text.find('\0') != std::string::npos)
        // TRANSLATORS: %s is a file's name, or "standard input"; "lp2cel show" stays as it is.
        return {Fail(c, kExitBreaksRule,
                     FillIn(Tr("%s: is a settings record (LP2CEL.CFG), not a settings file; \"lp2cel show\" "
                               "turns it into one"),
                            {name})),
                {}};
    return {kExitDone, text};
}

// The record a file at `path` holds; a file that opens and reads but holds no record breaks
// a rule, one that cannot be read is a read failure.
Result<CellConfig> ReadRecord(CommandContext& c, const std::string& path, const std::string& name, Links links)
{
    const RecordRead read = ReadRecordFile(path, links);
    switch (read.status) {
    case RecordRead::Loaded:
        return {kExitDone, read.record};
    case RecordRead::Missing:
        // TRANSLATORS: %s is a file's name or a card's drive and label.
        return {Fail(c, kExitNoSuchInput, FillIn(Tr("%s: holds no camera settings"), {name})), {}};
    case RecordRead::Failed:
        break;
    }
    OpenedFile again = ActiveFileSystem().OpenToRead(path, links);
    std::uint8_t start[64] = {};
    std::size_t got = 0;
    const bool readable = again.file && again.file->ReadStart(start, sizeof start, got) && got > 0;
    if (again.file)
        again.file->Close();
    // Text where a record was meant: a settings file, most likely, which has no format version
    // to tell.
    const bool text = readable && std::all_of(start, start + got, [](std::uint8_t b) {
                          return b == '\t' || b == '\n' || b == '\r' || b >= 0x20;
                      });
    if (text)
        // TRANSLATORS: %s is a file's name; "lp2cel check" and "lp2cel write" stay as they are.
        return {Fail(c, kExitBreaksRule,
                     FillIn(Tr("%s: is text, not a settings record (LP2CEL.CFG); a settings file goes to "
                               "\"lp2cel check\" or \"lp2cel write\""),
                            {name})),
                {}};
    // A card's file is named too, so that a permission problem says where it is.
    const std::string where = name == path ? name : name + ", " + path;
    return {Fail(c, readable ? kExitBreaksRule : kExitReadWrite, where + ": " + Tr(read.reason.c_str())), {}};
}

std::string CardNames(const std::vector<CardOnHost>& cards)
{
    std::string names;
    for (const CardOnHost& card : cards)
        names += (names.empty() ? "" : ", ") + card.entry;
    return names;
}

Result<CardOnHost> FindCard(CommandContext& c, const std::string& name)
{
    const std::vector<CardOnHost> cards = UsableCards(c.volumes);
    const NamedCard found = FindCardByName(cards, name);
    switch (found.status) {
    case NamedCard::Found:
        break;
    case NamedCard::NotFound:
        if (cards.empty())
            // TRANSLATORS: %s is the card's drive or label as given on the command line.
            return {
                Fail(c, kExitNoSuchInput, FillIn(Tr("no card \"%s\" among the usable cards: there is none"), {name})),
                {}};
        // TRANSLATORS: the first %s is the card's drive or label as given on the command line,
        // the second the usable cards' drives and labels, separated by commas.
        return {Fail(c, kExitNoSuchInput,
                     FillIn(Tr("no card \"%s\" among the usable cards: the cards are %s"), {name, CardNames(cards)})),
                {}};
    case NamedCard::Ambiguous:
        // TRANSLATORS: the first %s is the name given for a card, the second the list of the
        // cards' drives and labels, separated by commas.
        return {Fail(c, kExitNoSuchInput,
                     FillIn(Tr("more than one card answers to \"%s\": name it by a name only one has, "
                               "as list-cards shows them (%s)"),
                            {name, CardNames(cards)})),
                {}};
    }
    // A card the system has not mounted yet is mounted, as choosing it in the wizard does.
    if (const MountOutcome mounted = c.volumes.MakeReady(found.card->drive); !mounted)
        return {Fail(c, kExitReadWrite, MountFailedMessage(mounted)), {}};
    return {kExitDone, *found.card};
}

// What a card holds now: its record, or the factory settings when it holds none or one that
// cannot be read (saving replaces it, as in the wizard), with what became of reading it.
struct CardRecord
{
    CellConfig record;
    RecordRead read;
};
CardRecord RecordOnCard(CommandContext& c, const CardOnHost& card)
{
    const RecordRead read = ReadRecordFile(c.volumes.RealPath(CellCfgPath(card.drive)), Links::Refuse);
    return {read.status == RecordRead::Loaded ? read.record : FactoryRecord(), read};
}

// One problem the checks before saving find, with the key of the answer it sends the user to.
struct Problem
{
    std::string key;  // "smtp.port"; empty for none
    std::string message;
};

std::vector<Problem> ProblemsOf(const CellConfig& record)
{
    std::vector<Problem> problems;
    for (const ReportLine& line : CheckRecord(record).lines) {
        const char* key = RowOf(line.field).key;
        problems.push_back({key ? key : "", LineText(line.text)});
    }
    return problems;
}

// "smtp.port: Missing the SMTP server port", one a line: the same lines for check (standard
// output) and write (its errors).
void PrintProblems(std::ostream& out, const std::vector<Problem>& problems)
{
    for (const Problem& problem : problems)
        out << (problem.key.empty() ? std::string() : problem.key + ": ") << problem.message << '\n';
}

// The file's answers over `record`, or the file's problems, one line each.
int ApplyFile(CommandContext& c, const std::string& path, const std::string& text, CellConfig& record)
{
    const SettingsFileOutcome outcome = ApplySettingsFile(text, record);
    if (outcome)
        return kExitDone;
    const std::string name = path == kStandardInput ? Tr("standard input") : path;
    for (const std::string& line : ReportLines(outcome.reason + "\r\n"))
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t end = std::min(line.find('\n', start), line.size());
            c.err << name << ": " << line.substr(start, end - start) << '\n';
            start = end + 1;
        }
    return kExitBreaksRule;
}
}  // namespace

int Fail(CommandContext& c, int status, const std::string& message)
{
    c.err << kProgram << message << '\n';
    return status;
}

void Say(CommandContext& c, const std::string& line)
{
    if (!c.quiet)
        c.out << line << '\n';
}

int ListCards(CommandContext& c, const CommandArgs&)
{
    const std::vector<CardOnHost> cards = UsableCards(c.volumes);
    if (cards.empty())
        c.err << kProgram << Tr("no usable card: put an SD card in a card reader") << '\n';
    JsonValue list = JsonValue::Array();
    for (const CardOnHost& card : cards) {
        const std::optional<VolumeInfo> info = c.volumes.QueryVolume(card.drive);
        const std::string fileSystem = info ? info->fileSystem : "";
        // Words that stay the same in every language, for scripts, and say what show does:
        // "configured" shows settings, "new" has none to show, "unreadable" fails with why.
        const char* state = "new";
        switch (ReadRecordFile(c.volumes.RealPath(CellCfgPath(card.drive)), Links::Refuse).status) {
        case RecordRead::Loaded:
            state = "configured";
            break;
        case RecordRead::Failed:
            state = "unreadable";
            break;
        case RecordRead::Missing:
            break;
        }
        if (c.json) {
            list.Add(JsonValue::Object()
                         .Set("drive", JsonValue::Text(card.drive))
                         .Set("label", JsonValue::Text(card.label))
                         .Set("fileSystem", JsonValue::Text(fileSystem))
                         .Set("state", JsonValue::Text(state))
                         .Set("mountFolder", JsonValue::Text(card.root))
                         .Set("device", JsonValue::Text(card.names.device))
                         .Set("uuid", JsonValue::Text(card.names.uuid)));
            continue;
        }
        // The names that stay while the card is in follow the drive, which may move.
        c.out << card.drive << '\t' << card.label << '\t' << fileSystem << '\t' << state << '\t' << card.root << '\t'
              << card.names.device << '\t' << card.names.uuid << '\n';
    }
    if (c.json)
        c.out << list.Written();
    return kExitDone;
}

int ShowSettings(CommandContext& c, const CommandArgs& args)
{
    const std::string cardOrFile = args.Param(0);
    const bool withSecrets = args.Has("with-secrets");
    Result<CellConfig> record;
    const EntryKind kind = ActiveFileSystem().KindOf(cardOrFile, Links::Follow);
    if (kind == EntryKind::RegularFile) {
        record = ReadRecord(c, cardOrFile, cardOrFile, Links::Follow);
    } else if (kind != EntryKind::Missing && !FindCardByName(UsableCards(c.volumes), cardOrFile).card) {
        // A folder or a FIFO that names no card: what it is, not "no card".
        return Fail(c, kExitNoSuchInput,
                    kind == EntryKind::Folder
                        // TRANSLATORS: %s is a folder's name.
                        ? FillIn(Tr("%s: is a folder, neither a card nor a settings record"), {cardOrFile})
                        // TRANSLATORS: %s is a path to a FIFO, a device or a socket.
                        : FillIn(Tr("%s: is not a regular file, neither a card nor a settings record"), {cardOrFile}));
    } else {
        const Result<CardOnHost> card = FindCard(c, cardOrFile);
        if (!card)
            return card.status;
        record = ReadRecord(c, c.volumes.RealPath(CellCfgPath(card.value.drive)), card.value.entry, Links::Refuse);
    }
    if (!record)
        return record.status;
    const CarrierLabels labels = LabelsShownFor(record.value);
    if (!c.json) {
        c.out << WriteSettingsFile(record.value, labels, withSecrets);
        return kExitDone;
    }
    // The settings file's keys and values, a table an object.
    JsonValue settings = JsonValue::Object();
    JsonValue table;
    std::string tableName;
    for (const SettingsEntry& entry : SettingsEntries(record.value, labels, withSecrets)) {
        const JsonValue value = entry.isNumber ? JsonValue::Number(entry.number) : JsonValue::Text(entry.text);
        if (entry.table.empty()) {
            settings.Set(entry.name, value);
            continue;
        }
        if (entry.table != tableName) {
            if (!tableName.empty())
                settings.Set(tableName, table);
            tableName = entry.table;
            table = JsonValue::Object();
        }
        table.Set(entry.name, value);
    }
    if (!tableName.empty())
        settings.Set(tableName, table);
    c.out << settings.Written();
    return kExitDone;
}

int CheckSettingsFile(CommandContext& c, const CommandArgs& args)
{
    const std::string settingsFile = args.Param(0);
    const std::string cardName = args.Value("card");
    const Result<std::string> text = ReadSettingsText(c, settingsFile);
    if (!text)
        return text.status;
    CellConfig record = FactoryRecord();
    if (!cardName.empty()) {
        const Result<CardOnHost> card = FindCard(c, cardName);
        if (!card)
            return card.status;
        const CardRecord held = RecordOnCard(c, card.value);
        record = held.record;
        if (held.read.status == RecordRead::Failed)
            // TRANSLATORS: the first %s is a card ("SDCARD (E:)"), the second why its settings
            // could not be read.
            c.err << kProgram
                  << FillIn(Tr("%s: the card's settings could not be read (%s); checked over the factory "
                               "settings instead"),
                            {card.value.entry, Tr(held.read.reason.c_str())})
                  << '\n';
    }
    if (const int status = ApplyFile(c, settingsFile, text.value, record); status != kExitDone)
        return status;
    StoreAsTheWizardDoes(record);
    const std::vector<Problem> problems = ProblemsOf(record);
    if (c.json) {
        JsonValue list = JsonValue::Array();
        for (const Problem& problem : problems)
            list.Add(JsonValue::Object()
                         .Set("key", JsonValue::Text(problem.key))
                         .Set("message", JsonValue::Text(problem.message)));
        c.out << JsonValue::Object().Set("ok", JsonValue::Bool(problems.empty())).Set("problems", list).Written();
    } else {
        PrintProblems(c.out, problems);
    }
    return problems.empty() ? kExitDone : kExitBreaksRule;
}

int WriteSettings(CommandContext& c, const CommandArgs& args)
{
    struct
    {
        std::string settingsFile;
        std::string card;
        bool eject;
        bool workingCopy;
        bool force;
    } const request{args.Param(0), args.Value("card"), args.Has("eject"), args.Has("working-copy"), args.Has("force")};
    const Result<std::string> text = ReadSettingsText(c, request.settingsFile);
    if (!text)
        return text.status;
    const Result<CardOnHost> card = FindCard(c, request.card);
    if (!card)
        return card.status;
    const CardRecord held = RecordOnCard(c, card.value);
    CellConfig record = held.record;
    const bool otherVersion =
        held.read.status == RecordRead::Failed && held.read.version != 0 && held.read.version != kCellConfigVersion;
    if (otherVersion && !request.force)
        // TRANSLATORS: the first %s is a card ("SDCARD (E:)"), the second its file's format
        // version; --force stays as it is.
        return Fail(c, kExitBreaksRule,
                    FillIn(Tr("%s: the card holds settings of format version %s, which this program cannot "
                              "read; nothing written (--force replaces them)"),
                           {card.value.entry, std::to_string(held.read.version)}));
    if (const int status = ApplyFile(c, request.settingsFile, text.value, record); status != kExitDone)
        return status;
    StoreAsTheWizardDoes(record);
    if (const std::vector<Problem> problems = ProblemsOf(record); !problems.empty()) {
        c.err << kProgram << Tr("nothing written: the settings fail the checks before saving") << '\n';
        PrintProblems(c.err, problems);
        return kExitBreaksRule;
    }

    if (held.read.status == RecordRead::Failed)
        // TRANSLATORS: the first %s is a card ("SDCARD (E:)"), the second why its settings could
        // not be read.
        c.err << kProgram
              << FillIn(Tr("%s: the settings the card held could not be read (%s); they are replaced"),
                        {card.value.entry, Tr(held.read.reason.c_str())})
              << '\n';

    // The wizard's own save: only on the card chosen, never through a link, read back
    // afterwards; the working copy (when asked) only once the card holds the settings.
    const CardVolume volume = DescribeCard(c.volumes, PrepareCard(c.volumes, card.value.drive));
    SaveRequest save;
    save.record = record;
    save.cardPath = volume.cfgPath;
    save.card = {volume.root, StillThereTest(c.volumes, volume)};
    if (request.workingCopy)
        save.workingCopyPath = WorkingCopyPath(HostPathStyle(), c.programFolder, HostUserConfigDir());
    save.order = SaveOrder::CardFirst;
    const SaveOutcome saved = SaveCopies(save);
    if (saved.card.state != CopyOutcome::Saved)
        return Fail(c, saved.card.cardGone ? kExitCardWentAway : kExitReadWrite,
                    card.value.entry + ": " + Tr(saved.card.reason.c_str()));
    // TRANSLATORS: %s is the card's label and drive, as in "CAMERA (E:)".
    Say(c, FillIn(Tr("The settings have been saved on %s."), {card.value.entry}));
    int status = kExitDone;
    if (saved.workingCopy.state == CopyOutcome::Failed)
        // TRANSLATORS: the first %s is the working copy's path, the second why it failed.
        status = Fail(c, kExitWorkingCopyNotSaved,
                      FillIn(Tr("the card holds the settings, but the working copy %s could not be saved: %s"),
                             {saved.workingCopy.path, Tr(saved.workingCopy.reason.c_str())}));
    else if (saved.workingCopy.state == CopyOutcome::Saved)
        // TRANSLATORS: %s is the working copy's path.
        Say(c, FillIn(Tr("The working copy has been saved in %s."), {saved.workingCopy.path}));

    if (request.eject) {
        const EjectOutcome ejected = EjectSavedCard(c.volumes, volume.cfgPath);
        if (!ejected.ejected)
            return Fail(c, status == kExitDone ? kExitReadWrite : status,
                        Tr(kCardNotEjectedText) + Tr(ejected.reason.c_str()));
        Say(c, Tr(kCardEjectedText));
    }
    return status;
}

int DiffSettings(CommandContext& c, const CommandArgs& args)
{
    const std::string settingsFile = args.Param(0);
    const Result<std::string> text = ReadSettingsText(c, settingsFile);
    if (!text)
        return text.status;
    const Result<CardOnHost> card = FindCard(c, args.Value("card"));
    if (!card)
        return card.status;
    const CardRecord held = RecordOnCard(c, card.value);
    CellConfig record = held.record;
    if (const int status = ApplyFile(c, settingsFile, text.value, record); status != kExitDone)
        return status;
    StoreAsTheWizardDoes(record);

    // The wizard's line about the card, then each answer that would change, as its summary
    // names and shows them (a secret in words, never its characters).
    const CardContents contents = CompareWithCard(held.read, record);
    if (contents.kind == CardContents::Same)
        return kExitDone;
    if (contents.kind == CardContents::NoFile) {
        // TRANSLATORS: %s is the card's label and drive, as in "CAMERA (E:)".
        c.out << FillIn(Tr("%s holds no settings: write would save all of them."), {card.value.entry}) << '\n';
        return kExitDiffers;
    }
    c.out << CardContentsLine(contents) << '\n';
    if (contents.kind == CardContents::Unreadable)
        return kExitDiffers;
    const CarrierLabels labels = LabelsShownFor(record);
    const CarrierLabels cardLabels = CardLabelsBeside(held.record, record, labels);
    for (const SummaryRow& row : SummaryRows(held.record, cardLabels, record, labels)) {
        if (!row.differs)
            continue;
        const char* key = row.kind == SummaryRow::Field     ? RowOf(row.answer).key
                          : row.kind == SummaryRow::Country ? "sim.country"
                                                            : "sim.carrier";
        // TRANSLATORS: an answer that write would change: its key, its name, the value on the
        // card and the value write would save.
        c.out << FillIn(Tr("%s (%s): %s -> %s"), {key ? key : "", row.name, row.onCard, row.toSave}) << '\n';
    }
    return kExitDiffers;
}
