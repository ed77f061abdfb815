#pragma once
// News that removable volumes may have come or gone. Whatever learns of it first (the
// system's notifications, a desktop volume service) reports it here; the card windows
// listen through CardWatch and scan again.

#include <functional>

// Runs on the reporting thread: it must be quick and hand the news on to its own thread.
using VolumeChangeListener = std::function<void()>;

// Gives an id for removing the listener again.
int AddVolumeChangeListener(VolumeChangeListener listener);
void RemoveVolumeChangeListener(int id);

// Tells every listener; safe from any thread. Reporting too often costs a rescan, never
// a wrong answer, so a source reports whenever it is unsure.
void NotifyVolumesMayHaveChanged();
