#pragma once
// Which record the wizard starts from, given what the computer and the card hold.

#include "config/RecordFile.h"

enum class StartFrom
{
    Factory,
    WorkingCopy,
    Card,
    AskUser  // both hold a record and they differ
};

// The card's own settings rather than factory ones when the computer has none it can read,
// so a new computer never silently replaces what the camera uses.
StartFrom ChooseStartingRecord(const RecordRead& workingCopy, const RecordRead& card);
