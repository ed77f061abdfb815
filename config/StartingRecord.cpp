/*
 * Picks by read status first, then by content; a failed read counts the same as a missing file.
 */
#include "config/StartingRecord.h"

#include <cstring>

StartFrom ChooseStartingRecord(const RecordRead& workingCopy, const RecordRead& card)
{
    const bool work = workingCopy.status == RecordRead::Loaded;
    if (card.status != RecordRead::Loaded)
        return work ? StartFrom::WorkingCopy : StartFrom::Factory;
    if (!work)
        return StartFrom::Card;
    // Every byte counts, even those after a string's terminator.
    return std::memcmp(&workingCopy.record, &card.record, sizeof(CellConfig)) == 0 ? StartFrom::WorkingCopy
                                                                                   : StartFrom::AskUser;
}
