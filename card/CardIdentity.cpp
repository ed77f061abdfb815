/*
 * Builds card records from the drive list and finds a card again in a later one.
 */
#include "card/CardIdentity.h"

#include "card/DriveScan.h"

std::vector<CardOnHost> CardsOnHost(HostVolumes& volumes, const std::vector<std::string>& drives)
{
    std::vector<CardOnHost> cards;
    // The length must be taken from the same layout: "SDCARD (E:)" has 11 characters, less 2 for
    // the drive and 3 for the rest, leaves 6.
    for (const DriveListEntry& entry : DriveListEntries(volumes, drives)) {
        // The line is the label, " (", the drive and ")".
        const std::size_t labelLength = entry.text.size() - entry.drive.size() - 3;
        cards.push_back(CardOnHost{entry.text, entry.drive, volumes.RealPath(entry.drive),
                                   entry.text.substr(0, labelLength), volumes.NamesOf(entry.drive)});
    }
    return cards;
}

std::vector<CardOnHost> UsableCards(HostVolumes& volumes)
{
    return CardsOnHost(volumes, ScanDrives(volumes).drives);
}

std::optional<CardOnHost> FindCard(const std::vector<CardOnHost>& cards, const CardOnHost& card)
{
    // Returns the entry from the list, so its drive letter is the current one.
    for (const CardOnHost& candidate : cards)
        if (candidate.IsSameCard(card))
            return candidate;
    return std::nullopt;
}
