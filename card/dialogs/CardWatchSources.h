#pragma once
// Where the news of volumes coming and going comes from on this host. Each source reports
// through NotifyVolumesMayHaveChanged() for as long as it lives; it never scans itself.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CardWatchSource
{
public:
    virtual ~CardWatchSource() = default;
};

// Makes a watch of type Watch; null when it could not begin watching (IsWatching()).
template <class Watch, class... Args>
std::unique_ptr<CardWatchSource> StartWatch(Args&&... args)
{
    auto watch = std::make_unique<Watch>(std::forward<Args>(args)...);
    if (!watch->IsWatching())
        return nullptr;
    return watch;
}

// The system's own news: on Linux the mount table (/proc/self/mountinfo) and the desktop's
// disk service (UDisks2), on Windows the volume arrival and removal broadcasts. Null when the system offers none.
std::unique_ptr<CardWatchSource> WatchSystemVolumes();

// Folders that stand for cards: one that appears, disappears or is renamed is reported.
// The folders need not exist, nor their parents.
std::unique_ptr<CardWatchSource> WatchCardFolders(const std::vector<std::string>& folders);

// Linux: the mount table at this path (a process's mountinfo); reports each change the
// kernel signals on it. Null when the file cannot be opened.
std::unique_ptr<CardWatchSource> WatchMountTable(const std::string& mountinfoPath);
