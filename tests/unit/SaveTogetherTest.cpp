// The one save both programs make: the card's copy and the working copy in the order asked, one
// save at a time in a folder whatever step the other has reached, a card gone at any step told
// as such, and no link planted by another user followed.
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "config/SaveCopies.h"
#include "FaultyFileSystem.h"
#include "FileAccess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

CellConfig RecordWithServer(const char* server)
{
    CellConfig record = FactoryRecord();
    std::strcpy(record.smtpServer, server);
    std::strcpy(record.smtpPassword, "secret");
    return record;
}

Bytes BytesOf(const CellConfig& record)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class SaveTogetherTest : public testing::Test
{
protected:
    void SetUp() override { fs::create_directories(root() / "BRANTEL"); }

    fs::path root() const { return dir_.path() / "card"; }
    std::string CardFile() const { return (root() / "BRANTEL" / "LP2CEL.CFG").string(); }
    std::string WorkFile() const { return dir_.file("LP2CEL.CFG"); }

    SaveRequest Request(const CellConfig& record, SaveOrder order) const
    {
        SaveRequest request;
        request.record = record;
        request.cardPath = CardFile();
        request.card = {root().string(), [this] { return present_; }};
        request.workingCopyPath = WorkFile();
        request.order = order;
        return request;
    }

    // The steps one whole save takes, in order.
    std::vector<std::string> StepsOfOneSave(const std::string& path, bool card)
    {
        FaultyFileSystem files;
        const FileOutcome saved = card ? WriteCardCopy(path, {root().string(), nullptr}, RecordWithServer("steps"))
                                       : WriteWorkingCopy(path, RecordWithServer("steps"));
        EXPECT_TRUE(saved) << saved.reason;
        return files.steps;
    }

    TempDir dir_;
    bool present_ = true;
};

// Whatever step the first save has reached, a second one on the same card, or on the same
// working copy, waits for it and then gives up saying why: it never removes the first one's
// file nor puts its own in place, and the file is the first save's record, whole.
TEST_F(SaveTogetherTest, ASecondSaveNeverMeetsTheFirstWhateverStepItHasReached)
{
    for (const bool card : {true, false}) {
        const std::string path = card ? CardFile() : WorkFile();
        const auto save = [&](const CellConfig& record) {
            return card ? WriteCardCopy(path, {root().string(), nullptr}, record) : WriteWorkingCopy(path, record);
        };
        const std::vector<std::string> steps = StepsOfOneSave(path, card);
        ASSERT_EQ(steps.front().rfind("lock ", 0), 0u) << "the lock comes first: " << steps.front();
        for (std::size_t k = 1; k < steps.size(); ++k) {
            SCOPED_TRACE(std::string(card ? "card" : "working copy") + ", the second save before " + steps[k]);
            WriteBytes(path, BytesOf(RecordWithServer("old")));
            FaultyFileSystem files;
            files.lockWait = std::chrono::milliseconds(0);
            std::size_t seen = 0;
            std::optional<FileOutcome> second;
            files.beforeStep = [&](const std::string&) {
                if (seen++ == k && !second)
                    second = save(RecordWithServer("second"));
            };
            const FileOutcome first = save(RecordWithServer("first"));
            EXPECT_TRUE(first) << first.reason;
            ASSERT_TRUE(second);
            EXPECT_EQ(second->reason, kSaveBusyReason);
            EXPECT_EQ(ReadBytes(path), BytesOf(RecordWithServer("first")));
            EXPECT_TRUE(TemporaryFilesIn(fs::path(path).parent_path()).empty());
        }
        // Once the first is done, the next save takes the folder again.
        EXPECT_TRUE(save(RecordWithServer("next")));
        EXPECT_EQ(ReadBytes(path), BytesOf(RecordWithServer("next")));
    }
}

// lp2cel writes the working copy only once the card holds the settings; the wizard writes it
// first, so that its answers stay on the computer when the card fails.
TEST_F(SaveTogetherTest, TheOrderDecidesWhetherAFailedCardLeavesAWorkingCopy)
{
    struct Case
    {
        SaveOrder order;
        bool cardFails;
        CopyOutcome::State workingCopy;
    };
    const Case cases[] = {
        {SaveOrder::CardFirst, false, CopyOutcome::Saved},
        {SaveOrder::CardFirst, true, CopyOutcome::NotTried},
        {SaveOrder::WorkingCopyFirst, false, CopyOutcome::Saved},
        {SaveOrder::WorkingCopyFirst, true, CopyOutcome::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order == SaveOrder::CardFirst ? "card first" : "working copy first") +
                     (c.cardFails ? ", the card full" : ""));
        fs::remove(WorkFile());
        fs::remove(CardFile());
        FaultyFileSystem files;
        files.faultyUnder = root().string();
        if (c.cardFails)
            files.spaceLeft = 10;
        const SaveOutcome saved = SaveCopies(Request(RecordWithServer("new"), c.order));
        EXPECT_EQ(saved.card.state, c.cardFails ? CopyOutcome::Failed : CopyOutcome::Saved);
        EXPECT_EQ(saved.card.path, CardFile());
        EXPECT_FALSE(saved.card.cardGone);
        EXPECT_EQ(saved.workingCopy.state, c.workingCopy);
        EXPECT_EQ(saved.workingCopy.path, WorkFile());
        EXPECT_EQ(fs::exists(WorkFile()), c.workingCopy == CopyOutcome::Saved);
    }
    // Without a working copy path, none is asked for; without a card path, no card.
    SaveRequest cardOnly = Request(RecordWithServer("new"), SaveOrder::CardFirst);
    cardOnly.workingCopyPath.clear();
    EXPECT_EQ(SaveCopies(cardOnly).workingCopy.state, CopyOutcome::NotAsked);
    SaveRequest workOnly = Request(RecordWithServer("new"), SaveOrder::WorkingCopyFirst);
    workOnly.cardPath.clear();
    EXPECT_EQ(SaveCopies(workOnly).card.state, CopyOutcome::NotAsked);
}

// A card pulled at any step of its save is told as gone, not as the write that failed then; its
// temporary file, which may hold the PIN, goes with the next save once the card is back.
TEST_F(SaveTogetherTest, ACardGoneAtAnyStepIsToldAsGone)
{
    const std::vector<std::string> steps = StepsOfOneSave(CardFile(), true);
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
        SCOPED_TRACE("pulled before " + steps[k]);
        WriteBytes(CardFile(), BytesOf(RecordWithServer("old")));
        fs::remove(WorkFile());
        {
            FaultyFileSystem files;
            files.stopAfterSteps = k;  // pulled: nothing reaches the card after that
            SaveRequest request = Request(RecordWithServer("new"), SaveOrder::CardFirst);
            request.card.stillThere = [&files] { return !files.Stopped(); };
            const SaveOutcome saved = SaveCopies(request);
            EXPECT_EQ(saved.card.state, CopyOutcome::Failed);
            EXPECT_TRUE(saved.card.cardGone) << saved.card.reason;
            EXPECT_EQ(saved.card.reason, kCardGoneReason);
            EXPECT_EQ(saved.workingCopy.state, CopyOutcome::NotTried);
            EXPECT_FALSE(fs::exists(WorkFile()));
        }
        present_ = true;
        ASSERT_TRUE(SaveCopies(Request(RecordWithServer("again"), SaveOrder::CardFirst)).card.state ==
                    CopyOutcome::Saved);
        EXPECT_TRUE(TemporaryFilesIn(root() / "BRANTEL").empty());
        EXPECT_EQ(ReadBytes(CardFile()), BytesOf(RecordWithServer("again")));
    }
}

// The working copy in a folder others may change (a shared tools folder, a sticky /tmp): a link
// planted there by another user leads the save nowhere, nor does a link of the user's own there,
// nor one to another user's file; the user's own link in the user's own folder is followed.
TEST_F(SaveTogetherTest, NoLinkPlantedByAnotherUserIsFollowed)
{
    const fs::path shared = dir_.path() / "shared";
    fs::create_directories(shared);
    if (const auto why = ShareFolderWithEveryone(shared.string()))
        GTEST_SKIP() << *why;
    const std::string victim = dir_.file("victim.cfg");
    const Bytes victimBytes(878, 0x42);
    const std::string planted = (shared / "LP2CEL.CFG").string();
    if (const auto why = PlantLinkAsAnotherUser(victim, planted))
        GTEST_SKIP() << *why;
    WriteBytes(victim, victimBytes);

    SaveRequest request = Request(RecordWithServer("new"), SaveOrder::WorkingCopyFirst);
    request.cardPath.clear();
    request.workingCopyPath = planted;
    const CopyOutcome planting = SaveCopies(request).workingCopy;
    EXPECT_EQ(planting.state, CopyOutcome::Failed);
    EXPECT_NE(planting.reason.find("belongs to another user"), std::string::npos) << planting.reason;
    EXPECT_EQ(ReadBytes(victim), victimBytes) << "the file the link leads to is untouched";
    EXPECT_TRUE(fs::is_symlink(planted));

    // The user's own link, but in the shared folder, which another user could have changed.
    fs::remove(planted);
    fs::create_symlink(victim, planted);
    const CopyOutcome ownInShared = SaveCopies(request).workingCopy;
    EXPECT_NE(ownInShared.reason.find("other users may change"), std::string::npos) << ownInShared.reason;
    EXPECT_EQ(ReadBytes(victim), victimBytes);

    // The user's link in the user's folder to a file of another user's.
    const std::string theirs = dir_.file("theirs.cfg");
    if (const auto why = PlantLinkAsAnotherUser(victim, theirs))
        GTEST_SKIP() << *why;
    const std::string mine = dir_.file("mine.cfg");
    fs::create_symlink(theirs, mine);
    request.workingCopyPath = mine;
    EXPECT_NE(SaveCopies(request).workingCopy.reason.find("belongs to another user"), std::string::npos);
    EXPECT_EQ(ReadBytes(victim), victimBytes);

    // The user's own link in the user's own folder to the user's own file.
    fs::remove(mine);
    fs::create_symlink(victim, mine);
    EXPECT_EQ(SaveCopies(request).workingCopy.state, CopyOutcome::Saved);
    EXPECT_EQ(ReadBytes(victim), BytesOf(RecordWithServer("new")));
}
}  // namespace
