/*
 * Sets up awkward file-system conditions with direct POSIX and Linux calls. The effective user
 * decides what works: root passes the permission checks, so taking mode bits away does not hinder
 * it, while the mount and the planted link are for root alone and answer with a reason before
 * touching anything. Where errno explains a failure, its text is read straight after the failing
 * call, before another call can overwrite it.
 */
#include "FileAccess.h"

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

struct UnreadableFile::State
{
    std::string path;
};

std::optional<std::string> PermissionsIgnoredBecause()
{
    if (geteuid() == 0)
        return "root reads and writes any file";
    return std::nullopt;
}

std::optional<std::string> UnreadableFile::ImpossibleBecause()
{
    return PermissionsIgnoredBecause();
}

UnreadableFile::UnreadableFile(const std::string& path) : m_state(new State{path})
{
    // The path is stored first because the destructor needs it to give the bits back. Mode 0 shuts
    // out the owner too.
    chmod(path.c_str(), 0);
}

UnreadableFile::~UnreadableFile()
{
    // Sets a fixed 0600, not the mode the file had before.
    chmod(m_state->path.c_str(), 0600);
}

std::optional<std::string> RefuseNewFilesIn(const std::string& folder)
{
    // Read and search stay, so the folder can still be listed and its files opened; only adding or
    // removing entries needs the missing write bit.
    chmod(folder.c_str(), 0500);
    return std::nullopt;
}

std::optional<unsigned> PermissionBits(const std::string& path)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    // The mask drops the file type and the sticky and set-id bits, so a folder of mode 01777 reads
    // as 0777.
    return static_cast<unsigned>(st.st_mode & 0777);
}

std::optional<std::string> DeviceThatRefusesWrites()
{
    return std::string("/dev/full");
}

std::optional<std::string> MakeFifo(const std::string& path)
{
    if (mkfifo(path.c_str(), 0600) != 0)
        return std::string("mkfifo: ") + std::strerror(errno);
    return std::nullopt;
}

// A tmpfs of its own, which only root may mount (and not in every container).
std::optional<std::string> MountSmallFileSystem(const std::string& folder, std::size_t bytes)
{
    if (geteuid() != 0)
        return "only root can mount a file system";
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (mount("lp2cel-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    return std::nullopt;
}

void UnmountSmallFileSystem(const std::string& folder)
{
    // MNT_DETACH takes the mount out of the tree at once, even while something in it is still
    // open.
    umount2(folder.c_str(), MNT_DETACH);
}

std::optional<std::string> DeviceNumberOf(const std::string& path)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
}

std::optional<std::string> ShareFolderWithEveryone(const std::string& folder)
{
    if (chmod(folder.c_str(), 01777) != 0)
        return std::string("chmod: ") + std::strerror(errno);
    return std::nullopt;
}

std::optional<std::string> PlantLinkAsAnotherUser(const std::string& target, const std::string& link)
{
    if (geteuid() != 0)
        return "only root can give a link to another user";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return "this system has no user nobody";
    if (symlink(target.c_str(), link.c_str()) != 0)
        return std::string("symlink: ") + std::strerror(errno);
    // lchown changes the link itself; chown would follow it and change the owner of the target.
    if (lchown(link.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
        return std::string("lchown: ") + std::strerror(errno);
    return std::nullopt;
}
