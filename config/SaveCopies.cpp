/*
 * Runs a save as up to two writes and turns each result into a CopyOutcome. An empty path skips
 * its write and leaves the default NotAsked. Only in the card-first order does one failure stop
 * the other write.
 */
#include "config/SaveCopies.h"

namespace
{
CopyOutcome Written(const std::string& path, const FileOutcome& outcome)
{
    CopyOutcome copy;
    copy.path = path;
    copy.state = outcome ? CopyOutcome::Saved : CopyOutcome::Failed;
    copy.reason = outcome.reason;
    // The reason text is itself the signal, so the card writer must hand back kCardGoneReason
    // unaltered.
    copy.cardGone = !outcome && outcome.reason == kCardGoneReason;
    return copy;
}

CopyOutcome SaveWorkingCopy(const SaveRequest& request)
{
    if (request.workingCopyPath.empty())
        return {};
    return Written(request.workingCopyPath, WriteWorkingCopy(request.workingCopyPath, request.record));
}

CopyOutcome SaveCardCopy(const SaveRequest& request)
{
    if (request.cardPath.empty())
        return {};
    return Written(request.cardPath, WriteCardCopy(request.cardPath, request.card, request.record));
}
}  // namespace

SaveOutcome SaveCopies(const SaveRequest& request)
{
    SaveOutcome outcome;
    if (request.order == SaveOrder::WorkingCopyFirst) {
        outcome.workingCopy = SaveWorkingCopy(request);
        outcome.card = SaveCardCopy(request);
        return outcome;
    }
    outcome.card = SaveCardCopy(request);
    // A card copy that was not asked for is no failure: with an empty cardPath the working copy is
    // still written.
    if (outcome.card.state == CopyOutcome::Failed) {
        outcome.workingCopy.path = request.workingCopyPath;
        outcome.workingCopy.state = request.workingCopyPath.empty() ? CopyOutcome::NotAsked : CopyOutcome::NotTried;
        return outcome;
    }
    outcome.workingCopy = SaveWorkingCopy(request);
    return outcome;
}
