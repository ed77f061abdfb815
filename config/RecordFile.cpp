#include "config/RecordFile.h"

#include "config/Translate.h"

#include <cstring>
#include <filesystem>

const char* const kCardGoneReason = N_("The card is no longer there");
const char* const kCardDidNotKeepReason = N_("The card did not keep what was written");
const char* const kNotOnCardReason = N_("The file would not be on the card itself");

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
    std::string volume;        // the volume the file must be on; any when empty
    bool readBack = false;     // compare what the medium holds afterwards
    bool ownerOnly = false;    // take wider permission bits away
};

// Writes the record at the start of the file. A file this call created and could not complete
// is removed again; a file that was there before never is.
FileOutcome WriteRecord(FileSystem& files, const std::string& path, const CellConfig& record,
                        const WriteRules& rules)
{
    switch (files.KindOf(path, rules.links)) {
    case EntryKind::Link:
        return FileOutcome::Failed(kLinkReason);
    case EntryKind::Folder:
    case EntryKind::Other:
        return FileOutcome::Failed(kNotRegularFileReason);
    default:
        break;
    }
    OpenedFile opened = files.OpenToWrite(path, rules.links);
    if (!opened.file)
        return opened.outcome;
    FileHandle& file = *opened.file;

    FileOutcome outcome;
    if (!rules.volume.empty() && file.Volume() != rules.volume)
        outcome = FileOutcome::Failed(kNotOnCardReason);
    if (outcome)
        outcome = file.WriteStart(BytesOf(record), sizeof record);
    if (outcome)
        outcome = file.Flush();
    if (outcome && rules.readBack) {
        CellConfig kept{};
        std::size_t got = 0;
        outcome = file.ReadStartFromMedium(reinterpret_cast<std::uint8_t*>(&kept), sizeof kept, got);
        if (outcome && (got != sizeof kept || std::memcmp(&kept, &record, sizeof kept) != 0))
            outcome = FileOutcome::Failed(kCardDidNotKeepReason);
    }
    if (outcome && rules.ownerOnly)
        file.RestrictToOwner();  // a file system without permission bits may refuse: nothing to hide there
    const FileOutcome closed = file.Close();
    if (outcome && !closed)
        outcome = closed;

    if (!opened.created)
        return outcome;
    if (!outcome) {
        files.Remove(path);
        files.FlushFolder(ParentOf(path));
        return outcome;
    }
    // The new file's entry must last as well as its bytes.
    const FileOutcome flushed = files.FlushFolder(ParentOf(path));
    return flushed ? outcome : FileOutcome::Failed(ParentOf(path) + ": " + flushed.reason);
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
    if (record.header.version != kCellConfigVersion)
        return {RecordRead::Failed, {},
                FillIn(Tr(N_("The file's format version is %s, not %s")),
                       {std::to_string(record.header.version), std::to_string(kCellConfigVersion)})};
    if (got < sizeof record)
        return {RecordRead::Failed, {},
                FillIn(Tr(N_("The file holds %s of the %s bytes of a settings file")),
                       {std::to_string(got), std::to_string(sizeof record)})};
    return {RecordRead::Loaded, WithCurrentHeader(record), std::string()};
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
    WriteRules rules;
    rules.ownerOnly = true;
    return WriteRecord(files, path, WithCurrentHeader(record), rules);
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
    return WriteRecord(files, path, WithCurrentHeader(record), rules);
}
