/*
 * Records which volume a card path stands on, so that a later check can ask the provider for the
 * identity at the same root and compare it with the one kept; a path without a drive leaves root
 * and identity empty.
 */
#include "card/CardVolume.h"

#include "card/HostVolumes.h"

CardVolume DescribeCard(HostVolumes& volumes, const std::string& drivePath)
{
    CardVolume card;
    card.cfgPath = volumes.RealPath(drivePath);
    if (const std::optional<DrivePath> split = SplitDrivePath(drivePath)) {
        card.root = volumes.RealPath(std::string{split->letter, ':', '\\'});
        card.identity = volumes.VolumeIdentity(card.root);
    }
    return card;
}

CardVolume DescribeCardAt(HostVolumes& volumes, const std::string& cfgPath, const std::string& root)
{
    CardVolume card;
    card.cfgPath = cfgPath;
    // A Windows drive's root is "E:\"; "E:" alone names the current folder on that drive.
    card.root = (root.size() == 2 && root[1] == ':') ? root + "\\" : root;
    card.identity = volumes.VolumeIdentity(card.root);
    return card;
}

std::function<bool()> StillThereTest(HostVolumes& volumes, const CardVolume& card)
{
    return [&volumes, card] { return IsStillThere(volumes, card); };
}

bool IsStillThere(HostVolumes& volumes, const CardVolume& card)
{
    // An absent volume also answers with an empty identity, so without this test a card never
    // identified would match an empty reader.
    if (card.identity.empty())
        return false;
    return volumes.VolumeIdentity(card.root) == card.identity;
}
