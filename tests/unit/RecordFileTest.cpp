// Reading and writing record files safely: links, FIFOs and gone cards refused, nothing left
// half done, new entries flushed, the card read back, and every failure with its reason.
#include "config/RecordFile.h"
#include "config/CellConfig.h"
#include "config/StartingRecord.h"
#include "FaultyFileSystem.h"
#include "FileAccess.h"
#include "host/Report.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Each call resets the shared g_cellConfig, sets the server and password, and hands back a copy,
// so a later call cannot alter a record a test already holds. Two calls give the same bytes, so a
// test can write one sample and compare the file with another.
CellConfig SampleRecord()
{
    ResetToFactoryDefaults();
    std::strcpy(g_cellConfig.smtpServer, "smtp.example.com");
    std::strcpy(g_cellConfig.smtpPassword, "secret");
    return g_cellConfig;
}

Bytes BytesOf(const CellConfig& record)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

// Symbolic links need a privilege on Windows that a test may not have.
#define LINK_OR_SKIP(statement)                                                                                        \
    try {                                                                                                              \
        statement;                                                                                                     \
    } catch (const fs::filesystem_error& e) {                                                                          \
        GTEST_SKIP() << "cannot make a symbolic link here: " << e.what();                                              \
    }

// A card: a root folder that stands for the mounted volume, and a file elsewhere on the
// computer that a card file must never reach.
class CardFileTest : public testing::Test
{
protected:
    // gtest builds a new fixture for each test, so each starts with an empty card. BRANTEL is not
    // made here: a first save has to make it, and tests that need it beforehand make it
    // themselves.
    void SetUp() override
    {
        root_ = dir_.path() / "SDCARD";
        fs::create_directories(root_);
        elsewhere_ = dir_.file("elsewhere.txt");
        WriteBytes(elsewhere_, Bytes(1000, 'x'));
    }

    std::string CardFile() const { return (root_ / "BRANTEL" / "LP2CEL.CFG").string(); }
    // The lambda keeps its own copy of stillThere, so the target can be used after this call has
    // returned. With false it reports a card taken out although root_ is still on the disk.
    CardTarget Card(bool stillThere = true) const
    {
        return CardTarget{root_.string(), [stillThere] { return stillThere; }};
    }
    FileOutcome Write(const CellConfig& record) { return WriteCardCopy(CardFile(), Card(), record); }

    TempDir dir_;
    fs::path root_;
    std::string elsewhere_;
};

// A save that wrote through the link would change the 1000 bytes elsewhere, and one that put a new
// file in the link's place would leave no link, so both are checked after the refusal.
TEST_F(CardFileTest, ALinkedCardFileIsRefusedAndTheOtherFileStaysAsItWas)
{
    fs::create_directories(root_ / "BRANTEL");
    // GTEST_SKIP returns from the function it stands in, so this has to be a macro in the test
    // body; inside a helper only the helper would end, and the test would go on without its link.
    LINK_OR_SKIP(fs::create_symlink(elsewhere_, CardFile()));
    const FileOutcome outcome = Write(SampleRecord());
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, kLinkReason);
    EXPECT_EQ(ReadBytes(elsewhere_), Bytes(1000, 'x'));
    EXPECT_TRUE(fs::is_symlink(CardFile()));
}

TEST_F(CardFileTest, ALinkedCardFolderIsRefused)
{
    const fs::path outside = dir_.path() / "outside";
    fs::create_directories(outside);
    LINK_OR_SKIP(fs::create_directory_symlink(outside, root_ / "BRANTEL"));
    const FileOutcome outcome = Write(SampleRecord());
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.reason.find(kLinkReason), std::string::npos) << outcome.reason;
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(CardFileTest, AFolderOrFifoInTheFilesPlaceIsRefused)
{
    // Makes a folder under the card file's own name, with BRANTEL above it. The fs::remove below
    // takes away an empty folder only, so it throws if the refused save had put something inside.
    fs::create_directories(CardFile());
    EXPECT_EQ(Write(SampleRecord()).reason, kNotRegularFileReason);
    fs::remove(CardFile());
    if (const auto reason = MakeFifo(CardFile()))
        GTEST_SKIP() << *reason;
    EXPECT_EQ(Write(SampleRecord()).reason, kNotRegularFileReason);  // and it did not wait for a reader
    EXPECT_EQ(fs::status(CardFile()).type(), fs::file_type::fifo);
}

TEST_F(CardFileTest, AGoneCardIsNeverMadeAgainOnTheComputer)
{
    // The card was taken out: the chosen card is not there, whether or not its folder is.
    const FileOutcome notThere = WriteCardCopy(CardFile(), Card(false), SampleRecord());
    EXPECT_EQ(notThere.reason, kCardGoneReason);
    // root_ exists here, so a save that made its folders before asking for the card would leave
    // BRANTEL behind.
    EXPECT_FALSE(fs::exists(root_ / "BRANTEL"));

    fs::remove_all(root_);
    // Here the check still answers true and only the root is missing, so the save has to notice
    // that by itself and must not build the path from the top down.
    EXPECT_EQ(Write(SampleRecord()).reason, kCardGoneReason);
    EXPECT_FALSE(fs::exists(root_));
}

TEST_F(CardFileTest, NewFoldersAndFilesAreFlushedIntoTheirFolders)
{
    // Nothing hands this object to Write: it acts on the file layer by being alive, so it has to
    // be declared before the first save it is to record.
    FaultyFileSystem files;
    ASSERT_TRUE(Write(SampleRecord()));
    // The root comes first because it gained the entry BRANTEL, then BRANTEL because it gained
    // LP2CEL.CFG. Until a folder is flushed, a power cut can lose its new entry.
    const std::vector<std::string> expected{root_.string(), (root_ / "BRANTEL").string()};
    EXPECT_EQ(files.flushedFolders, expected);

    // Both folders are there now, but every save puts a new file in the old one's place.
    files.flushedFolders.clear();
    ASSERT_TRUE(Write(SampleRecord()));
    EXPECT_EQ(files.flushedFolders, std::vector<std::string>{(root_ / "BRANTEL").string()});
}

TEST_F(CardFileTest, TheCardIsReadBackFromTheMediumAndADifferenceIsAnError)
{
    FaultyFileSystem files;
    const CellConfig record = SampleRecord();
    ASSERT_TRUE(Write(record));
    // The new file before it takes the old one's place, and the file in place, by its name.
    EXPECT_EQ(files.readsFromMedium, 2);
    EXPECT_EQ(ReadBytes(CardFile()), BytesOf(record));

    files.forgetful = true;
    const FileOutcome outcome = Write(record);
    EXPECT_EQ(outcome.reason, kCardDidNotKeepReason);
    EXPECT_TRUE(fs::exists(CardFile())) << "a file that was there before is never removed";
}

// What is read back is the file in place: had something else put its own file there after the
// replace, the save does not say the card holds its settings.
TEST_F(CardFileTest, TheReadBackIsOfTheFileInPlace)
{
    FaultyFileSystem files;
    bool replaced = false;
    files.beforeStep = [&](const std::string& step) {
        if (replaced && step.rfind("flush-folder ", 0) == 0)
            WriteBytes(CardFile(), Bytes(878, 3));
        replaced = replaced || step.rfind("replace ", 0) == 0;
    };
    EXPECT_EQ(Write(SampleRecord()).reason, kCardDidNotKeepReason);
}

// A full card, as a fault of the file layer and, where a small file system can be made, for real.
TEST_F(CardFileTest, AFullCardLeavesNoNewFileBehindAndKeepsAnOldOne)
{
    FaultyFileSystem files;
    files.spaceLeft = 100;
    const FileOutcome outcome = Write(SampleRecord());
    EXPECT_EQ(outcome.reason, "There is no space left on the device");
    EXPECT_FALSE(fs::exists(CardFile())) << "the file this save made is gone again";
    EXPECT_TRUE(fs::is_directory(root_ / "BRANTEL"));

    WriteBytes(CardFile(), Bytes(878, 7));
    files.spaceLeft = 100;
    EXPECT_FALSE(Write(SampleRecord()));
    EXPECT_EQ(ReadBytes(CardFile()), Bytes(878, 7)) << "a file that was there before stays as it was";
    EXPECT_TRUE(TemporaryFilesIn(root_ / "BRANTEL").empty());
}

TEST_F(CardFileTest, AFullSmallFileSystemSaysThereIsNoSpace)
{
    const fs::path small = dir_.path() / "small";
    fs::create_directories(small);
    if (const auto reason = MountSmallFileSystem(small.string(), 8192))
        GTEST_SKIP() << *reason;
    struct Unmount
    {
        std::string folder;
        ~Unmount() { UnmountSmallFileSystem(folder); }
    } unmount{small.string()};
    fs::create_directories(small / "BRANTEL");
    {
        std::ofstream filler(small / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i)
            filler << block;
    }
    const std::string file = (small / "BRANTEL" / "LP2CEL.CFG").string();
    const FileOutcome outcome = WriteCardCopy(file, CardTarget{small.string(), nullptr}, SampleRecord());
    EXPECT_EQ(outcome.reason, "There is no space left on the device");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(CardFileTest, TheCardsCopyIsWrittenWhereTheRootIsAndNowhereElse)
{
    EXPECT_EQ(WriteCardCopy(dir_.file("BRANTEL/LP2CEL.CFG"), Card(), SampleRecord()).reason, kNotOnCardReason);
    EXPECT_FALSE(fs::exists(dir_.path() / "BRANTEL"));
}

class WorkingCopyFileTest : public testing::Test
{
protected:
    TempDir dir_;
};

TEST_F(WorkingCopyFileTest, EndsReadableByItsOwnerAloneAndFollowsTheUsersLink)
{
    const std::string path = dir_.file("LP2CEL.CFG");
    WriteBytes(path, Bytes(878, 1));
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(WriteWorkingCopy(path, SampleRecord()));
    if (const std::optional<unsigned> bits = PermissionBits(path)) {
        EXPECT_EQ(*bits, 0600u) << "the file holds passwords";
    }

    // A working copy that is a link to the user's own file is written through.
    const std::string target = dir_.file("kept.cfg");
    WriteBytes(target, Bytes(10, 0));
    fs::remove(path);
    LINK_OR_SKIP(fs::create_symlink(target, path));
    ASSERT_TRUE(WriteWorkingCopy(path, SampleRecord()));
    EXPECT_EQ(ReadBytes(target), BytesOf(SampleRecord()));
    EXPECT_TRUE(fs::is_symlink(path)) << "the user's link stays a link";
}

// Opening a FIFO normally blocks until its other end is opened, so a plain open would hang the
// test instead of failing it. The read reports Failed, not Missing, because something does exist
// under that name.
TEST_F(WorkingCopyFileTest, AFifoIsNeitherWaitedOnNorWritten)
{
    const std::string path = dir_.file("LP2CEL.CFG");
    if (const auto reason = MakeFifo(path))
        GTEST_SKIP() << *reason;
    const RecordRead read = ReadRecordFile(path, Links::Follow);
    EXPECT_EQ(read.status, RecordRead::Failed);
    EXPECT_EQ(read.reason, kNotRegularFileReason);
    EXPECT_EQ(WriteWorkingCopy(path, SampleRecord()).reason, kNotRegularFileReason);
}

TEST_F(WorkingCopyFileTest, AFolderReadsAsNoFileAndALinkedCardFileAsAFailure)
{
    fs::create_directories(dir_.path() / "folder");
    EXPECT_EQ(ReadRecordFile(dir_.file("folder"), Links::Follow).status, RecordRead::Missing);

    const std::string record = dir_.file("record.cfg");
    ASSERT_TRUE(WriteWorkingCopy(record, SampleRecord()));
    LINK_OR_SKIP(fs::create_symlink(record, dir_.file("link.cfg")));
    // The same link loads under Follow and fails under Refuse, so the answer depends on the policy
    // passed in, not on the record behind the link.
    EXPECT_EQ(ReadRecordFile(dir_.file("link.cfg"), Links::Follow).status, RecordRead::Loaded);
    const RecordRead refused = ReadRecordFile(dir_.file("link.cfg"), Links::Refuse);
    EXPECT_EQ(refused.status, RecordRead::Failed);
    EXPECT_EQ(refused.reason, kLinkReason);
}

// In these cases only a Loaded record counts: Missing and Failed lead to the same choice. The user
// is asked only when both sides load and differ; equal records give the working copy.
TEST(StartingRecord, TheCardStandsInWhenTheComputerHasNoneAndADifferenceIsAsked)
{
    RecordRead missing;
    RecordRead failed;
    failed.status = RecordRead::Failed;
    RecordRead one;
    one.status = RecordRead::Loaded;
    one.record = SampleRecord();
    // A copy with one field changed; it differs from one only as long as the sample's port is not
    // 25 already.
    RecordRead other = one;
    other.record.smtpPort = 25;

    struct Case
    {
        const char* what;
        const RecordRead& work;
        const RecordRead& card;
        StartFrom expected;
    };
    const Case cases[] = {
        {"nothing anywhere", missing, missing, StartFrom::Factory},
        {"a damaged working copy, no card file", failed, missing, StartFrom::Factory},
        {"a working copy only", one, missing, StartFrom::WorkingCopy},
        {"a working copy and a damaged card file", one, failed, StartFrom::WorkingCopy},
        {"a card file only", missing, one, StartFrom::Card},
        {"a damaged working copy and a card file", failed, one, StartFrom::Card},
        {"the same on both", one, one, StartFrom::WorkingCopy},
        {"different on each", one, other, StartFrom::AskUser},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseStartingRecord(c.work, c.card), c.expected) << c.what;
}
}  // namespace

namespace
{
// A settings file the user saves: whole or not at all, readable by the owner alone however
// the old file was, since it may hold the PIN and passwords.
TEST(WholeFileTest, ReplacedWholeOrNotAtAllAndReadableByItsOwnerAlone)
{
    TempDir dir;
    const std::string path = dir.file("answers.toml");
    WriteBytes(path, Bytes(5000, 'x'));
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(WriteWholeFile(path, "pin = \"1234\"\n"));
    EXPECT_EQ(ReadBytes(path), Bytes({'p', 'i', 'n', ' ', '=', ' ', '"', '1', '2', '3', '4', '"', '\n'}));
    if (const std::optional<unsigned> bits = PermissionBits(path)) {
        EXPECT_EQ(*bits, 0600u);
    }

    FaultyFileSystem files;
    files.spaceLeft = 3;
    EXPECT_EQ(WriteWholeFile(path, "something longer").reason, "There is no space left on the device");
    EXPECT_EQ(ReadBytes(path).size(), 13u) << "the old file stays as it was";
    EXPECT_FALSE(fs::exists(path + ".lp2cel-new"));
    EXPECT_EQ(WriteWholeFile(dir.path().string(), "x").reason, kNotRegularFileReason);
}
}  // namespace
