// The run's card: what each change leaves, who hears of it and when, and listeners that go
// away before the session, after it or while it is telling them.
#include "card/CardSession.h"

#include "card/DriveScan.h"
#include "card/SimulatedVolumes.h"
#include "host/HostPaths.h"
#include "tests/unit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The fields are the list entry, the drive, the folder it is mounted at and the label; the last
// one stays empty here. The folder must match the second field of the volume constant with the
// same name, because UseSdcard hands both to the session as one card.
const CardOnHost kSdcard{"SDCARD (E:)", "E:", "/media/ann/SDCARD", "SDCARD", {}};
const CardOnHost kSecond{"SECOND (F:)", "F:", "/media/ann/SECOND", "SECOND", {}};
// The last field is the identity, the one value the tests use to tell cards apart when the label
// and the place are the same.
const CardVolume kSdcardVolume{"/media/ann/SDCARD/BRANTEL/LP2CEL.CFG", "/media/ann/SDCARD", "vfat:1234-ABCD"};
const CardVolume kSecondVolume{"/media/ann/SECOND/BRANTEL/LP2CEL.CFG", "/media/ann/SECOND", "vfat:5678-EF01"};

// What a listener saw when it was told: the state had changed already.
struct Seen
{
    // These values are read from the session inside the callback, not after the change returns.
    // That lets a test tell a listener that was told too early from one that was told in time.
    bool readOnly;
    std::string cfgPath;
    std::string entry;
    std::string identity;
};

class CardSessionTest : public ::testing::Test
{
protected:
    // The returned subscription has to be kept, since its end stops the recording. The callback
    // holds a reference to the vector, so a test declares the vector before the subscription and
    // it is destroyed after it.
    CardSession::Subscription Record(std::vector<Seen>& seen)
    {
        return session_.Subscribe([this, &seen] {
            seen.push_back({session_.IsReadOnly(), session_.CfgPath(),
                            session_.Card() ? session_.Card()->entry : std::string(), session_.Volume().identity});
        });
    }

    void UseSdcard() { session_.UseCard(kSdcardVolume.cfgPath, kSdcard, kSdcardVolume); }

    CardSession session_;
};

TEST_F(CardSessionTest, EachChangeIsToldOnceWithTheNewStateAndARepeatIsNotToldAgain)
{
    // One change and what it must leave behind. The state in after is checked on the session in
    // each step, but on the listener only when told is true.
    struct Step
    {
        const char* what;
        std::function<void(CardSession&)> change;
        bool told;
        Seen after;
    };
    // The order matters, because all steps run on the same session and each starts from the state
    // the one before left. The repeats only prove silence because the same change came directly
    // before them.
    const std::vector<Step> steps = {
        {"start with a card",
         [](CardSession& s) { s.UseCard(kSdcardVolume.cfgPath, kSdcard, kSdcardVolume); },
         true,
         {false, kSdcardVolume.cfgPath, "SDCARD (E:)", "vfat:1234-ABCD"}},
        {"the same card again",
         [](CardSession& s) { s.UseCard(kSdcardVolume.cfgPath, kSdcard, kSdcardVolume); },
         false,
         {false, kSdcardVolume.cfgPath, "SDCARD (E:)", "vfat:1234-ABCD"}},
        {"the same card under a new letter",
         [](CardSession& s) {
             // Only the entry and the drive differ from kSdcard; path, label and volume identity
             // stay. Listeners must still hear of it, so a comparison by path or identity alone
             // would wrongly treat this as a repeat.
             CardOnHost moved = kSdcard;
             moved.entry = "SDCARD (G:)";
             moved.drive = "G:";
             s.UseCard(kSdcardVolume.cfgPath, moved, kSdcardVolume);
         },
         true,
         {false, kSdcardVolume.cfgPath, "SDCARD (G:)", "vfat:1234-ABCD"}},
        {"another card",
         [](CardSession& s) { s.UseCard(kSecondVolume.cfgPath, kSecond, kSecondVolume); },
         true,
         {false, kSecondVolume.cfgPath, "SECOND (F:)", "vfat:5678-EF01"}},
        {"read-only", [](CardSession& s) { s.ContinueReadOnly(); }, true, {true, "", "", ""}},
        {"read-only again", [](CardSession& s) { s.ContinueReadOnly(); }, false, {true, "", "", ""}},
        {"a card taken in the read-only run",
         [](CardSession& s) { s.UseCard(kSdcardVolume.cfgPath, kSdcard, kSdcardVolume); },
         true,
         {false, kSdcardVolume.cfgPath, "SDCARD (E:)", "vfat:1234-ABCD"}},
        {"cleared", [](CardSession& s) { s.Clear(); }, true, {false, "", "", ""}},
        {"cleared again", [](CardSession& s) { s.Clear(); }, false, {false, "", "", ""}},
    };

    std::vector<Seen> seen;
    const CardSession::Subscription listening = Record(seen);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Emptied before each change so that the count below covers this step alone: 1 for a real
        // change, 0 for a repeat.
        seen.clear();
        step.change(session_);
        EXPECT_EQ(session_.IsReadOnly(), step.after.readOnly);
        EXPECT_EQ(session_.CfgPath(), step.after.cfgPath);
        EXPECT_EQ(session_.Card() ? session_.Card()->entry : "", step.after.entry);
        EXPECT_EQ(session_.Volume().identity, step.after.identity);
        // This has to stop the test on failure, because the lines below read seen[0], which does
        // not exist in an empty vector.
        ASSERT_EQ(seen.size(), step.told ? 1u : 0u);
        if (step.told) {
            EXPECT_EQ(seen[0].readOnly, step.after.readOnly) << "told before the change was made";
            EXPECT_EQ(seen[0].cfgPath, step.after.cfgPath);
            EXPECT_EQ(seen[0].entry, step.after.entry);
            EXPECT_EQ(seen[0].identity, step.after.identity);
        }
    }
}

TEST_F(CardSessionTest, AReadOnlyRunHasNoCardToSaveOn)
{
    EXPECT_FALSE(session_.IsReadOnly()) << "before card selection";
    // A card is chosen first so that the checks below show it being dropped. On a fresh session
    // they would pass without ContinueReadOnly clearing anything.
    UseSdcard();
    session_.ContinueReadOnly();
    EXPECT_TRUE(session_.IsReadOnly());
    EXPECT_FALSE(session_.Card()) << "a card of an earlier choice is not kept";
    EXPECT_TRUE(session_.CfgPath().empty());
    EXPECT_TRUE(session_.Volume().root.empty());
    EXPECT_TRUE(session_.Volume().identity.empty());
}

TEST_F(CardSessionTest, AListenerWhoseSubscriptionEndedIsNotToldAndEveryOtherStillIs)
{
    std::vector<Seen> gone, cancelled, staying;
    {
        // The subscription lives only in this block, so its destructor ends the listening before
        // the first change is made.
        const CardSession::Subscription window = Record(gone);
    }  // the window closed
    CardSession::Subscription cancelledWindow = Record(cancelled);
    cancelledWindow.Cancel();
    cancelledWindow.Cancel();  // twice does no harm
    const CardSession::Subscription stayingWindow = Record(staying);

    UseSdcard();
    EXPECT_TRUE(gone.empty());
    EXPECT_TRUE(cancelled.empty());
    EXPECT_EQ(staying.size(), 1u);
}

TEST_F(CardSessionTest, AMovedSubscriptionKeepsListeningUntilItsNewOwnerEnds)
{
    std::vector<Seen> seen;
    CardSession::Subscription first = Record(seen);
    CardSession::Subscription owner = std::move(first);
    // Assigning over first ends whatever it still holds. Had the move left the registration behind
    // in it, this line would end it and the count below would be 0 instead of 1.
    first = CardSession::Subscription();  // the moved-from one ending ends nothing
    UseSdcard();
    EXPECT_EQ(seen.size(), 1u);

    std::vector<Seen> other;
    // The right side runs first, so for a moment both listeners are registered, and then the
    // assignment drops the old one. The read-only change therefore reaches other alone, and seen
    // stays at 1.
    owner = Record(other);  // replacing ends the old one
    session_.ContinueReadOnly();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(other.size(), 1u);
}

TEST(CardSessionLifetime, ASubscriptionMayOutliveItsSession)
{
    // Declared outside the block so that it is destroyed after the session. Both Cancel and the
    // destructor then run with no session left.
    CardSession::Subscription outlives;
    int told = 0;
    {
        CardSession session;
        outlives = session.Subscribe([&told] { ++told; });
        session.ContinueReadOnly();
    }
    EXPECT_EQ(told, 1);
    outlives.Cancel();  // after the session: nothing to reach, nothing to break
}

// A window that closes while it is being told may take its own and another window's
// subscription with it; the one that went is not told afterwards.
TEST_F(CardSessionTest, ListenersMayEndSubscriptionsWhileBeingTold)
{
    std::vector<std::string> told;
    // Created empty before the first listener is registered, because that listener's callback
    // refers to it. It is filled only afterwards, which puts its registration second in the order
    // of telling.
    auto second = std::make_unique<CardSession::Subscription>();
    // Declared apart from its assignment because the callback names first, and runs only once the
    // pointer has been set.
    std::unique_ptr<CardSession::Subscription> first;
    first = std::make_unique<CardSession::Subscription>(session_.Subscribe([&] {
        told.push_back("first");
        // This destroys the subscription whose callback is still running, and the next line still
        // reads a captured reference. The callback itself must therefore stay alive until it
        // returns, even though its registration has ended.
        first.reset();   // itself
        second.reset();  // and the one after it
    }));
    *second = session_.Subscribe([&] { told.push_back("second"); });
    const CardSession::Subscription third = session_.Subscribe([&] { told.push_back("third"); });

    UseSdcard();
    // The second listener was registered when the telling began but is skipped, while the third is
    // still reached. Ending subscriptions midway must neither tell an ended one nor lose those
    // behind it.
    EXPECT_EQ(told, (std::vector<std::string>{"first", "third"}));
    session_.ContinueReadOnly();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "third", "third"}));
}
}  // namespace

// Another card in the same sitting, with folders standing for two card readers: the card just
// written is passed over while it stays in, the next one put in is taken, and two new ones at
// once are left to the user.
class NextCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The position in the list decides the letter, so the folder E becomes E: and the folder F
        // becomes F:. Neither folder exists yet, which makes both readers start out empty.
        session_.UseVolumes(MakeSimulatedVolumes({Reader("E").string(), Reader("F").string()}, HostPathStyle()));
    }

    std::filesystem::path Reader(const std::string& name) const { return dir_.path() / name; }

    // Puts a fresh card (a new folder) in the reader.
    void PutIn(const std::string& reader) { std::filesystem::create_directories(Reader(reader)); }
    // Takes it out, keeping it aside to be put back as the same card.
    void TakeOut(const std::string& reader)
    {
        // A rename keeps the folder itself, and with it the identity. The name under out- must be
        // free, so a card taken out is put back before the same reader is emptied again.
        std::filesystem::rename(Reader(reader), dir_.path() / ("out-" + reader));
    }
    void PutBack(const std::string& reader)
    {
        std::filesystem::rename(dir_.path() / ("out-" + reader), Reader(reader));
    }

    // One look at the readers: the usable cards of this moment go to the session, which may take
    // one of them. Tests call it after each change to a reader, since nothing looks by itself.
    NextCardNews Follow() { return session_.FollowCards(UsableCards(session_.Volumes())); }

    // Needs exactly one card in the readers. A failed assertion here only leaves this helper, so
    // the calling test would go on without a card.
    void TakeFirstCard()
    {
        const std::vector<CardOnHost> cards = UsableCards(session_.Volumes());
        ASSERT_EQ(cards.size(), 1u);
        // The path goes from the drive's letter form to the real folder, for example from E: to
        // the file under Reader("E"). Neither BRANTEL nor the file has to exist for this.
        const std::string cfgPath = session_.Volumes().RealPath(CellCfgPath(cards[0].drive));
        session_.UseCard(cfgPath, cards[0], DescribeCardAt(session_.Volumes(), cfgPath, cards[0].root));
    }

    // Declared before session_, so it is destroyed after it and the folders are still there while
    // the session goes away.
    TempDir dir_;
    CardSession session_;
};

TEST_F(NextCardTest, TheCardJustWrittenIsPassedOverUntilItIsTakenOutAndTheNextIsTaken)
{
    PutIn("E");
    TakeFirstCard();
    // Copied now, because waiting for the next card leaves the session without one.
    const std::string firstIdentity = session_.Volume().identity;
    int told = 0;
    const CardSession::Subscription hearing = session_.Subscribe([&told] { ++told; });

    session_.WaitForNextCard();
    EXPECT_TRUE(session_.IsWaitingForCard());
    EXPECT_FALSE(session_.Card());
    EXPECT_TRUE(session_.CfgPath().empty());
    EXPECT_FALSE(session_.IsReadOnly());
    EXPECT_EQ(told, 1);

    EXPECT_FALSE(Follow().taken) << "the card just written, still in";
    TakeOut("E");
    EXPECT_FALSE(Follow().taken);
    // The first folder still exists under its out- name, so this is a different folder and gets a
    // different identity although letter and label are the same.
    PutIn("E");  // another card in the same reader
    const NextCardNews news = Follow();
    ASSERT_TRUE(news.taken);
    EXPECT_FALSE(session_.IsWaitingForCard());
    ASSERT_TRUE(session_.Card());
    // The label is the folder's name, so folder E on drive E: gives this entry.
    EXPECT_EQ(session_.Card()->entry, "E (E:)");
    EXPECT_NE(session_.Volume().identity, firstIdentity);
    EXPECT_EQ(std::filesystem::u8path(session_.CfgPath()), Reader("E") / "BRANTEL" / "LP2CEL.CFG");
    // One call for starting to wait and one for taking the card. The looks that took nothing told
    // nobody.
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(Follow().taken) << "not waiting any more";
}

TEST_F(NextCardTest, ACardSetUpIsPassedOverUntilTakenOnPurposeAndTwoNewCardsAreLeftToTheUser)
{
    PutIn("E");
    TakeFirstCard();
    // This note is what marks the card as set up. Without it the card would be taken by itself
    // once it had been out and came back.
    session_.NoteSave({*session_.Card(), session_.Volume().identity, 100, CardSave::Verified, ""});
    session_.WaitForNextCard();
    TakeOut("E");
    EXPECT_FALSE(Follow().taken);
    PutBack("E");
    NextCardNews back = Follow();
    EXPECT_FALSE(back.taken) << "a card set up in this sitting is never taken by itself";
    ASSERT_EQ(back.setUp.size(), 1u);
    EXPECT_EQ(back.setUp[0].drive, "E:");
    // The row is looked up with the identity read from the folder now, which still matches the
    // noted one because the folder was only renamed.
    ASSERT_NE(session_.SetUpRow(back.setUp[0], session_.Volumes().VolumeIdentity(back.setUp[0].root)), nullptr);
    EXPECT_TRUE(session_.TakeCardAgain(back.setUp[0])) << "but on purpose it is";
    EXPECT_FALSE(session_.IsWaitingForCard());
    EXPECT_EQ(session_.Card()->drive, "E:");

    // A card that went before it was set up is taken when it comes back.
    session_.WaitForNextCard();
    TakeOut("E");
    PutIn("F");
    ASSERT_TRUE(Follow().taken);
    TakeOut("F");
    // F went out before this wait began and no save was noted for it. It can therefore be taken
    // again when it returns, unlike E above.
    session_.WaitForNextCard(false);
    EXPECT_FALSE(Follow().taken);
    PutBack("F");
    EXPECT_TRUE(Follow().taken) << "a card not set up comes back as any card";
    EXPECT_EQ(session_.Card()->drive, "F:");

    session_.WaitForNextCard();
    TakeOut("F");
    // A look with both readers empty, so that the session sees F leave before new cards go in.
    Follow();
    PutIn("E");
    PutIn("F");
    const NextCardNews news = Follow();
    EXPECT_FALSE(news.taken);
    ASSERT_EQ(news.several.size(), 2u);
    EXPECT_TRUE(session_.IsWaitingForCard());
    // remove deletes only an empty folder, which this one is. With F gone, E is the single new
    // card and the same wait can take it.
    std::filesystem::remove(Reader("F"));
    EXPECT_TRUE(Follow().taken);
    EXPECT_EQ(session_.Card()->drive, "E:");
}

TEST_F(CardSessionTest, EachCardOfTheSittingHasOneRowThatATryAgainUpdates)
{
    int told = 0;
    const CardSession::Subscription hearing = session_.Subscribe([&told] { ++told; });
    EXPECT_FALSE(session_.HasSetUpCard());
    session_.NoteSave({kSdcard, kSdcardVolume.identity, 100, CardSave::Failed, "The card is no longer there"});
    EXPECT_FALSE(session_.HasSetUpCard()) << "a failed card is no card set up";
    session_.NoteSave({kSdcard, kSdcardVolume.identity, 160, CardSave::Verified, ""});
    session_.NoteSave({kSecond, kSecondVolume.identity, 200, CardSave::AlreadyHeld, ""});
    // The same label in the same reader, but another card
    session_.NoteSave({kSdcard, "vfat:9999-0000", 300, CardSave::Verified, ""});
    // Each of the four notes is told, including the failed one and the one that only updates a
    // row.
    EXPECT_EQ(told, 4);
    // Four notes give three rows: the second has the card and identity of the first and replaces
    // it in place, so row 0 now holds Verified and time 160. The last has a new identity and gets
    // its own row.
    ASSERT_EQ(session_.Saves().size(), 3u);
    EXPECT_EQ(session_.Saves()[0].outcome, CardSave::Verified);
    EXPECT_EQ(session_.Saves()[0].time, 160);
    EXPECT_EQ(session_.Saves()[1].card.entry, "SECOND (F:)");
    EXPECT_EQ(session_.Saves()[2].identity, "vfat:9999-0000");
    EXPECT_TRUE(session_.HasSetUpCard());
    session_.Clear();
    EXPECT_TRUE(session_.Saves().empty());
}
