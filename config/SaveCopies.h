#pragma once
// Saving the settings: the card's copy and the computer's working copy, in the one way both
// programs save them. The callers differ only in how they show the outcome.

#include "config/CellConfig.h"
#include "config/RecordFile.h"

#include <string>

enum class SaveOrder
{
    // The working copy, then the card's (the wizard): the answers stay on the computer even
    // when the card fails.
    WorkingCopyFirst,
    // The card's, then the working copy only once the card holds the settings (lp2cel): the
    // working copy never holds what no card took.
    CardFirst,
};

struct SaveRequest
{
    CellConfig record{};
    std::string cardPath;         // the card's LP2CEL.CFG as the host names it; empty: no card copy
    CardTarget card;              // that card's root and its test that it is still the card chosen
    std::string workingCopyPath;  // empty: no working copy
    SaveOrder order = SaveOrder::WorkingCopyFirst;
};

// How one copy went.
struct CopyOutcome
{
    enum State
    {
        NotAsked,  // no path for it
        Saved,     // written (the card's read back)
        Failed,
        NotTried,  // the card's copy failed first (SaveOrder::CardFirst)
    };
    State state = NotAsked;
    std::string path;
    std::string reason;     // when Failed
    bool cardGone = false;  // the card went away (the card's copy only)
};

struct SaveOutcome
{
    CopyOutcome card;
    CopyOutcome workingCopy;
};

// Writes the copies the request names, in its order, each whole or not at all.
SaveOutcome SaveCopies(const SaveRequest& request);
