/*
 * Looks for the one card that answers to a typed name, comparing the name with its drive, label,
 * folder, device and serial number, and gives up at the second match.
 */
#include "card/CardByName.h"

#include "host/Host.h"

namespace
{
// "e", "E:" and "E:\" all name drive E:.
std::string AsDriveName(const std::string& name)
{
    std::string drive = UpperAscii(name);
    if (!drive.empty() && (drive.back() == '\\' || drive.back() == '/'))
        drive.pop_back();
    // The separator is dropped first, so "e\" is down to one letter here: "E\", "E", then "E:".
    if (drive.size() == 1)
        drive += ':';
    return drive;
}

std::string WithoutTrailingSeparator(std::string path)
{
    // Stops at one character, so "/" stays the root folder instead of becoming empty.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

bool AnswersTo(const CardOnHost& card, const std::string& name)
{
    // Without this, an empty name would match a card whose label is empty.
    if (name.empty())
        return false;
    const std::string upper = UpperAscii(name);
    return card.drive == AsDriveName(name) || UpperAscii(card.label) == upper ||
           (!card.root.empty() && WithoutTrailingSeparator(card.root) == WithoutTrailingSeparator(name)) ||
           (!card.names.device.empty() &&
            WithoutTrailingSeparator(card.names.device) == WithoutTrailingSeparator(name)) ||
           (!card.names.uuid.empty() && UpperAscii(card.names.uuid) == upper);
}
}  // namespace

NamedCard FindCardByName(const std::vector<CardOnHost>& cards, const std::string& name)
{
    NamedCard found;
    for (const CardOnHost& card : cards) {
        if (!AnswersTo(card, name))
            continue;
        if (found.card)
            return {NamedCard::Ambiguous, std::nullopt};
        found = {NamedCard::Found, card};
    }
    return found;
}
