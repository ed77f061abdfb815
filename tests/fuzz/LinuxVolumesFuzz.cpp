// The Linux provider's reading of the mount table, sysfs and udev's label links.
//
// Made-up mount tables over a fixed set of block devices, with mount folders and labels of
// any bytes, escaped as the kernel and udev escape them: each whole-volume mount of a block
// device is a drive from C: in folder order, whose path, label, file system and removability
// are those written. Raw bytes as the mount table: the drives stay consistent.
#include "card/FileSystemNames.h"
#include "card/LinuxVolumes.h"

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr std::size_t kLetters = 'Z' - 'C' + 1;

struct BlockDevice
{
    std::string number;         // "major:minor" as the mount table gives it
    std::string diskPath;       // under sys/devices
    std::string partition;      // empty: the whole disk is mounted
    const char* removableFile;  // content of the disk's `removable`, or none
    const char* mmcType;        // content of device/type, or none
    bool removable;             // what the desktop makes of it

    std::string KernelName() const { return partition.empty() ? fs::path(diskPath).filename().string() : partition; }
};

std::vector<BlockDevice> MakeDevices()
{
    std::vector<BlockDevice> devices = {
        {"179:1", "mmc_host/mmc0/mmc0:0001/block/mmcblk0", "mmcblk0p1", "0", "SD", true},
        {"179:34", "mmc1/mmc1:0001/block/mmcblk1", "mmcblk1p2", "0", "MMC", false},
        {"179:64", "mmc2/mmc2:0001/block/mmcblk2", "", "0", nullptr, true},
        {"8:48", "ata2/block/sdd", "", nullptr, nullptr, false},
    };
    // Enough disks that the drive letters run out.
    for (int i = 0; i < 28; ++i) {
        const std::string disk = "disk" + std::to_string(i);
        const bool removable = i % 3 != 1;
        devices.push_back({"8:" + std::to_string(16 * i + 1), "usb/host" + std::to_string(i) + "/block/" + disk,
                           i % 4 == 0 ? "" : disk + "p1", removable ? "1" : "0", nullptr, removable});
    }
    return devices;
}

const std::vector<BlockDevice>& Devices()
{
    static const std::vector<BlockDevice> devices = MakeDevices();
    return devices;
}

const ScratchFolder& Scratch()
{
    static const ScratchFolder folder("linux");
    return folder;
}

fs::path Root(const char* part)
{
    return Scratch().path() / part;
}

LinuxRoots Roots()
{
    return {Root("proc").string(), Root("sys").string(), (Root("dev") / "disk" / "by-label").string()};
}

void WriteFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

void BuildSysfs()
{
    for (const BlockDevice& d : Devices()) {
        const fs::path disk = Root("sys") / "devices" / d.diskPath;
        fs::create_directories(disk);
        if (d.removableFile)
            WriteFile(disk / "removable", std::string(d.removableFile) + "\n");
        if (d.mmcType) {
            fs::create_directories(disk / "device");
            WriteFile(disk / "device" / "type", std::string(d.mmcType) + "\n");
        }
        fs::path mounted = disk;
        if (!d.partition.empty()) {
            mounted = disk / d.partition;
            fs::create_directories(mounted);
            WriteFile(mounted / "partition", "1\n");
        }
        fs::create_directories(Root("sys") / "dev" / "block");
        fs::create_directory_symlink(mounted, Root("sys") / "dev" / "block" / d.number);
    }
    fs::create_directories(Root("proc") / "self");
}

// The kernel writes these four as octal escapes in mount-table paths.
std::string KernelEscape(const std::string& path)
{
    std::string out;
    for (unsigned char c : path) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// udev keeps a few safe characters in link names and writes the others as \xHH.
std::string UdevEscape(const std::string& label)
{
    static const std::string kSafe = "#+-.:=@_";
    std::string out;
    for (unsigned char c : label) {
        if (std::isalnum(c) || kSafe.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
    }
    return out;
}

std::string LastComponent(const std::string& folder)
{
    return folder.substr(folder.rfind('/') + 1);
}

struct ExpectedDrive
{
    std::string folder;
    std::string label;
    std::string fileSystem;
    bool removable;
};

void CheckDrives(HostVolumes& volumes, const std::vector<ExpectedDrive>& drives)
{
    FUZZ_CHECK(volumes.DriveMask() == ((std::uint32_t{1} << drives.size()) - 1) << ('C' - 'A'));
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string drive = std::string(1, static_cast<char>('C' + i)) + ":";
        const ExpectedDrive& e = drives[i];
        FUZZ_CHECK_EQUAL_TEXT(volumes.RealPath(drive), e.folder);
        FUZZ_CHECK_EQUAL_TEXT(volumes.RealPath(drive + "\\BRANTEL\\LP2CEL.CFG"), e.folder + "/BRANTEL/LP2CEL.CFG");
        FUZZ_CHECK(volumes.DriveTypeOf(drive) == (e.removable ? DriveType::Removable : DriveType::Fixed));
        const auto volume = volumes.QueryVolume(drive + "\\");
        FUZZ_CHECK(volume);
        FUZZ_CHECK_EQUAL_TEXT(volume->label, e.label);
        FUZZ_CHECK_EQUAL_TEXT(volume->fileSystem, e.fileSystem);
    }
}

// A mount table written from the input, with the drives it must give.
void MadeUpTable(FuzzedDataProvider& input)
{
    static const char* const kTypes[] = {"vfat", "exfat", "msdos", "ext4", "ntfs3", "fuseblk", "btrfs"};
    const fs::path mounts = Root("m");
    const fs::path labels = Root("dev") / "disk" / "by-label";
    fs::create_directories(mounts);
    fs::create_directories(labels);

    struct Mounted
    {
        ExpectedDrive drive;
        std::size_t order;
    };
    std::vector<Mounted> expected;
    std::set<std::string> seen;
    std::map<std::string, std::string> labelOf;  // kernel name to label
    std::string table;
    const int count = input.ConsumeIntegralInRange(0, 34);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        const std::size_t which = input.ConsumeIntegralInRange<std::size_t>(0, Devices().size());
        const bool block = which < Devices().size();
        const std::string number = block ? Devices()[which].number : "0:" + std::to_string(20 + i);
        const bool wholeVolume = input.ConsumeProbability<double>() < 0.9;
        std::string name = input.ConsumeRandomLengthString(24);
        name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '\0'; }), name.end());
        if (name.empty() || name == "." || name == "..")
            name = "v" + std::to_string(i);
        const std::string folder = (mounts / name).string();
        fs::create_directories(folder);
        const char* type = kTypes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kTypes) - 1)];

        if (block && input.ConsumeBool()) {
            const std::string label = input.ConsumeRandomLengthString(16);
            const std::string link = UdevEscape(label);
            const std::string kernel = Devices()[which].KernelName();
            if (!label.empty() && !labelOf.count(kernel) && !fs::exists(fs::symlink_status(labels / link))) {
                fs::create_symlink("../../" + kernel, labels / link);
                labelOf[kernel] = label;
            }
        }

        std::string line = std::to_string(30 + i) + " 1 " + number + " " +
                           (wholeVolume ? "/" : KernelEscape("/sub " + name)) + " " + KernelEscape(folder) +
                           " rw,nosuid,nodev,relatime";
        for (int optional = input.ConsumeIntegralInRange(0, 3); optional > 0; --optional)
            line += " shared:" + std::to_string(optional);
        line += std::string(" - ") + type + " " + KernelEscape("/dev/" + name) + " rw,uid=1000\n";
        table += line;

        if (block && wholeVolume && seen.insert(number).second) {
            const BlockDevice& d = Devices()[which];
            expected.push_back({{folder, "", CardFileSystemName(type), d.removable}, expected.size()});
            expected.back().drive.label = d.KernelName();  // resolved once all links exist
        }
    }
    WriteFile(Root("proc") / "self" / "mountinfo", table);

    for (Mounted& m : expected) {
        const auto label = labelOf.find(m.drive.label);
        m.drive.label = label != labelOf.end() ? label->second : LastComponent(m.drive.folder);
    }
    const auto byFolder = [](const Mounted& a, const Mounted& b) { return a.drive.folder < b.drive.folder; };
    std::stable_sort(expected.begin(), expected.end(), byFolder);
    if (expected.size() > kLetters) {
        // Fixed volumes give way so that every card keeps a drive.
        std::stable_partition(expected.begin(), expected.end(), [](const Mounted& m) { return m.drive.removable; });
        expected.resize(kLetters);
        std::stable_sort(expected.begin(), expected.end(), byFolder);
    }
    std::vector<ExpectedDrive> drives;
    for (const Mounted& m : expected)
        drives.push_back(m.drive);
    const auto volumes = MakeLinuxVolumes(Roots());
    CheckDrives(*volumes, drives);
}

// Any bytes as the mount table: drives from C: without gaps, in folder order, each a
// removable or a fixed one. (The kernel writes the device field as major:minor; a made-up
// one such as "." leads elsewhere in the sysfs tree, so the count is not bounded here.)
void RawTable(const std::string& bytes)
{
    WriteFile(Root("proc") / "self" / "mountinfo", bytes);
    const auto volumes = MakeLinuxVolumes(Roots());
    const std::uint32_t mask = volumes->DriveMask();
    const std::uint32_t drives = mask >> ('C' - 'A');
    FUZZ_CHECK((mask & 0x3) == 0 && (drives & (drives + 1)) == 0);
    std::size_t count = 0;
    for (std::uint32_t bits = drives; bits; bits >>= 1)
        ++count;
    FUZZ_CHECK(count <= kLetters);
    std::string previous;
    for (std::size_t i = 0; i < kLetters; ++i) {
        const std::string drive = std::string(1, static_cast<char>('C' + i)) + ":";
        const std::string folder = volumes->RealPath(drive);
        const DriveType type = volumes->DriveTypeOf(drive);
        if (i >= count) {
            FUZZ_CHECK(folder.empty() && type == DriveType::NoRootDir);
            continue;
        }
        FUZZ_CHECK(type == DriveType::Removable || type == DriveType::Fixed);
        FUZZ_CHECK(i == 0 || previous <= folder);
        previous = folder;
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    BuildSysfs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fs::remove_all(Root("m"));
    fs::remove_all(Root("dev"));
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        RawTable(input.ConsumeRemainingBytesAsString());
    else
        MadeUpTable(input);
    return 0;
}
