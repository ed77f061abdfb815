// A save stopped dead, as by a crash, a power cut or a pulled card, after each single step and
// within its write: the file is then the old one or the new one, whole, the next start loads it
// without an error, and the next save completes and leaves nothing behind.
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "config/StartingRecord.h"
#include "FaultyFileSystem.h"
#include "FileAccess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

CellConfig RecordWithServer(const char* server)
{
    ResetToFactoryDefaults();
    std::strcpy(g_cellConfig.smtpServer, server);
    std::strcpy(g_cellConfig.smtpPassword, "secret");
    g_cellConfig.reserved638[0] = 0x5A;
    return g_cellConfig;
}

Bytes BytesOf(const CellConfig& record)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

// What the new file must hold: the record, then what the old file held after it.
Bytes NewFileBytes(const CellConfig& record, const std::optional<Bytes>& old)
{
    Bytes bytes = BytesOf(record);
    if (old && old->size() > bytes.size())
        bytes.insert(bytes.end(), old->begin() + static_cast<std::ptrdiff_t>(bytes.size()), old->end());
    return bytes;
}

std::string Describe(const std::vector<std::string>& steps)
{
    std::string text;
    for (const std::string& step : steps)
        text += "\n  " + step;
    return text;
}

class SaveCrashTest : public testing::Test
{
protected:
    struct Copy
    {
        const char* what;
        bool card;
    };
    struct OldFile
    {
        const char* what;
        std::optional<Bytes> bytes;
    };

    void SetUp() override
    {
        root_ = dir_.path() / "SDCARD";
        fs::create_directories(root_ / "BRANTEL");
        fs::create_directories(dir_.path() / "work");
        oldRecord_ = RecordWithServer("old.example.com");
        newRecord_ = RecordWithServer("new.example.com");
    }

    std::string PathOf(const Copy& copy) const
    {
        return copy.card ? (root_ / "BRANTEL" / "LP2CEL.CFG").string() : (dir_.path() / "work" / "LP2CEL.CFG").string();
    }
    // The temporary file a save made: the one step that creates a file, after the lock.
    static std::string TemporaryOf(const std::vector<std::string>& steps)
    {
        for (const std::string& step : steps)
            if (step.rfind("create ", 0) == 0)
                return step.substr(7);
        return std::string();
    }
    static std::string LegacyTemporaryOf(const std::string& path)
    {
        return (fs::path(path).parent_path() / "LP2CEL.TMP").string();
    }
    FileOutcome Save(const Copy& copy, const CellConfig& record) const
    {
        if (copy.card)
            return WriteCardCopy(PathOf(copy), CardTarget{root_.string(), [] { return true; }}, record);
        return WriteWorkingCopy(PathOf(copy), record);
    }
    // What the next start finds: the card's file is read as start-up reads it, without links.
    static RecordRead NextStart(const Copy& copy, const std::string& path)
    {
        return ReadRecordFile(path, copy.card ? Links::Refuse : Links::Follow);
    }

    void PutBack(const std::string& path, const OldFile& old) const
    {
        std::error_code ec;
        fs::remove(path, ec);
        RemoveTemporaryFilesIn(fs::path(path).parent_path());
        if (old.bytes)
            WriteBytes(path, *old.bytes);
    }

    TempDir dir_;
    fs::path root_;
    CellConfig oldRecord_{};
    CellConfig newRecord_{};
};

TEST_F(SaveCrashTest, StoppedAfterAnyStepTheFileIsTheOldOrTheNewOneWhole)
{
    Bytes longer = BytesOf(oldRecord_);
    for (int i = 0; i < 122; ++i)
        longer.push_back(static_cast<unsigned char>(0xC0 + i % 16));  // what a camera may keep there
    const Copy copies[] = {{"the working copy", false}, {"the card's copy", true}};
    const OldFile olds[] = {{"no file before", std::nullopt},
                            {"an 878-byte file before", BytesOf(oldRecord_)},
                            {"a 1000-byte file before", longer}};

    for (const Copy& copy : copies) {
        for (const OldFile& old : olds) {
            SCOPED_TRACE(std::string(copy.what) + ", " + old.what);
            const std::string path = PathOf(copy);
            const Bytes newBytes = NewFileBytes(newRecord_, old.bytes);

            // The steps of a save that is not stopped, in their order.
            PutBack(path, old);
            std::vector<std::string> steps;
            {
                FaultyFileSystem files;
                ASSERT_TRUE(Save(copy, newRecord_));
                steps = files.steps;
            }
            // Each save names its temporary file its own way; the steps are read with this one's.
            const std::string temporary = TemporaryOf(steps);
            ASSERT_FALSE(temporary.empty()) << Describe(steps);
            for (std::string& step : steps)
                for (std::size_t at = step.find(temporary); at != std::string::npos; at = step.find(temporary))
                    step.replace(at, temporary.size(), "<temporary>");
            ASSERT_EQ(ReadBytes(path), newBytes);
            const auto indexOf = [&steps](const std::string& step) {
                for (std::size_t i = 0; i < steps.size(); ++i)
                    if (steps[i] == step)
                        return i;
                return steps.size();
            };
            const std::size_t write = indexOf("write <temporary> " + std::to_string(newBytes.size()));
            const std::size_t flush = indexOf("flush <temporary>");
            const std::size_t replace = indexOf("replace <temporary> " + path);
            const std::size_t flushFolder = indexOf("flush-folder " + fs::path(path).parent_path().string());
            ASSERT_LT(write, flush) << Describe(steps);
            ASSERT_LT(flush, replace) << "the new file must be on the medium before it replaces the old one"
                                      << Describe(steps);
            ASSERT_LT(replace, flushFolder) << Describe(steps);
            for (const std::string& step : steps)
                EXPECT_NE(step.rfind("write " + path, 0), 0u) << "the old file is never written in place";

            // Stopped after each step, then within the write after k of its bytes.
            const std::vector<CrashPoint> stops =
                CrashPoints(steps.size(), write, newBytes.size(),
                            {0, 1, 4, 100, sizeof(CellConfig) - 1, sizeof(CellConfig), newBytes.size() - 1});
            for (const CrashPoint& stop : stops) {
                SCOPED_TRACE(stop.Describe() + Describe(steps));
                PutBack(path, old);
                {
                    FaultyFileSystem files;
                    stop.StopThere(files);
                    EXPECT_FALSE(Save(copy, newRecord_));
                    const std::vector<fs::path> left = TemporaryFilesIn(fs::path(path).parent_path());
                    const std::optional<unsigned> bits =
                        !copy.card && !left.empty() ? PermissionBits(left.front().string()) : std::nullopt;
                    if (bits) {
                        EXPECT_EQ(*bits, 0600u) << "the new working copy holds passwords from the start";
                    }
                }

                // The replace is the one step that turns the old file into the new one.
                const bool replaced = stop.afterSteps > replace;
                const RecordRead next = NextStart(copy, path);
                if (replaced) {
                    EXPECT_EQ(ReadBytes(path), newBytes);
                    ASSERT_EQ(next.status, RecordRead::Loaded) << next.reason;
                    EXPECT_EQ(BytesOf(next.record), BytesOf(newRecord_));
                } else if (old.bytes) {
                    EXPECT_EQ(ReadBytes(path), *old.bytes);
                    ASSERT_EQ(next.status, RecordRead::Loaded) << next.reason;
                    EXPECT_EQ(BytesOf(next.record), BytesOf(oldRecord_));
                } else {
                    EXPECT_FALSE(fs::exists(path));
                    EXPECT_EQ(next.status, RecordRead::Missing) << "the temporary file is never settings";
                }
                EXPECT_TRUE(LoadConfigFile(path)) << "the next start reports no error";

                // The next save takes the leftover away and completes.
                ASSERT_TRUE(Save(copy, newRecord_));
                EXPECT_EQ(ReadBytes(path), newBytes);
                EXPECT_TRUE(TemporaryFilesIn(fs::path(path).parent_path()).empty());
            }
        }
    }
}

TEST_F(SaveCrashTest, ALeftoverTemporaryFileIsNeverSettingsAndGoesWithTheNextSave)
{
    const Copy card{"the card's copy", true};
    const std::string path = PathOf(card);
    const std::string temporary = LegacyTemporaryOf(path);

    // A complete record under a temporary name (an interrupted save's, or the one name earlier
    // versions used), and no settings file: nothing to start from. Another file stays.
    const fs::path folder = fs::path(path).parent_path();
    const std::string other = (folder / "NOTES.TMP").string();
    WriteBytes(other, Bytes(3, 'n'));
    for (const std::string& leftover :
         {temporary, (folder / "LP2CEL-0123ABCD.TMP").string(), (folder / "lp2cel-89abcdef.tmp").string()}) {
        SCOPED_TRACE(leftover);
        WriteBytes(leftover, BytesOf(oldRecord_));
        const RecordRead onCard = NextStart(card, path);
        EXPECT_EQ(onCard.status, RecordRead::Missing);
        EXPECT_EQ(ChooseStartingRecord(RecordRead{}, onCard), StartFrom::Factory);
        ASSERT_TRUE(Save(card, newRecord_));
        EXPECT_FALSE(fs::exists(leftover));
        EXPECT_EQ(ReadBytes(path), BytesOf(newRecord_));
        fs::remove(path);
    }
    EXPECT_EQ(ReadBytes(other), Bytes(3, 'n')) << "not a save's temporary file";
    fs::remove(other);

    // A link there goes itself; what it leads to stays as it was.
    const std::string elsewhere = dir_.file("elsewhere.txt");
    WriteBytes(elsewhere, Bytes(1000, 'x'));
    try {
        fs::create_symlink(elsewhere, temporary);
    } catch (const fs::filesystem_error& e) {
        GTEST_SKIP() << "cannot make a symbolic link here: " << e.what();
    }
    ASSERT_TRUE(Save(card, newRecord_));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(ReadBytes(elsewhere), Bytes(1000, 'x'));
}

TEST_F(SaveCrashTest, WhatCannotBeReplacedWholeIsLeftAsItWas)
{
    const Copy card{"the card's copy", true};
    const std::string path = PathOf(card);
    const std::string temporary = LegacyTemporaryOf(path);

    // A folder under the temporary name is not the save's to remove.
    WriteBytes(path, BytesOf(oldRecord_));
    fs::create_directories(temporary);
    const FileOutcome folder = Save(card, newRecord_);
    EXPECT_NE(folder.reason.find(kNotRegularFileReason), std::string::npos) << folder.reason;
    EXPECT_EQ(ReadBytes(path), BytesOf(oldRecord_));
    fs::remove(temporary);

    // An old file too large to carry over whole.
    Bytes huge = BytesOf(oldRecord_);
    huge.resize(1024 * 1024 + 1, 'h');
    WriteBytes(path, huge);
    EXPECT_EQ(Save(card, newRecord_).reason, kFileTooLargeReason);
    EXPECT_EQ(ReadBytes(path), huge);
    EXPECT_TRUE(TemporaryFilesIn(fs::path(path).parent_path()).empty());

    // A card that does not keep what it was given: the old file stays, no temporary file does.
    WriteBytes(path, BytesOf(oldRecord_));
    FaultyFileSystem files;
    files.forgetful = true;
    EXPECT_EQ(Save(card, newRecord_).reason, kCardDidNotKeepReason);
    EXPECT_EQ(ReadBytes(path), BytesOf(oldRecord_));
    EXPECT_TRUE(TemporaryFilesIn(fs::path(path).parent_path()).empty());
}
}  // namespace
