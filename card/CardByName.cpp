/*
 * Resolves a typed name in two passes over the cards: first as a drive, then, when no drive
 * matches, as a label that only one card may bear.
 */
#include "card/CardByName.h"

#include "config/Host.h"

namespace
{
// "e", "E:" and "E:\" all name drive E:.
std::string AsDriveName(const std::string& name)
{
    std::string drive = UpperAscii(name);
    // The slash goes before the length test: "e:\" becomes "E:", and "e\" becomes "E", then "E:".
    if (!drive.empty() && (drive.back() == '\\' || drive.back() == '/'))
        drive.pop_back();
    if (drive.size() == 1)
        drive += ':';
    return drive;
}
}  // namespace

NamedCard FindCardByName(const std::vector<CardOnHost>& cards, const std::string& name)
{
    const std::string drive = AsDriveName(name);
    for (const CardOnHost& card : cards)
        if (card.drive == drive)
            return {NamedCard::Found, card};

    NamedCard found;
    const std::string label = UpperAscii(name);
    for (const CardOnHost& card : cards) {
        if (UpperAscii(card.label) != label)
            continue;
        // A filled card marks an earlier match; a second one drops it, so neither is returned.
        if (found.card)
            return {NamedCard::Ambiguous, std::nullopt};
        found = {NamedCard::Found, card};
    }
    return found;
}
