#pragma once
// A private D-Bus bus with a stand-in for the desktop's disk service on it, made this
// process's system bus for as long as the object lives. The stand-in (python-dbusmock with
// tests/udisks/udisks2_standin.py) serves the drives and block devices of a scene and records
// the calls it gets.

#include "tests/unit/TempDir.h"

#include <string>
#include <sys/types.h>
#include <vector>

class UDisksStandIn
{
public:
    // `scene` is the JSON text of the stand-in's "drives" and "blocks" members, e.g.
    // R"("drives": [...], "blocks": [...])".
    explicit UDisksStandIn(const std::string& scene);
    ~UDisksStandIn();
    UDisksStandIn(const UDisksStandIn&) = delete;
    UDisksStandIn& operator=(const UDisksStandIn&) = delete;

    // False when the bus or the stand-in could not be started; Problem() says why.
    bool Ready() const { return m_problem.empty(); }
    const std::string& Problem() const { return m_problem; }

    // The calls the stand-in got, in order: "Unmount /org/freedesktop/UDisks2/block_devices/sdb1".
    std::vector<std::string> Calls() const;
    // Where the stand-in mounts a card: a folder named after its label.
    std::string MountBase() const { return (m_dir.path() / "media").string(); }

    // A block device comes (announced with InterfacesAdded) or goes (InterfacesRemoved).
    void AddCard(const std::string& name, const std::string& blockJson);
    void RemoveCard(const std::string& name);

private:
    void CallManager(const char* method, const std::vector<std::string>& args);

    TempDir m_dir;
    std::string m_problem;
    pid_t m_bus = -1;
    pid_t m_service = -1;
    std::string m_address;
    std::string m_previousAddress;
    bool m_hadAddress = false;
};

// The stand-in's block path and drive path for a name.
std::string StandInBlock(const std::string& name);
std::string StandInDrive(const std::string& name);
