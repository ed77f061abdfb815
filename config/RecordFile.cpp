#include "config/RecordFile.h"

#include "host/Host.h"
#include "host/Translate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

const char* const kCardGoneReason = N_("The card is no longer there");
const char* const kCardDidNotKeepReason = N_("The card did not keep what was written");
const char* const kNotOnCardReason = N_("The file would not be on the card itself");
const char* const kFileTooLargeReason = N_("The file is too large to be a settings file");

namespace
{
namespace fs = std::filesystem;

const std::uint8_t* BytesOf(const CellConfig& record)
{
    return reinterpret_cast<const std::uint8_t*>(&record);
}

std::string Utf8(const fs::path& path)
{
    return path.u8string();
}

std::string ParentOf(const std::string& path)
{
    return Utf8(fs::u8path(path).parent_path());
}

// Makes the folders from `base` (which exists) down to `folder` that are missing, one at a
// time, and makes each new entry last.
FileOutcome MakeFolders(FileSystem& files, const fs::path& base, const fs::path& folder, Links links)
{
    const fs::path below = folder.lexically_relative(base);
    fs::path current = base;
    for (const fs::path& part : below) {
        if (part.empty() || part == ".")
            continue;
        const fs::path parent = current;
        current /= part;
        const std::string path = Utf8(current);
        switch (files.KindOf(path, links)) {
        case EntryKind::Folder:
        case EntryKind::Unknown:  // the open below tells why, if it matters
            continue;
        case EntryKind::Missing: {
            const FileOutcome made = files.MakeFolder(path);
            if (!made && files.KindOf(path, links) != EntryKind::Folder)
                return FileOutcome::Failed(path + ": " + made.reason);
            if (made) {
                const FileOutcome flushed = files.FlushFolder(Utf8(parent));
                if (!flushed)
                    return FileOutcome::Failed(Utf8(parent) + ": " + flushed.reason);
            }
            continue;
        }
        case EntryKind::Link:
            return FileOutcome::Failed(path + ": " + kLinkReason);
        case EntryKind::RegularFile:
        case EntryKind::Other:
            return FileOutcome::Failed(path + ": " + Tr(N_("Not a folder")));
        }
    }
    return {};
}

struct WriteRules
{
    Links links = Links::Follow;
    std::string volume;     // the volume the file must be on; any when empty
    bool readBack = false;  // compare what the medium holds afterwards
};

// The new file is made under a name beside the old one that the camera never reads and that is
// this save's own ("LP2CEL-1F3A9C07.TMP"), and only then put in the old one's place.
std::string TemporaryPathFor(const std::string& path)
{
    static std::mt19937 random{std::random_device{}()};
    char mark[16];
    std::snprintf(mark, sizeof mark, "-%08X", static_cast<unsigned>(random() & 0xFFFFFFFFu));
    const fs::path file = fs::u8path(path);
    return Utf8(file.parent_path() / fs::u8path(Utf8(file.stem()) + mark + ".TMP"));
}

// Whether a folder entry is a temporary file of a save of the file whose name has `stem`: its
// own kind of name, or the one name earlier versions used ("LP2CEL.TMP"), in any case.
bool IsTemporaryName(const std::string& name, const std::string& stem)
{
    const std::string upper = UpperAscii(name);
    const std::string start = UpperAscii(stem);
    if (upper == start + ".TMP")
        return true;
    const std::size_t n = start.size();
    if (upper.size() != n + 13 || upper.compare(0, n, start) != 0 || upper[n] != '-' ||
        upper.compare(n + 9, 4, ".TMP") != 0)
        return false;
    return std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(n + 1),
                       upper.begin() + static_cast<std::ptrdiff_t>(n + 9),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// Where the record goes: the path itself, or where the user's link leads when links are followed.
FileOutcome Destination(FileSystem& files, const std::string& path, Links links, std::string& target)
{
    target = path;
    EntryKind kind = files.KindOf(path, Links::Refuse);
    if (kind == EntryKind::Link) {
        if (links == Links::Refuse)
            return FileOutcome::Failed(kLinkReason);
        if (const FileOutcome resolved = files.ResolveLinks(path, target); !resolved)
            return resolved;
        kind = files.KindOf(target, Links::Refuse);
    }
    if (kind == EntryKind::Folder || kind == EntryKind::Other)
        return FileOutcome::Failed(kNotRegularFileReason);
    return {};
}

// One save at a time in a folder, whichever program makes it: a second one waits a while for
// the first to end, then gives up. The lock is held until the file is in place and read back.
LockedFolder LockForSave(FileSystem& files, const std::string& folder)
{
    const auto giveUp = std::chrono::steady_clock::now() + files.LockWait();
    for (;;) {
        LockedFolder locked = files.LockFolder(folder);
        if (!locked.busy || std::chrono::steady_clock::now() >= giveUp)
            return locked;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A temporary file found while the folder's lock is held is a save's that was interrupted
// (none other writes one without the lock): it is never settings, and goes. A link there goes
// itself, whatever it leads to.
FileOutcome RemoveLeftover(FileSystem& files, const std::string& temporary)
{
    switch (files.KindOf(temporary, Links::Refuse)) {
    case EntryKind::Missing:
        return {};
    case EntryKind::RegularFile:
    case EntryKind::Link:
    case EntryKind::Unknown:  // the removal tells why, if it fails
        break;
    case EntryKind::Folder:
    case EntryKind::Other:
        return FileOutcome::Failed(temporary + ": " + kNotRegularFileReason);
    }
    const FileOutcome removed = files.Remove(temporary);
    return removed ? removed : FileOutcome::Failed(temporary + ": " + removed.reason);
}

// The largest file whose bytes after the record a save carries over: far more than any camera
// puts there, little enough to hold in memory.
constexpr std::size_t kLargestFileKept = 1024 * 1024;

// The bytes the new file holds: the record, then whatever the old file held after it.
FileOutcome NewContent(FileSystem& files, const std::string& target, const CellConfig& record,
                       std::vector<std::uint8_t>& content)
{
    content.assign(BytesOf(record), BytesOf(record) + sizeof record);
    if (files.KindOf(target, Links::Refuse) == EntryKind::Missing)
        return {};
    if (const FileOutcome allowed = files.MayChange(target); !allowed)
        return allowed;
    OpenedFile old = files.OpenToRead(target, Links::Refuse);
    if (!old.file)
        return old.outcome;
    std::vector<std::uint8_t> held(kLargestFileKept + 1);
    std::size_t got = 0;
    const FileOutcome read = old.file->ReadStart(held.data(), held.size(), got);
    old.file->Close();
    if (!read)
        return read;
    if (got > kLargestFileKept)
        return FileOutcome::Failed(Tr(kFileTooLargeReason));
    if (got > sizeof record)
        content.insert(content.end(), held.begin() + sizeof record, held.begin() + got);
    return {};
}

// Writes the new file in full under the temporary name, flushes it and, where asked, reads it
// back from the medium.
FileOutcome WriteTemporary(FileHandle& file, const std::vector<std::uint8_t>& content, const WriteRules& rules)
{
    if (!rules.volume.empty() && file.Volume() != rules.volume)
        return FileOutcome::Failed(kNotOnCardReason);
    FileOutcome outcome = file.WriteStart(content.data(), content.size());
    if (outcome)
        outcome = file.Flush();
    if (outcome && rules.readBack) {
        std::vector<std::uint8_t> kept(content.size());
        std::size_t got = 0;
        outcome = file.ReadStartFromMedium(kept.data(), kept.size(), got);
        if (outcome && (got != kept.size() || kept != content))
            outcome = FileOutcome::Failed(kCardDidNotKeepReason);
    }
    const FileOutcome closed = file.Close();
    return outcome ? closed : outcome;
}

// What the medium holds under the file's own name, now that it is in place: the new file, not
// the temporary one it was (which another program could have replaced or unlinked).
FileOutcome ReadBackInPlace(FileSystem& files, const std::string& target, const std::vector<std::uint8_t>& content)
{
    OpenedFile placed = files.OpenToRead(target, Links::Refuse);
    if (!placed.file)
        return FileOutcome::Failed(kCardDidNotKeepReason);
    std::vector<std::uint8_t> kept(content.size() + 1);
    std::size_t got = 0;
    const FileOutcome read = placed.file->ReadStartFromMedium(kept.data(), kept.size(), got);
    placed.file->Close();
    if (!read)
        return read;
    kept.resize(got);
    return kept == content ? FileOutcome{} : FileOutcome::Failed(kCardDidNotKeepReason);
}

// Replaces the file whole or not at all: the new content goes to a temporary file beside it,
// which takes the old one's place in one step once it is complete and on the medium. Stopped
// at any point, the file is the old one or the new one; a failure leaves the old one as it was.
FileOutcome WriteRecord(FileSystem& files, const std::string& path, const CellConfig& record, const WriteRules& rules)
{
    std::string target;
    if (const FileOutcome found = Destination(files, path, rules.links, target); !found)
        return found;
    const std::string parent = ParentOf(target);
    const std::string folder = parent.empty() ? std::string(".") : parent;
    const std::string temporary = TemporaryPathFor(target);
    const LockedFolder locked = LockForSave(files, folder);
    if (!locked.lock)
        return locked.busy ? FileOutcome::Failed(kSaveBusyReason)
                           : FileOutcome::Failed(folder + ": " + locked.outcome.reason);
    const std::string stem = Utf8(fs::u8path(target).stem());
    for (const std::string& name : files.EntriesOf(folder))
        if (IsTemporaryName(name, stem))
            if (const FileOutcome cleared = RemoveLeftover(files, Utf8(fs::u8path(folder) / fs::u8path(name)));
                !cleared)
                return cleared;
    std::vector<std::uint8_t> content;
    if (const FileOutcome read = NewContent(files, target, record, content); !read)
        return read;

    OpenedFile created = files.CreateNew(temporary);
    if (!created.file)
        return created.outcome;
    FileOutcome outcome = WriteTemporary(*created.file, content, rules);
    if (outcome)
        outcome = files.Replace(temporary, target);
    if (!outcome) {
        files.Remove(temporary);
        files.FlushFolder(folder);
        return outcome;
    }
    // The new entry must last as well as its bytes.
    if (const FileOutcome flushed = files.FlushFolder(folder); !flushed)
        return FileOutcome::Failed(folder + ": " + flushed.reason);
    return rules.readBack ? ReadBackInPlace(files, target, content) : outcome;
}

CellConfig WithCurrentHeader(CellConfig record)
{
    record.header.version = kCellConfigVersion;
    record.header.payloadLength = static_cast<std::uint16_t>(kCellConfigPayloadSize);
    return record;
}
}  // namespace

RecordRead ReadRecordFile(const std::string& path, Links links)
{
    FileSystem& files = ActiveFileSystem();
    RecordRead result;
    switch (files.KindOf(path, links)) {
    case EntryKind::Missing:
    case EntryKind::Folder:
        return result;
    case EntryKind::Link:
        return {RecordRead::Failed, {}, kLinkReason};
    case EntryKind::Other:
        return {RecordRead::Failed, {}, kNotRegularFileReason};
    default:
        break;
    }
    OpenedFile opened = files.OpenToRead(path, links);
    if (!opened.file)
        return {RecordRead::Failed, {}, opened.outcome.reason};

    CellConfig record{};
    std::size_t got = 0;
    const FileOutcome read = opened.file->ReadStart(reinterpret_cast<std::uint8_t*>(&record), sizeof record, got);
    opened.file->Close();
    if (!read)
        return {RecordRead::Failed, {}, read.reason};
    if (got < sizeof record.header)
        return {RecordRead::Failed, {}, Tr(N_("The file is too short to be a settings file"))};
    const std::uint16_t version = record.header.version;
    if (version != kCellConfigVersion)
        return {RecordRead::Failed,
                {},
                FillIn(Tr(N_("The file's format version is %s, not %s")),
                       {std::to_string(version), std::to_string(kCellConfigVersion)}),
                version};
    if (got < sizeof record)
        return {RecordRead::Failed,
                {},
                FillIn(Tr(N_("The file holds %s of the %s bytes of a settings file")),
                       {std::to_string(got), std::to_string(sizeof record)}),
                version};
    return {RecordRead::Loaded, WithCurrentHeader(record), std::string(), version};
}

FileOutcome WriteWorkingCopy(const std::string& path, const CellConfig& record)
{
    FileSystem& files = ActiveFileSystem();
    const fs::path file = fs::u8path(path);
    if (file.has_parent_path()) {
        const FileOutcome folders = MakeFolders(files, file.root_path(), file.parent_path(), Links::Follow);
        if (!folders)
            return folders;
    }
    return WriteRecord(files, path, WithCurrentHeader(record), WriteRules{});
}

FileOutcome WriteCardCopy(const std::string& path, const CardTarget& card, const CellConfig& record)
{
    FileSystem& files = ActiveFileSystem();
    // Never the computer's own disk in the card's place: a card that went may have left its
    // mount folder behind, or nothing at all.
    if ((card.stillThere && !card.stillThere()) || files.KindOf(card.root, Links::Follow) != EntryKind::Folder)
        return FileOutcome::Failed(kCardGoneReason);

    const fs::path root = fs::u8path(card.root);
    const fs::path folder = fs::u8path(path).parent_path();
    const fs::path below = folder.lexically_relative(root);
    if (below.empty() || *below.begin() == "..")
        return FileOutcome::Failed(kNotOnCardReason);
    const FileOutcome folders = MakeFolders(files, root, folder, Links::Refuse);
    if (!folders)
        return folders;

    WriteRules rules;
    rules.links = Links::Refuse;
    rules.volume = files.VolumeOf(card.root);
    rules.readBack = true;
    const FileOutcome written = WriteRecord(files, path, WithCurrentHeader(record), rules);
    // A card pulled at any step: that is what the user needs to know, not the system's word for
    // the write that failed. Its temporary file goes with the next save.
    if (!written && card.stillThere && !card.stillThere())
        return FileOutcome::Failed(kCardGoneReason);
    return written;
}

const char* const kLoadErrorText = N_("An unexpected error occured while reading the configuration file.");
const char* const kSaveErrorText = N_("Error saving configuration file.");

namespace
{
// The program's message, then which file and the system's reason (the program's own reasons
// in the user's language too; the system's come in its own).
std::string WithReason(const char* message, const std::string& path, const std::string& reason)
{
    return Tr(message) + "\n\n" + path + "\n" + Tr(reason.c_str());
}
}  // namespace

std::string LoadErrorMessage(const std::string& path, const std::string& reason)
{
    return WithReason(kLoadErrorText, path, reason);
}

std::string SaveErrorMessage(const std::string& path, const std::string& reason)
{
    return WithReason(kSaveErrorText, path, reason);
}

FileOutcome LoadConfigFile(const std::string& path)
{
    ResetToFactoryDefaults();
    const RecordRead read = ReadRecordFile(path, Links::Follow);
    switch (read.status) {
    case RecordRead::Missing:
        return {};  // first run: the factory record stands
    case RecordRead::Loaded:
        g_cellConfig = read.record;
        return {};
    case RecordRead::Failed:
        break;
    }
    return FileOutcome::Failed(read.reason);
}

FileOutcome SaveConfigFile(const std::string& path, const CellConfig& record)
{
    return WriteWorkingCopy(path, record);
}

FileOutcome SaveCardConfigFile(const std::string& path, const CardTarget& card, const CellConfig& record)
{
    return WriteCardCopy(path, card, record);
}
