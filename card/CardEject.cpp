/*
 * Ejects the card through the volume provider and words the outcome as a paragraph under the save
 * notice.
 */
#include "card/CardEject.h"

#include "host/Translate.h"

const char* const kCardEjectedText = N_("The card has been ejected and can now be removed.");
const char* const kCardNotEjectedText = N_("The card could not be ejected: ");

namespace
{
const char* const kRemoveSafelyText =
    N_("Eject it from the desktop before you remove it, once nothing uses it any more.");
}

EjectOutcome EjectSavedCard(HostVolumes& volumes, const std::string& cardCfgPath)
{
    return volumes.Eject(cardCfgPath);
}

std::string NoticeAfterEject(const std::string& savedNotice, const EjectOutcome& outcome)
{
    if (outcome.ejected)
        return savedNotice + "\n\n" + Tr(kCardEjectedText);
    // The reason goes through Tr as a whole text and must not end in a full stop, since one is
    // added here.
    return savedNotice + "\n\n" + Tr(kCardNotEjectedText) + Tr(outcome.reason.c_str()) + ".\n" + Tr(kRemoveSafelyText);
}
