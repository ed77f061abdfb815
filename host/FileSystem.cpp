/*
 * Writes files whole through whichever FileSystem is active, and keeps the pointer that chooses
 * it.
 */
#include "host/FileSystem.h"

#include "host/Translate.h"

const char* const kNotRegularFileReason = N_("Not a regular file");
const char* const kLinkReason = N_("A link, not a regular file");
const char* const kSaveBusyReason = N_("Another save is writing to this card or folder; try again once it is done");

namespace
{
FileSystem* g_replacement = nullptr;
}

FileOutcome WriteWholeFile(const std::string& path, const std::string& bytes)
{
    FileSystem& files = ActiveFileSystem();
    // A missing target passes, since a first save has nothing to replace.
    if (files.KindOf(path, Links::Follow) == EntryKind::Folder || files.KindOf(path, Links::Follow) == EntryKind::Other)
        return FileOutcome::Failed(kNotRegularFileReason);
    // A name of this program's own beside the file; one an interrupted write left goes first.
    const std::string temporary = path + ".lp2cel-new";
    // Not following links matters: a leftover link leading nowhere would look Missing, and
    // CreateNew would then refuse the name.
    if (files.KindOf(temporary, Links::Refuse) != EntryKind::Missing)
        files.Remove(temporary);
    OpenedFile created = files.CreateNew(temporary);
    if (!created.file)
        return created.outcome;
    FileOutcome outcome = created.file->WriteStart(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (outcome)
        outcome = created.file->Flush();
    // Closes even after a failed write, but the earlier reason wins. The rename must wait for
    // this: Windows will not move a file whose open handle does not share deletion.
    const FileOutcome closed = created.file->Close();
    if (outcome)
        outcome = closed;
    if (outcome)
        outcome = files.Replace(temporary, path);
    if (!outcome)
        files.Remove(temporary);
    return outcome;
}

FileSystem& ActiveFileSystem()
{
    return g_replacement ? *g_replacement : HostFileSystem();
}

// The pointer is borrowed, so the replacement must outlive its use; passing the returned value
// back restores the earlier state, null included.
FileSystem* UseFileSystem(FileSystem* replacement)
{
    FileSystem* previous = g_replacement;
    g_replacement = replacement;
    return previous;
}
