#include "card/CardEject.h"

const char* const kCardEjectedText = "The card has been ejected and can now be removed.";
const char* const kCardNotEjectedText = "The card could not be ejected: ";

namespace
{
const char* const kRemoveSafelyText =
    "Eject it from the desktop before you remove it, once nothing uses it any more.";
}

EjectOutcome EjectSavedCard(HostVolumes& volumes, const std::string& cardCfgPath)
{
    return volumes.Eject(cardCfgPath);
}

std::string NoticeAfterEject(const std::string& savedNotice, const EjectOutcome& outcome)
{
    if (outcome.ejected)
        return savedNotice + "\n\n" + kCardEjectedText;
    return savedNotice + "\n\n" + kCardNotEjectedText + outcome.reason + ".\n" + kRemoveSafelyText;
}
