#pragma once
// A file layer for tests: passes every operation to the host's file system, puts in the faults
// a test asks for, and counts what the record's operations asked of it. Alive, it is the one
// the program uses.

#include "config/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class FaultyFileSystem : public FileSystem
{
public:
    // The medium fills up after this many more bytes: a write stops there, with this reason.
    std::optional<std::size_t> spaceLeft;
    std::string fullReason = "No space left on device";
    // What the medium gives back differs from what it was given, in one byte.
    bool forgetful = false;
    // The faults hit only files whose path starts with this (all files when empty).
    std::string faultyUnder;

    // What was asked, for the tests to check.
    int readsFromMedium = 0;
    std::vector<std::string> flushedFolders;
    std::vector<std::string> madeFolders;

    FaultyFileSystem() : m_previous(UseFileSystem(this)) {}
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
    OpenedFile OpenToWrite(const std::string& path, Links links) override
    {
        return Wrap(Host().OpenToWrite(path, links), path);
    }

    FileOutcome MakeFolder(const std::string& path) override
    {
        madeFolders.push_back(path);
        return Host().MakeFolder(path);
    }
    FileOutcome FlushFolder(const std::string& path) override
    {
        flushedFolders.push_back(path);
        return Host().FlushFolder(path);
    }
    FileOutcome Remove(const std::string& path) override { return Host().Remove(path); }

private:
    class File : public FileHandle
    {
    public:
        File(FaultyFileSystem& owner, std::unique_ptr<FileHandle> real, bool faulty)
            : m_owner(owner), m_real(std::move(real)), m_faulty(faulty)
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
        // A full medium takes what room is left and refuses the rest.
        FileOutcome WriteStart(const std::uint8_t* data, std::size_t size) override
        {
            if (!m_faulty || !m_owner.spaceLeft || *m_owner.spaceLeft >= size)
                return m_real->WriteStart(data, size);
            const std::size_t room = *m_owner.spaceLeft;
            m_owner.spaceLeft = 0;
            if (room > 0)
                m_real->WriteStart(data, room);
            return FileOutcome::Failed(m_owner.fullReason);
        }
        FileOutcome Flush() override { return m_real->Flush(); }
        FileOutcome RestrictToOwner() override { return m_real->RestrictToOwner(); }
        std::string Volume() override { return m_real->Volume(); }
        FileOutcome Close() override { return m_real->Close(); }

    private:
        FaultyFileSystem& m_owner;
        std::unique_ptr<FileHandle> m_real;
        bool m_faulty;
    };

    static FileSystem& Host() { return HostFileSystem(); }

    OpenedFile Wrap(OpenedFile opened, const std::string& path)
    {
        const bool faulty = path.compare(0, faultyUnder.size(), faultyUnder) == 0;
        if (opened.file)
            opened.file = std::make_unique<File>(*this, std::move(opened.file), faulty);
        return opened;
    }

    FileSystem* m_previous;
};
