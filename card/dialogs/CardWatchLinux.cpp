// Linux: the kernel's mount-table signal, the disk service's D-Bus signals and inotify, all
// waited for by the GUI thread's own event loop (GLib's main loop, which the toolkit runs
// on), so nothing runs while nothing changes.
#include "card/dialogs/CardWatchSources.h"

#include "card/SimulatedVolumes.h"
#include "card/UDisks.h"
#include "card/VolumeChanges.h"

#include <glib-unix.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>

namespace
{
// An open descriptor that the GUI thread's main loop waits on. GLib is used directly: the
// toolkit's own descriptor sources drop a wake-up whose condition is gone by the time it is
// handled, which is just how the mount table signals (see MountTableWatch).
class DescriptorWatch : public CardWatchSource
{
public:
    DescriptorWatch(int fd, GIOCondition conditions) : m_fd(fd)
    {
        if (m_fd >= 0)
            m_source = g_unix_fd_add(m_fd, conditions, &DescriptorWatch::OnReady, this);
    }
    ~DescriptorWatch() override
    {
        if (m_source)
            g_source_remove(m_source);
        if (m_fd >= 0)
            close(m_fd);
    }
    bool IsWatching() const { return m_source != 0; }

protected:
    virtual void OnWakeUp() = 0;
    const int m_fd;

private:
    static gboolean OnReady(gint, GIOCondition, gpointer self)
    {
        static_cast<DescriptorWatch*>(self)->OnWakeUp();
        return G_SOURCE_CONTINUE;
    }
    guint m_source = 0;
};

// The kernel marks a reader of a mountinfo file with POLLERR and POLLPRI whenever that mount
// table changes, and the poll that sees the mark takes it away: nothing need be read, and
// a wake-up counts even when its condition reads empty, as it does when the main loop
// polled once to ask whether anything was pending and again to dispatch it. (The file is
// readable all the time, so readability is never waited for.)
class MountTableWatch : public DescriptorWatch
{
public:
    explicit MountTableWatch(const std::string& path)
        : DescriptorWatch(open(path.c_str(), O_RDONLY | O_CLOEXEC), static_cast<GIOCondition>(G_IO_PRI | G_IO_ERR))
    {
    }

private:
    void OnWakeUp() override { NotifyVolumesMayHaveChanged(); }
};

constexpr std::uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// A card folder appears or goes as an entry of its parent. While the parent itself is
// missing, the nearest folder above that exists is watched for the next step down.
class FolderWatch : public DescriptorWatch
{
public:
    explicit FolderWatch(const std::vector<std::string>& folders)
        : DescriptorWatch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC), G_IO_IN),
          m_folders(folders)
    {
        Arm();
    }

private:
    void OnWakeUp() override
    {
        alignas(inotify_event) char buffer[8192];
        bool relevant = false;
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const char* name = buffer + at + sizeof event;
                relevant |= IsRelevant(event, event.len ? std::string(name) : std::string());
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        if (relevant) {
            Arm();
            NotifyVolumesMayHaveChanged();
        }
    }

    bool IsRelevant(const inotify_event& event, const std::string& name)
    {
        const auto watched = m_watched.find(event.wd);
        if (watched == m_watched.end())
            return false;
        if (event.mask & IN_IGNORED) {
            m_watched.erase(watched);
            return false;
        }
        if (event.mask & (IN_DELETE_SELF | IN_MOVE_SELF))
            return true;
        return watched->second.names.count(name) > 0;
    }

    // Watches the folders on the cards' way and drops watches no longer on any.
    void Arm()
    {
        std::map<int, Watched> kept;
        for (auto& [dir, names] : CardFolderWatchPoints(m_folders)) {
            const int wd = inotify_add_watch(m_fd, dir.c_str(), kFolderEvents);
            if (wd >= 0)
                kept[wd] = Watched{std::move(names)};
        }
        for (const auto& entry : m_watched)
            if (!kept.count(entry.first))
                inotify_rm_watch(m_fd, entry.first);
        m_watched = std::move(kept);
    }

    struct Watched
    {
        std::set<std::string> names;  // entries whose coming or going counts
    };
    std::vector<std::string> m_folders;
    std::map<int, Watched> m_watched;
};
}  // namespace

std::unique_ptr<CardWatchSource> WatchMountTable(const std::string& mountinfoPath)
{
    return StartWatch<MountTableWatch>(mountinfoPath);
}

std::unique_ptr<CardWatchSource> WatchSystemVolumes()
{
    // The mount table tells of cards mounted and unmounted; the desktop's disk service also
    // of cards put in that nobody has mounted.
    struct Both : CardWatchSource
    {
        std::unique_ptr<CardWatchSource> mountTable = WatchMountTable("/proc/self/mountinfo");
        std::unique_ptr<UDisksWatch> diskService = WatchSystemUDisks(NotifyVolumesMayHaveChanged);
    };
    return std::make_unique<Both>();
}

std::unique_ptr<CardWatchSource> WatchCardFolders(const std::vector<std::string>& folders)
{
    return StartWatch<FolderWatch>(folders);
}
