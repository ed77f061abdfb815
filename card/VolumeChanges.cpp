/*
 * Keeps a process-wide set of callbacks under one mutex and calls them, in the order they were
 * added, from a copy on the notifying thread.
 */
#include "card/VolumeChanges.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
std::mutex g_mutex;
std::map<int, VolumeChangeListener> g_listeners;
int g_nextId = 1;
}  // namespace

int AddVolumeChangeListener(VolumeChangeListener listener)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    const int id = g_nextId++;
    g_listeners.emplace(id, std::move(listener));
    return id;
}

// A notification already under way may still call the listener after this returns. An unknown id
// is ignored.
void RemoveVolumeChangeListener(int id)
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_listeners.erase(id);
}

void NotifyVolumesMayHaveChanged()
{
    // Called outside the lock, so a listener may add or remove listeners.
    std::vector<VolumeChangeListener> listeners;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        for (const auto& entry : g_listeners)
            listeners.push_back(entry.second);
    }
    for (const VolumeChangeListener& listener : listeners)
        listener();
}
