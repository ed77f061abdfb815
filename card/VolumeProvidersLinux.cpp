// The Linux provider: the mounted volumes (from the desktop's disk service, or failing that
// the mount table and sysfs) as drives, mounting a card on request, ejecting and identity.
#include "card/LinuxVolumes.h"

#include "card/FileSystemNames.h"
#include "card/FolderDrives.h"
#include "card/MountTable.h"
#include "card/UDisksCards.h"
#include "card/VolumeProviders.h"
#include "host/FileSystem.h"
#include "host/Translate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// File systems mounted through FUSE (ntfs-3g, exfat-fuse) all show as this type.
const char* const kFuseBlockType = "fuseblk";

const char* const kNoDiskServiceReason = N_("the desktop's disk service (UDisks2) is not running");
const char* const kCardNotMountedReason = N_("it is no longer mounted");

constexpr char kFirstLetter = 'C';

struct MountedVolume
{
    std::string mountFolder;  // empty for a card the system has not mounted
    std::string label;
    std::string fileSystem;
    bool removable = false;
    std::string device;        // "/dev/sdb1"
    std::string udisksObject;  // its block device object there; empty from the mount table
    std::string uuid;          // its file system's serial number, when known
};

std::string ReadFirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// udev writes unsafe label characters, the space among them, as \xHH.
std::string UnescapeUdevName(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            out += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
            continue;
        }
        out += name[i];
    }
    return out;
}

std::string LastComponent(const std::string& path)
{
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos)
        return std::string();
    const std::size_t slash = path.rfind('/', end);
    return path.substr(slash == std::string::npos ? 0 : slash + 1,
                       end - (slash == std::string::npos ? 0 : slash + 1) + 1);
}

// Kernel device name ("sdb1") to the name of udev's link to it in a by-label or by-uuid folder.
std::map<std::string, std::string> ReadDeviceLinks(const std::string& folder)
{
    std::map<std::string, std::string> labels;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        if (!linkError)
            labels.emplace(target.filename().string(), UnescapeUdevName(it->path().filename().string()));
    }
    return labels;
}

// Removable media as the desktop sees them. A partition has no `removable` of its own, so its
// disk decides. Card readers built into the machine show cards as mmcblkN and report 0, so an
// mmc device counts unless it is soldered-in eMMC storage.
bool IsRemovable(const fs::path& deviceDir)
{
    std::error_code ec;
    const fs::path disk = fs::exists(deviceDir / "partition", ec) ? deviceDir.parent_path() : deviceDir;
    if (ReadFirstLine(disk / "removable") == "1")
        return true;
    if (disk.filename().string().rfind("mmcblk", 0) == 0)
        return ReadFirstLine(disk / "device" / "type") != "MMC";
    return false;
}

// A FUSE mount says nothing of what it holds: ask udev, which probed the device when it came,
// and failing that (no udev) the device's first sector, where it may be read.
std::string FuseFileSystem(const LinuxRoots& roots, const std::string& device)
{
    std::ifstream note(fs::path(roots.udevData) / ("b" + device));
    const std::string fromUdev = FileSystemFromUdevData(std::string(std::istreambuf_iterator<char>(note), {}));
    if (!fromUdev.empty())
        return fromUdev;
    std::ifstream in(fs::path(roots.dev) / "block" / device, std::ios::binary);
    unsigned char sector[kBootSectorSize] = {};
    in.read(reinterpret_cast<char*>(sector), sizeof sector);
    const std::string fromSector =
        FileSystemFromBootSector(sector, static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return fromSector.empty() ? kFuseBlockType : fromSector;
}

std::vector<MountedVolume> ReadUDisksVolumes(const UDisksSnapshot& snapshot)
{
    std::vector<MountedVolume> volumes;
    for (const UDisksVolume& v : VolumesFromUDisks(snapshot))
        volumes.push_back({v.mountFolder, v.label, v.fileSystem, v.removable, v.device, v.object, v.uuid});
    return volumes;
}

std::vector<MountEntry> ReadMountTable(const LinuxRoots& roots)
{
    return ReadWholeVolumeMounts((fs::path(roots.proc) / "self" / "mountinfo").string());
}

// The block device's folder in sysfs; nothing for proc, tmpfs, overlay and the like.
std::optional<fs::path> BlockDeviceDir(const LinuxRoots& roots, const std::string& device)
{
    std::error_code ec;
    const fs::path deviceDir = fs::canonical(fs::path(roots.sys) / "dev" / "block" / device, ec);
    return ec ? std::nullopt : std::optional<fs::path>(deviceDir);
}

std::vector<MountedVolume> ReadMountedVolumes(const LinuxRoots& roots)
{
    std::vector<MountedVolume> volumes;
    std::set<std::string> seenDevices;
    const std::map<std::string, std::string> labels = ReadDeviceLinks(roots.byLabel);
    const std::map<std::string, std::string> uuids = ReadDeviceLinks(roots.byUuid);

    for (const MountEntry& mount : ReadMountTable(roots)) {
        if (seenDevices.count(mount.device))
            continue;
        const std::optional<fs::path> deviceDir = BlockDeviceDir(roots, mount.device);
        if (!deviceDir)
            continue;
        seenDevices.insert(mount.device);

        MountedVolume volume;
        volume.mountFolder = mount.folder;
        volume.fileSystem =
            mount.type == kFuseBlockType ? FuseFileSystem(roots, mount.device) : CardFileSystemName(mount.type);
        volume.removable = IsRemovable(*deviceDir);
        const auto label = labels.find(deviceDir->filename().string());
        volume.label = label != labels.end() ? label->second : LastComponent(volume.mountFolder);
        volume.device = (fs::path(roots.dev) / deviceDir->filename()).string();
        if (const auto uuid = uuids.find(deviceDir->filename().string()); uuid != uuids.end())
            volume.uuid = uuid->second;
        volumes.push_back(volume);
    }
    return volumes;
}

// The drives C: to Z:, in mount-folder order, then cards not mounted in device order. With
// more volumes than letters, fixed ones give way so that no card is left without a drive.
std::vector<MountedVolume> AssignDrives(std::vector<MountedVolume> volumes)
{
    const auto byFolder = [](const MountedVolume& a, const MountedVolume& b) {
        if (a.mountFolder.empty() != b.mountFolder.empty())
            return b.mountFolder.empty();
        if (a.mountFolder != b.mountFolder)
            return a.mountFolder < b.mountFolder;
        // Mounts on one folder keep the mount table's order; only cards not mounted go by device.
        return a.mountFolder.empty() && a.device < b.device;
    };
    std::stable_sort(volumes.begin(), volumes.end(), byFolder);
    const std::size_t letters = FolderDrives::LettersFrom(kFirstLetter);
    if (volumes.size() > letters) {
        std::stable_partition(volumes.begin(), volumes.end(), [](const MountedVolume& v) { return v.removable; });
        volumes.resize(letters);
        std::stable_sort(volumes.begin(), volumes.end(), byFolder);
    }
    return volumes;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The device a folder is on, as mountinfo names it ("8:17"). The host's file layer names a
// volume by its device number in decimal, which Linux packs as below.
std::string DeviceOfFolder(const std::string& folder)
{
    const std::string number = HostFileSystem().VolumeOf(folder);
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string();
    const unsigned long long device = std::stoull(number);
    const unsigned long long major = ((device >> 8) & 0xfff) | ((device >> 32) & ~0xfffULL);
    const unsigned long long minor = (device & 0xff) | ((device >> 12) & ~0xffULL);
    return std::to_string(major) + ":" + std::to_string(minor);
}

class LinuxVolumes : public FolderDrives
{
public:
    LinuxVolumes(const LinuxRoots& roots, std::shared_ptr<UDisksService> udisks)
        : FolderDrives(kFirstLetter, '/', Links::Follow),
          m_roots(roots),
          m_udisks(std::move(udisks))
    {
    }

    std::uint32_t DriveMask() override
    {
        const std::optional<UDisksSnapshot> snapshot = m_udisks ? m_udisks->Read() : std::nullopt;
        m_drives = AssignDrives(snapshot ? ReadUDisksVolumes(*snapshot) : ReadMountedVolumes(m_roots));
        m_read = true;
        return MaskOfDrives();
    }

    DriveType DriveTypeOf(const std::string& drive) override
    {
        const MountedVolume* volume = VolumeOfDriveOrRoot(drive);
        if (!volume)
            return DriveType::NoRootDir;
        return volume->removable ? DriveType::Removable : DriveType::Fixed;
    }

    std::optional<VolumeInfo> QueryVolume(const std::string& driveOrRoot) override
    {
        const MountedVolume* volume = VolumeOfDriveOrRoot(driveOrRoot);
        std::error_code ec;
        // The card may have gone since the volume list was read; one not mounted has no folder.
        if (!volume || (!volume->mountFolder.empty() && !fs::is_directory(fs::u8path(volume->mountFolder), ec)))
            return std::nullopt;
        return VolumeInfo{volume->label, volume->fileSystem};
    }

    VolumeNames NamesOf(const std::string& drive) override
    {
        const MountedVolume* volume = VolumeOfDriveOrRoot(drive);
        return volume ? VolumeNames{volume->device, volume->uuid} : VolumeNames{};
    }

    MountOutcome MakeReady(const std::string& drive) override
    {
        const std::optional<DrivePath> split = SplitDrivePath(drive);
        const std::optional<std::size_t> index = split ? DriveAt(split->letter) : std::nullopt;
        if (!index || !m_drives[*index].mountFolder.empty())
            return {};  // mounted already; a card gone since shows when it is written
        MountedVolume& volume = m_drives[*index];
        const UDisksReply reply = m_udisks ? m_udisks->Mount(volume.udisksObject) : UDisksReply{};
        if (!reply.ok || reply.value.empty())
            return {false, m_udisks ? UDisksFailureReason(reply) : kNoDiskServiceReason};
        // The drive keeps its letter until the next scan, so paths formed from it stay valid.
        volume.mountFolder = reply.value;
        return {};
    }

    EjectOutcome Eject(const std::string& realPath) override
    {
        const std::optional<UDisksSnapshot> snapshot = m_udisks ? m_udisks->Read() : std::nullopt;
        if (!snapshot)
            return {false, kNoDiskServiceReason};
        const std::optional<EjectPlan> plan = PlanEject(*snapshot, realPath);
        if (!plan)
            return {false, kCardNotMountedReason};
        for (const std::string& block : plan->unmount) {
            const UDisksReply reply = m_udisks->Unmount(block);
            if (!reply.ok)
                return {false, UDisksFailureReason(reply)};
        }
        // Unmounted, the card is safe to pull out even when the reader then refuses to eject.
        if (plan->finish == EjectPlan::Finish::Eject)
            m_udisks->Eject(plan->drive);
        else if (plan->finish == EjectPlan::Finish::PowerOff)
            m_udisks->PowerOff(plan->drive);
        return {true, {}};
    }

    // The file system's serial number (its UUID) when udev knows it, else the device. The folder
    // must still be that volume's mount: a card pulled out leaves at most an empty folder of the
    // computer's own disk behind.
    std::string VolumeIdentity(const std::string& root) override
    {
        const std::string folder = WithoutTrailingSlash(root);
        // The disk service knows what it mounted, the file system's serial number included.
        if (const std::optional<UDisksSnapshot> snapshot = m_udisks ? m_udisks->Read() : std::nullopt) {
            for (const UDisksBlock& block : snapshot->blocks)
                for (const std::string& mountPoint : block.mountPoints)
                    if (!folder.empty() && WithoutTrailingSlash(mountPoint) == folder)
                        return block.idUuid.empty() ? "udisks " + block.object : "uuid " + block.idUuid;
            return std::string();
        }
        std::optional<MountEntry> mounted;
        for (const MountEntry& mount : ReadMountTable(m_roots))
            if (mount.folder == folder)
                mounted = mount;  // a later mount on the same folder hides the earlier ones
        if (!mounted || DeviceOfFolder(folder) != mounted->device)
            return std::string();
        const std::optional<fs::path> deviceDir = BlockDeviceDir(m_roots, mounted->device);
        if (deviceDir) {
            const std::map<std::string, std::string> uuids = ReadDeviceLinks(m_roots.byUuid);
            const auto uuid = uuids.find(deviceDir->filename().string());
            if (uuid != uuids.end())
                return "uuid " + uuid->second;
        }
        return "device " + mounted->device;
    }

private:
    std::size_t DriveCount() const override { return m_drives.size(); }
    std::string FolderOfDrive(std::size_t index) const override { return m_drives[index].mountFolder; }

    const MountedVolume* VolumeOfDriveOrRoot(const std::string& driveOrRoot)
    {
        if (!m_read)
            DriveMask();
        const std::optional<std::size_t> index = DriveOfNameOrRoot(driveOrRoot);
        return index ? &m_drives[*index] : nullptr;
    }

    LinuxRoots m_roots;
    std::shared_ptr<UDisksService> m_udisks;  // none: the mount table only
    std::vector<MountedVolume> m_drives;      // [0] is C:
    bool m_read = false;
};
}  // namespace

std::unique_ptr<HostVolumes> MakeLinuxVolumes(const LinuxRoots& roots, std::shared_ptr<UDisksService> udisks)
{
    return std::make_unique<LinuxVolumes>(roots, std::move(udisks));
}

std::unique_ptr<HostVolumes> MakePlatformVolumes()
{
    return MakeLinuxVolumes(LinuxRoots{}, MakeSystemUDisks());
}
