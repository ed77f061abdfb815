/*
 * Records a card's volume identity when it is chosen and later compares it with a fresh reading
 * from a newly made provider.
 */
#include "card/ChosenCard.h"

#include "card/HostVolumes.h"

ChosenCard DescribeCard(HostVolumes& volumes, const std::string& drivePath)
{
    ChosenCard card;
    card.cfgPath = volumes.RealPath(drivePath);
    if (const std::optional<DrivePath> split = SplitDrivePath(drivePath)) {
        card.root = volumes.RealPath(std::string{split->letter, ':', '\\'});
        card.identity = volumes.VolumeIdentity(card.root);
    }
    return card;
}

bool IsStillThere(const ChosenCard& card)
{
    // Without this, a card that never had an identity would match an empty root, as both sides are
    // empty.
    if (card.identity.empty())
        return false;
    return MakeHostVolumes()->VolumeIdentity(card.root) == card.identity;
}
