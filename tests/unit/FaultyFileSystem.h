#pragma once
// A file layer for tests: passes every operation to the host's file system, puts in the faults
// a test asks for, and counts what the record's operations asked of it. Alive, it is the one
// the program uses. It can also stop the program dead between two steps, or within a write, as
// a crash, a power cut or a pulled card would.

#include "host/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class FaultyFileSystem : public FileSystem
{
public:
    // The medium fills up after this many more bytes: a write stops there, with this reason.
    std::optional<std::size_t> spaceLeft;
    std::string fullReason = "There is no space left on the device";
    // What the medium gives back differs from what it was given, in one byte.
    bool forgetful = false;
    // The faults hit only files whose path starts with this (all files when empty).
    std::string faultyUnder;

    // What was asked, for the tests to check.
    int readsFromMedium = 0;
    std::vector<std::string> flushedFolders;
    std::vector<std::string> madeFolders;

    // Every step that changes what the medium holds or makes it last, in order, as
    // "<operation> <path>" ("write <path> <bytes>", "replace <from> <to>").
    std::vector<std::string> steps;
    // The program stops once this many steps are done: nothing after them reaches the medium
    // (every later step fails), except that a write which would be the next step leaves its
    // first `bytesOfCutWrite` bytes, when that is set.
    std::optional<std::size_t> stopAfterSteps;
    std::optional<std::size_t> bytesOfCutWrite;
    static constexpr const char* kStoppedReason = "The program stopped here";
    // Called before each step is taken, with the step: a test pauses the save there (and runs
    // another one, say).
    std::function<void(const std::string& step)> beforeStep;
    // How long a save waits for another's lock (the host's wait when unset).
    std::optional<std::chrono::milliseconds> lockWait;

    // Over the host's file system, or over `inner`.
    explicit FaultyFileSystem(FileSystem& inner = HostFileSystem()) : m_inner(inner), m_previous(UseFileSystem(this)) {}
    ~FaultyFileSystem() override { UseFileSystem(m_previous); }
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

    EntryKind KindOf(const std::string& path, Links links) override { return Host().KindOf(path, links); }
    std::string VolumeOf(const std::string& path) override { return Host().VolumeOf(path); }
    std::string IdentityOf(const std::string& path) override { return Host().IdentityOf(path); }

    OpenedFile OpenToRead(const std::string& path, Links links) override
    {
        return Wrap(Host().OpenToRead(path, links), path);
    }
    OpenedFile CreateNew(const std::string& path) override
    {
        if (!Step("create " + path))
            return {nullptr, FileOutcome::Failed(kStoppedReason), false};
        return Wrap(Host().CreateNew(path), path);
    }
    FileOutcome Replace(const std::string& from, const std::string& to) override
    {
        if (!Step("replace " + from + " " + to))
            return FileOutcome::Failed(kStoppedReason);
        return Host().Replace(from, to);
    }
    FileOutcome MayChange(const std::string& path) override { return Host().MayChange(path); }
    FileOutcome ResolveLinks(const std::string& path, std::string& resolved) override
    {
        return Host().ResolveLinks(path, resolved);
    }
    LockedFolder LockFolder(const std::string& folder) override
    {
        if (!Step("lock " + folder))
            return {nullptr, FileOutcome::Failed(kStoppedReason), false};
        return Host().LockFolder(folder);
    }
    std::chrono::milliseconds LockWait() override { return lockWait ? *lockWait : Host().LockWait(); }
    std::vector<std::string> EntriesOf(const std::string& folder) override { return Host().EntriesOf(folder); }

    FileOutcome MakeFolder(const std::string& path) override
    {
        madeFolders.push_back(path);
        if (!Step("make-folder " + path))
            return FileOutcome::Failed(kStoppedReason);
        return Host().MakeFolder(path);
    }
    FileOutcome FlushFolder(const std::string& path) override
    {
        flushedFolders.push_back(path);
        if (!Step("flush-folder " + path))
            return FileOutcome::Failed(kStoppedReason);
        return Host().FlushFolder(path);
    }
    FileOutcome Remove(const std::string& path) override
    {
        if (!Step("remove " + path))
            return FileOutcome::Failed(kStoppedReason);
        return Host().Remove(path);
    }

    bool Stopped() const { return stopAfterSteps && steps.size() >= *stopAfterSteps; }

private:
    class File : public FileHandle
    {
    public:
        File(FaultyFileSystem& owner, std::unique_ptr<FileHandle> real, bool faulty, std::string path)
            : m_owner(owner),
              m_real(std::move(real)),
              m_faulty(faulty),
              m_path(std::move(path))
        {
        }

        FileOutcome ReadStart(std::uint8_t* data, std::size_t size, std::size_t& got) override
        {
            return m_real->ReadStart(data, size, got);
        }
        FileOutcome ReadStartFromMedium(std::uint8_t* data, std::size_t size, std::size_t& got) override
        {
            ++m_owner.readsFromMedium;
            const FileOutcome outcome = m_real->ReadStartFromMedium(data, size, got);
            if (outcome && m_faulty && m_owner.forgetful && got > 100)
                data[100] ^= 0x5A;
            return outcome;
        }
        // A full medium takes what room is left and refuses the rest; a program stopped within
        // the write leaves what it had written so far.
        FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) override
        {
            const bool cut =
                m_owner.bytesOfCutWrite && m_owner.stopAfterSteps && m_owner.steps.size() == *m_owner.stopAfterSteps;
            if (cut) {
                m_owner.steps.push_back("write " + m_path + " " + std::to_string(size));
                if (*m_owner.bytesOfCutWrite > 0)
                    m_real->WriteStart(data, std::min(*m_owner.bytesOfCutWrite, size));
                return FileOutcome::Failed(kStoppedReason);
            }
            if (!m_owner.Step("write " + m_path + " " + std::to_string(size)))
                return FileOutcome::Failed(kStoppedReason);
            if (!m_faulty || !m_owner.spaceLeft || *m_owner.spaceLeft >= size)
                return m_real->WriteStart(data, size);
            const std::size_t room = *m_owner.spaceLeft;
            m_owner.spaceLeft = 0;
            if (room > 0)
                m_real->WriteStart(data, room);
            return FileOutcome::Failed(m_owner.fullReason);
        }
        FileOutcome Flush() override
        {
            if (!m_owner.Step("flush " + m_path))
                return FileOutcome::Failed(kStoppedReason);
            return m_real->Flush();
        }
        std::string Volume() override { return m_real->Volume(); }
        // Closing changes nothing on the medium; a stopped program's files close all the same.
        FileOutcome Close() override { return m_real->Close(); }

    private:
        FaultyFileSystem& m_owner;
        std::unique_ptr<FileHandle> m_real;
        bool m_faulty;
        std::string m_path;
    };

    FileSystem& Host() { return m_inner; }

    OpenedFile Wrap(OpenedFile opened, const std::string& path)
    {
        const bool faulty = path.compare(0, faultyUnder.size(), faultyUnder) == 0;
        if (opened.file)
            opened.file = std::make_unique<File>(*this, std::move(opened.file), faulty, path);
        return opened;
    }

    // Takes the step, unless the program has stopped.
    bool Step(const std::string& step)
    {
        if (Stopped())
            return false;
        if (beforeStep)
            beforeStep(step);
        steps.push_back(step);
        return true;
    }

    FileSystem& m_inner;
    FileSystem* m_previous;
};

// One place to stop the program: after some steps, and within the write that comes next after
// some of its bytes.
struct CrashPoint
{
    std::size_t afterSteps;
    std::optional<std::size_t> bytesOfWrite;

    void StopThere(FaultyFileSystem& files) const
    {
        files.stopAfterSteps = afterSteps;
        files.bytesOfCutWrite = bytesOfWrite;
    }
    std::string Describe() const
    {
        return "stopped after " + std::to_string(afterSteps) + " steps" +
               (bytesOfWrite ? " and " + std::to_string(*bytesOfWrite) + " bytes of the write" : std::string());
    }
};

// After each of `stepCount` steps, then within the write that is step `write` after each of
// `cutBytes` of its `writeSize` bytes (those not below it left out).
inline std::vector<CrashPoint> CrashPoints(std::size_t stepCount, std::size_t write, std::size_t writeSize,
                                           std::initializer_list<std::size_t> cutBytes)
{
    std::vector<CrashPoint> points;
    for (std::size_t i = 0; i < stepCount; ++i)
        points.push_back({i, std::nullopt});
    for (const std::size_t k : cutBytes)
        if (k < writeSize)
            points.push_back({write, k});
    return points;
}
