// lp2cel's commands on simulated cards: what each prints, every exit status, and the bytes
// `write` leaves on a card. Outcome in this process (RunCommandLine) for the faults a test puts in,
// and as the installed program runs (the real executable) for the rest.
#include "cli/CommandLine.h"

#include "../unit/FaultyFileSystem.h"
#include "../unit/FileAccess.h"
#include "../unit/TempDir.h"
#include "answers/Answers.h"
#include "answers/RecordAnswers.h"
#include "answers/SettingsFile.h"
#include "answers/ValidationRules.h"
#include "card/SimulatedVolumes.h"
#include "config/CellConfig.h"
#include "config/WorkingCopy.h"
#include "host/HostPaths.h"
#include "host/Translate.h"

#include "lp2cel_version.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/init.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

const char* const kGoodFile = "format = 1\n"
                              "[sim]\n"
                              "country = \"United States\"\n"
                              "carrier = \"Verizon\"\n"
                              "pin = \"4321\"\n"
                              "[apn]\n"
                              "name = \"vzwinternet\"\n"
                              "[delivery]\n"
                              "method = \"Email with SMTP\"\n"
                              "[smtp]\n"
                              "server = \"smtp.ridge.example\"\n"
                              "port = 587\n"
                              "security = \"TLS (Typically port 587)\"\n"
                              "sender = \"cam@ridge.example\"\n"
                              "password = \"s3cret!\"\n"
                              "[recipients]\n"
                              "email1 = \"first@ridge.example\"\n";

// A file that cannot be opened gives an empty vector rather than an error; RecordOf's size check
// then reports it.
Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps "\n" one byte on every platform, and an existing file is replaced. The parent
// folder must already exist, since a stream does not create it.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The record's raw memory image, reserved bytes included, to compare with a file byte for byte.
Bytes BytesOf(const CellConfig& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(bytes, bytes + sizeof record);
}

// A wrong size fails the test but does not stop it, because ASSERT_ macros cannot be used in a
// function that returns a value. The copy is therefore cut to the shorter length, and the rest of
// a short record stays zero.
CellConfig RecordOf(const Bytes& bytes)
{
    CellConfig record{};
    EXPECT_EQ(bytes.size(), sizeof record);
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

// The volume provider of the run with a card that goes away once it has been described.
class VanishingCard : public HostVolumes
{
public:
    VanishingCard(std::unique_ptr<HostVolumes> inner, int identitiesWhileThere)
        : m_inner(std::move(inner)),
          m_left(identitiesWhileThere)
    {
    }
    std::uint32_t DriveMask() override { return m_inner->DriveMask(); }
    DriveType DriveTypeOf(const std::string& d) override { return m_inner->DriveTypeOf(d); }
    std::optional<VolumeInfo> QueryVolume(const std::string& d) override { return m_inner->QueryVolume(d); }
    void MakeDirectory(const std::string& p) override { m_inner->MakeDirectory(p); }
    bool FileExists(const std::string& p) override { return m_inner->FileExists(p); }
    std::string RealPath(const std::string& p) const override { return m_inner->RealPath(p); }
    std::string VolumeIdentity(const std::string& root) override
    {
        return m_left-- > 0 ? m_inner->VolumeIdentity(root) : std::string();
    }
    MountOutcome MakeReady(const std::string& d) override { return m_inner->MakeReady(d); }
    EjectOutcome Eject(const std::string& p) override { return m_inner->Eject(p); }

private:
    std::unique_ptr<HostVolumes> m_inner;
    int m_left;
};

// One shape for both ways of running, in this process and as a child process, so tests read
// results alike.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Two cards, E: "SDCARD" and F: "TRAIL", and the program's folder, in a fresh folder.
class CliTest : public testing::Test
{
protected:
    // The card folders must exist before Cards() is used: a folder that is missing stands for a
    // reader without a card. The last part of each path, such as SDCARD, serves as the card's
    // label.
    void SetUp() override
    {
        fs::create_directories(cardE());
        fs::create_directories(cardF());
        fs::create_directories(programFolder());
    }

    fs::path cardE() const { return dir_.path() / "e" / "SDCARD"; }
    fs::path cardF() const { return dir_.path() / "f" / "TRAIL"; }
    fs::path programFolder() const { return dir_.path() / "program"; }
    fs::path CfgOn(const fs::path& card) const { return card / "BRANTEL" / "LP2CEL.CFG"; }
    fs::path File(const std::string& name) const { return dir_.path() / name; }
    // A line of list-cards for a simulated card: no device, no serial number.
    static std::string CardLine(const std::string& drive, const fs::path& card, const std::string& state)
    {
        return drive + "\t" + card.filename().u8string() + "\tFAT32\t" + state + "\t" + card.u8string() + "\t\t\n";
    }
    std::string WorkingCopy() const
    {
        return WorkingCopyPath(HostPathStyle(), programFolder().u8string(), HostUserConfigDir());
    }

    // The order of `folders` sets the drives: the first is E:, the second F:, a third G:. An empty
    // list means the two cards made by SetUp.
    std::unique_ptr<HostVolumes> Cards(std::vector<fs::path> folders = {}) const
    {
        if (folders.empty())
            folders = {cardE(), cardF()};
        std::vector<std::string> names;
        for (const fs::path& f : folders)
            names.push_back(f.u8string());
        return MakeSimulatedVolumes(names, HostPathStyle());
    }

    Outcome Lp2cel(std::vector<std::string> args, const std::string& input = {}, HostVolumes* volumes = nullptr)
    {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const std::unique_ptr<HostVolumes> cards = Cards();
        const int status = RunCommandLine(args, in, out, err, volumes ? *volumes : *cards, programFolder().u8string());
        return {status, out.str(), err.str()};
    }

    // `text` written to a file, and its path for the command line.
    std::string SettingsFile(const std::string& text, const std::string& name = "settings.toml")
    {
        // A second call with the same name replaces the first file. Texts needed at the same time
        // must be given different names.
        WriteText(File(name), text);
        return File(name).u8string();
    }

    TempDir dir_;
};

TEST_F(CliTest, UsageHelpAndVersion)
{
    const std::string file = SettingsFile(kGoodFile);
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* says;  // in the output (status 0) or the errors
    };
    const Case cases[] = {
        {{}, 64, "a command is missing"},
        {{"frobnicate"}, 64, "no command \"frobnicate\""},
        {{"show"}, 64, "CARD-OR-FILE"},
        {{"write", file}, 64, "card"},
        {{"write", file, "--card"}, 64, "card"},
        {{"list-cards", "E:"}, 64, "E:"},
        {{"show", "E:", "--eject"}, 64, "eject"},
        // Secrets come from the file or standard input only.
        {{"write", file, "--card", "E:", "--pin", "1234"}, 64, "pin"},
        {{"write", file, "--card", "E:", "--password=x"}, 64, "password"},
        {{"--help"}, 0, "Exit status:"},
        {{"write", "--help"}, 0, "write SETTINGS-FILE --card CARD [--eject] [--working-copy] [--force] [-q]"},
        {{"--version"}, 0, "lp2cel " LP2CEL_RELEASE_TEXT "\n"},  // the wizard's title's version
        // Each command's own help, either way; the program's lists them all.
        {{"help", "write"}, 0, "Usage: lp2cel write SETTINGS-FILE --card CARD"},
        {{"help", "show"}, 0, "--with-secrets"},
        {{"check", "-h"}, 0, "Usage: lp2cel check SETTINGS-FILE [--card CARD]"},
        {{"help"}, 0, "list-cards [--json]"},
        {{"help", "frobnicate"}, 64, "no command \"frobnicate\""},
        // A card named twice is no card named.
        {{"write", file, "--card", "E:", "--card", "F:"}, 64, "--card is given more than once"},
        {{"check", file, "--card=E:", "--card", "E:"}, 64, "--card is given more than once"},
        {{"write", file, "--card"}, 64, "--card needs its value: CARD"},
        {{"write", file}, 64, "--card CARD is missing"},
        {{"show", "E:", "F:"}, 64, "\"F:\" is one word too many for show"},
        {{"write", file, "--eject=yes", "--card", "E:"}, 64, "--eject takes no value"},
        {{"list-cards", "-x"}, 64, "-x is no option of list-cards"},
    };
    for (const Case& c : cases) {
        const Outcome run = Lp2cel(c.args);
        std::string args;
        for (const std::string& a : c.args)
            args += a + " ";
        EXPECT_EQ(run.status, c.status) << args << run.err;
        EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.says), std::string::npos) << args << "\n"
                                                                                       << run.out << run.err;
        if (c.status != 0) {
            EXPECT_NE(run.err.find("--help\" for"), std::string::npos) << args << run.err;
        }
    }
    EXPECT_FALSE(fs::exists(CfgOn(cardE())));
}

TEST_F(CliTest, CarriersAsTextAndJson)
{
    const Outcome giffgaff = Lp2cel({"carriers", "gb", "--search", "giff"});
    EXPECT_EQ(giffgaff.status, 0) << giffgaff.err;
    EXPECT_EQ(giffgaff.out, "giffgaff, United Kingdom (GB)\n"
                            "  giffgaff.com \xE2\x80\x94 Mobile Broadband\n"
                            "    user name: giffgaff, password: password\n");
    // The country by its name, the MMS road with its MMSC and proxy split at its port.
    const Outcome mms = Lp2cel({"carriers", "United Kingdom", "--search", "giffgaff", "--mms"});
    EXPECT_EQ(mms.status, 0) << mms.err;
    EXPECT_NE(mms.out.find("  wap.o2.co.uk \xE2\x80\x94 O2 MMS\n    user name: o2wap, password: password\n"
                           "    MMSC: http://mmsc.mms.o2.co.uk:8002, proxy address: 193.113.200.195, "
                           "proxy port: 8080\n"),
              std::string::npos)
        << mms.out;

    // Verizon's IMS APN last and said to be; the catalogue's row first.
    const Outcome verizon = Lp2cel({"carriers", "US", "--search", "verizon"});
    EXPECT_EQ(verizon.status, 0) << verizon.err;
    const std::size_t internet = verizon.out.find("  vzwinternet");
    const std::size_t ims = verizon.out.find("  vzwims");
    ASSERT_NE(internet, std::string::npos) << verizon.out;
    ASSERT_NE(ims, std::string::npos) << verizon.out;
    EXPECT_LT(internet, ims);
    EXPECT_NE(verizon.out.find("the wizard's suggestion", internet), std::string::npos);
    EXPECT_NE(verizon.out.find("for IMS or tethering", ims), std::string::npos);

    const Outcome json = Lp2cel({"carriers", "--search", "Free Mobile", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("[\n  {\n    \"provider\": \"Free Mobile\",\n    \"country\": \"fr\",\n"
                             "    \"apns\": [\n      {\n        \"use\": \"internet\",\n"
                             "        \"apn\": \"free\",\n        \"name\": \"Free-Mobile\",\n"
                             "        \"userName\": \"free\",\n        \"password\": \"free\",\n"
                             "        \"rank\": \"tagged\",\n        \"usable\": true,\n"
                             "        \"problems\": []\n      }\n    ]\n  }\n]\n",
                             0),
              0u)
        << json.out;

    // Nothing found is no failure; a country that is none is a wrong command line.
    const Outcome none = Lp2cel({"carriers", "--search", "no such carrier"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "lp2cel: no carrier found\n");
    EXPECT_EQ(Lp2cel({"carriers", "--search", "nobody", "--json"}).out, "[]\n");
    const Outcome atlantis = Lp2cel({"carriers", "Atlantis"});
    EXPECT_EQ(atlantis.status, 64);
    EXPECT_NE(atlantis.err.find("no country \"Atlantis\""), std::string::npos) << atlantis.err;
    EXPECT_EQ(Lp2cel({"carriers", "gb", "fr"}).status, 64);
    EXPECT_EQ(Lp2cel({"carriers", "--search"}).status, 64);
    const Outcome help = Lp2cel({"carriers", "--help"});
    EXPECT_NE(help.out.find("carriers [COUNTRY] [--search TEXT] [--mms] [--json]"), std::string::npos) << help.out;
}

TEST_F(CliTest, ListCardsGivesDriveLabelFileSystemAndWhetherConfigured)
{
    ASSERT_EQ(Lp2cel({"write", SettingsFile(kGoodFile), "--card", "F:"}).status, 0);
    const Outcome run = Lp2cel({"list-cards"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, CardLine("E:", cardE(), "new") + CardLine("F:", cardF(), "configured"));

    // The state says what show then does: only the camera's older file is nothing to show; a
    // folder, a short file or a link in the record's place cannot be read.
    fs::create_directories(cardE() / "BRANTEL");
    WriteText(cardE() / "BRANTEL" / "LUMEN2.CFG", "x");
    EXPECT_EQ(Lp2cel({"list-cards"}).out, CardLine("E:", cardE(), "new") + CardLine("F:", cardF(), "configured"));
    EXPECT_EQ(Lp2cel({"show", "E:"}).status, 66);
    WriteText(CfgOn(cardE()), "short");
    EXPECT_EQ(Lp2cel({"list-cards"}).out,
              CardLine("E:", cardE(), "unreadable") + CardLine("F:", cardF(), "configured"));
    EXPECT_NE(Lp2cel({"show", "E:"}).status, 0);
    fs::remove(CfgOn(cardE()));

    // A reader without a card, and no card at all.
    const std::unique_ptr<HostVolumes> none = Cards({File("no-card-here")});
    const Outcome empty = Lp2cel({"list-cards"}, {}, none.get());
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_NE(empty.err.find("no usable card"), std::string::npos);
}

// write, then show: the card holds the file's answers over the factory settings, the
// working copy is left alone, and show gives them back as a file write takes again.
TEST_F(CliTest, WriteSavesOnTheCardAndShowReadsItBack)
{
    const std::string file = SettingsFile(kGoodFile);
    const Outcome write = Lp2cel({"write", file, "--card", "E:"});
    // Fatal, since everything below reads the file this command should have made.
    ASSERT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.out, "The settings have been saved on SDCARD (E:).\n");
    // Holds only if no earlier run left a working copy behind, which is why the test removes its
    // own at the end.
    EXPECT_FALSE(fs::exists(fs::u8path(WorkingCopy())));

    const CellConfig onCard = RecordOf(ReadBytes(CfgOn(cardE())));
    EXPECT_EQ(ShowAnswerText(onCard, Answer::SmtpServer), L"smtp.ridge.example");
    EXPECT_EQ(ShowAnswerText(onCard, Answer::Pin), L"4321");
    EXPECT_EQ(AnswerValue(onCard, Answer::SmtpPort), 587);
    EXPECT_EQ(AnswerValue(onCard, Answer::SimPlan), 4);  // Verizon's, which the carrier brings

    // A card can be named by drive with its colon, by the bare letter, or by label, and case does
    // not matter.
    for (const std::string card : {"E:", "e", "SDCARD", "sdcard"}) {
        const Outcome show = Lp2cel({"show", card});
        EXPECT_EQ(show.status, 0) << card << show.err;
        // The expected text is made from the bytes read off the card, by the same writer that
        // settings files use. The last argument, false, leaves the secrets out.
        EXPECT_EQ(show.out, WriteSettingsFile(onCard, LabelsShownFor(onCard), false)) << card;
    }
    // `show` takes the path of a settings record as well as a card.
    const Outcome secrets = Lp2cel({"show", CfgOn(cardE()).u8string(), "--with-secrets"});
    EXPECT_EQ(secrets.status, 0) << secrets.err;
    EXPECT_NE(secrets.out.find("pin = \"4321\""), std::string::npos) << secrets.out;
    EXPECT_NE(secrets.out.find("password = \"s3cret!\""), std::string::npos) << secrets.out;

    // The working copy too when asked, the same bytes; and the card ejected.
    const Outcome both = Lp2cel({"write", file, "--card", "SDCARD", "--working-copy", "--eject"});
    ASSERT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.out.find("The card has been ejected"), std::string::npos) << both.out;
    EXPECT_EQ(ReadBytes(fs::u8path(WorkingCopy())), ReadBytes(CfgOn(cardE())));
    // Cleans up what may lie outside the temporary folder, so that the check above for no working
    // copy holds on the next run.
    fs::remove(fs::u8path(WorkingCopy()));
}

// show → write gives the card the very bytes it held, with the secrets in the file or left
// out (then kept from the card), for records of both routes with reserved bytes of their own.
TEST_F(CliTest, ShowThenWriteGivesTheSame878Bytes)
{
    const std::string file = SettingsFile(kGoodFile);
    ASSERT_EQ(Lp2cel({"write", file, "--card", "E:"}).status, 0);
    // Starts from a record the program wrote itself and changes it to the other delivery route, so
    // the fields not touched here stay valid.
    CellConfig mms = RecordOf(ReadBytes(CfgOn(cardE())));
    // The extra bit 0x0100 must come through the round trip along with the MMS bit.
    mms.deliveryFlags = kDeliveryMmsBit | 0x0100;
    StoreAnswerText(mms, Answer::MmsApn, L"mms.example");
    mms.mmsProxyPort = 8080;
    // Values other than zero, so that a write which clears or resets the reserved bytes shows up
    // in the comparison.
    std::memset(mms.reserved638, 0xA5, sizeof mms.reserved638);
    mms.reserved262[0] = 7;

    // Two records, each with and without secrets, make four round trips.
    for (const Bytes& record : {ReadBytes(CfgOn(cardE())), BytesOf(mms)}) {
        for (const bool withSecrets : {false, true}) {
            fs::create_directories(CfgOn(cardF()).parent_path());
            // The bytes are put on the card directly, not by `write`, so the starting point does
            // not depend on the code under test. The temporary stream closes at the end of this
            // statement, before `show` opens the file.
            std::ofstream(CfgOn(cardF()), std::ios::binary)
                .write(reinterpret_cast<const char*>(record.data()), record.size());
            std::vector<std::string> show = {"show", "F:"};
            if (withSecrets)
                show.push_back("--with-secrets");
            const Outcome shown = Lp2cel(show);
            ASSERT_EQ(shown.status, 0) << shown.err;
            // The text from `show` goes straight in as standard input. The card still holds the
            // record, and that is where secrets missing from the text are taken from.
            const Outcome written = Lp2cel({"write", "-", "--card", "TRAIL"}, shown.out);
            ASSERT_EQ(written.status, 0) << written.err << shown.out;
            EXPECT_EQ(ReadBytes(CfgOn(cardF())), record) << shown.out;
        }
    }
}

// -q leaves out the line saying what was done, and nothing else; --json gives programs the
// same facts with stable keys.
TEST_F(CliTest, QuietAndJson)
{
    // A path within a JSON string: its backslashes (Windows) escaped.
    const auto InJson = [](const fs::path& path) {
        std::string escaped;
        for (const char ch : path.u8string())
            escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        return escaped;
    };
    const Outcome quiet = Lp2cel({"write", SettingsFile(kGoodFile), "--card", "E:", "-q"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(ReadBytes(CfgOn(cardE())).size(), 878u);

    const Outcome json = Lp2cel({"list-cards", "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, "[\n"
                        "  {\n    \"drive\": \"E:\",\n    \"label\": \"SDCARD\",\n    \"fileSystem\": \"FAT32\",\n"
                        "    \"state\": \"configured\",\n    \"mountFolder\": \"" +
                            InJson(cardE()) +
                            "\",\n"
                            "    \"device\": \"\",\n    \"uuid\": \"\"\n  },\n"
                            "  {\n    \"drive\": \"F:\",\n    \"label\": \"TRAIL\",\n    \"fileSystem\": \"FAT32\",\n"
                            "    \"state\": \"new\",\n    \"mountFolder\": \"" +
                            InJson(cardF()) +
                            "\",\n"
                            "    \"device\": \"\",\n    \"uuid\": \"\"\n  }\n"
                            "]\n");
    const std::unique_ptr<HostVolumes> none = Cards({File("no-card-here")});
    EXPECT_EQ(Lp2cel({"list-cards", "--json"}, {}, none.get()).out, "[]\n");

    // show --json: the settings file's tables and keys, with the same values.
    const Outcome shown = Lp2cel({"show", "E:", "--json", "--with-secrets"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    for (const char* part :
         {"{\n  \"format\": 1,\n  \"sim\": {\n    \"country\": \"United States\",\n", "\"pin\": \"4321\"",
          "\"smtp\": {\n    \"server\": \"smtp.ridge.example\",\n    \"port\": 587,", "\"security\": \"tls\"",
          "\"method\": \"smtp\"", "\"context\": 0"})
        EXPECT_NE(shown.out.find(part), std::string::npos) << part << "\n" << shown.out;
    EXPECT_EQ(Lp2cel({"show", "E:", "--json"}).out.find("\"pin\""), std::string::npos);
}

// -o FILE: the output whole in a file the owner alone may read, or nothing and 74.
TEST_F(CliTest, ShowWritesAFileOfItsOwnWithO)
{
    ASSERT_EQ(Lp2cel({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    const std::string backup = File("backup.toml").u8string();
    const Outcome shown = Lp2cel({"show", "E:", "--with-secrets", "-o", backup});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, "");
    EXPECT_EQ(ReadText(backup), Lp2cel({"show", "E:", "--with-secrets"}).out);
    if (HostPathStyle() == PathStyle::Posix) {
        EXPECT_EQ(fs::status(backup).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // Over an older file, whole.
    WriteText(backup, std::string(10000, 'x'));
    EXPECT_EQ(Lp2cel({"show", "E:", "--output=" + backup}).status, 0);
    EXPECT_EQ(ReadText(backup), Lp2cel({"show", "E:"}).out);

    const Outcome folder = Lp2cel({"show", "E:", "-o", dir_.path().u8string()});
    EXPECT_EQ(folder.status, 74);
    EXPECT_NE(folder.err.find("could not be written"), std::string::npos) << folder.err;
    const Outcome noCard = Lp2cel({"show", "G:", "-o", File("none.toml").u8string()});
    EXPECT_EQ(noCard.status, 66);
    EXPECT_FALSE(fs::exists(File("none.toml")));
    if (HostPathStyle() == PathStyle::Posix) {
        const Outcome full = Lp2cel({"show", "E:", "-o", "/dev/full"});
        EXPECT_EQ(full.status, 74) << full.err;
    }
}

// Output that does not reach its place (a full disk, a closed pipe) is a failed command, as
// with cat and git: nothing says "done" for a backup that was never written.
class RefusingBuffer : public std::streambuf
{
protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CliTest, OutputThatCannotBeWrittenIs74)
{
    ASSERT_EQ(Lp2cel({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"list-cards"},
                                                                                      {"show", "E:", "--with-secrets"},
                                                                                      {"--help"},
                                                                                      {"help", "show"},
                                                                                      {"--version"},
                                                                                      {"list-cards", "--json"}}) {
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::istringstream in;
        std::ostringstream err;
        const std::unique_ptr<HostVolumes> cards = Cards();
        EXPECT_EQ(RunCommandLine(args, in, out, err, *cards, programFolder().u8string()), 74) << args[0];
        EXPECT_EQ(err.str(), "lp2cel: standard output: could not be written\n") << args[0];
    }
}

TEST_F(CliTest, CheckGivesTheWizardsReportLines)
{
    const Outcome good = Lp2cel({"check", SettingsFile(kGoodFile)});
    EXPECT_EQ(good.status, 0) << good.out << good.err;
    EXPECT_EQ(good.out, "");

    const std::string badText = "format = 1\n[sim]\npin = \"12\"\n[delivery]\nmethod = \"Email with SMTP\"\n";
    const Outcome bad = Lp2cel({"check", SettingsFile(badText)});
    EXPECT_EQ(bad.status, 65);
    CellConfig record{};
    ResetToFactoryDefaults();
    record = g_cellConfig;
    ASSERT_TRUE(ApplySettingsFile(badText, record));
    // The wizard's lines, each with the key of the answer it concerns.
    std::string expected;
    for (const ReportLine& line : CheckRecord(record).lines)
        expected += std::string(RowOf(line.field).key) + ": " + LineText(line.text) + "\n";
    EXPECT_EQ(bad.out, expected);
    EXPECT_EQ(bad.out.rfind("apn.name: Missing a valid APN", 0), 0u) << bad.out;
    EXPECT_NE(bad.out.find("\nsim.pin: "), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("\nsmtp.server: "), std::string::npos) << bad.out;
    // write gives the same lines, as its errors.
    const Outcome refused = Lp2cel({"write", SettingsFile(badText), "--card", "E:"});
    EXPECT_EQ(refused.status, 65);
    EXPECT_EQ(refused.err, "lp2cel: nothing written: the settings fail the checks before saving\n" + expected);

    // --json: the same problems, by key, for programs.
    const Outcome json = Lp2cel({"check", SettingsFile(badText), "--json"});
    EXPECT_EQ(json.status, 65);
    EXPECT_EQ(json.out.rfind("{\n  \"ok\": false,\n  \"problems\": [\n    {\n      \"key\": \"apn.name\",\n", 0), 0u)
        << json.out;
    EXPECT_EQ(Lp2cel({"check", SettingsFile(kGoodFile), "--json"}).out, "{\n  \"ok\": true,\n  \"problems\": []\n}\n");

    // Over what a card holds: the card's PIN and passwords count.
    ASSERT_EQ(Lp2cel({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    const Outcome noSecrets = Lp2cel({"check", SettingsFile("format = 1\n[smtp]\nport = 25\n"), "--card", "E:"});
    EXPECT_EQ(noSecrets.status, 0) << noSecrets.out << noSecrets.err;
}

// Nothing reaches a card that the wizard would not save; each refusal has its status and says why.
TEST_F(CliTest, RefusalsAndTheirExitStatuses)
{
    const std::string good = SettingsFile(kGoodFile);
    fs::create_directories(dir_.path() / "g" / "SDCARD");
    const std::unique_ptr<HostVolumes> sameLabels = Cards({cardE(), cardF(), dir_.path() / "g" / "SDCARD"});
    fs::create_directories(dir_.path() / "h" / "F");
    const std::unique_ptr<HostVolumes> driveLabel = Cards({cardE(), cardF(), dir_.path() / "h" / "F"});
    WriteText(File("short.cfg"), std::string("\x02\x00\x6A\x03\x01", 5));
    WriteText(File("record.cfg"), std::string(878, '\0'));
    WriteText(File("large.toml"), "# " + std::string(70000, 'x') + "\n");
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* says;
        HostVolumes* volumes = nullptr;
    };
    const Case cases[] = {
        {"a rule broken",
         {"write", SettingsFile("format = 1\n[smtp]\nport = 70000\n", "port.toml"), "--card", "E:"},
         65,
         "port.toml: Line 3, smtp.port: 70000 is no port number"},
        {"the checks fail",
         {"write", SettingsFile("format = 1\n[sim]\npin = \"12\"\n", "pin.toml"), "--card", "E:"},
         65,
         "the settings fail the checks before saving"},
        {"no record", {"show", File("short.cfg").u8string()}, 65, "format version is 2, not 1"},
        {"a settings file to show", {"show", good}, 65, "is text, not a settings record (LP2CEL.CFG)"},
        {"a record to check",
         {"check", File("record.cfg").u8string()},
         65,
         "is a settings record (LP2CEL.CFG), not a settings file"},
        {"a folder to show", {"show", dir_.path().u8string()}, 66, "is a folder, neither a card nor a settings record"},
        {"too large",
         {"check", File("large.toml").u8string()},
         65,
         "too large to be a settings file, which is at most 64 KiB"},
        {"no settings file", {"write", File("missing.toml").u8string(), "--card", "E:"}, 66, "no such file"},
        {"a folder", {"check", dir_.path().u8string()}, 66, "is a folder"},
        {"no such card", {"write", good, "--card", "G:"}, 66, "no card \"G:\""},
        {"no such label", {"show", "CAMERA"}, 66, "the cards are SDCARD (E:), TRAIL (F:)"},
        {"nothing on the card", {"show", "E:"}, 66, "holds no camera settings"},
        {"a label two cards have", {"write", good, "--card", "SDCARD"}, 66, "more than one card", sameLabels.get()},
        {"one card's drive, another's label",
         {"show", "F"},
         66,
         "more than one card answers to \"F\"",
         driveLabel.get()},
    };
    for (const Case& c : cases) {
        const Outcome run = Lp2cel(c.args, {}, c.volumes);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_FALSE(fs::exists(CfgOn(cardE()))) << c.name;
    }
    // The label named by its drive instead works, or by its folder.
    EXPECT_EQ(Lp2cel({"write", good, "--card", "G:"}, {}, sameLabels.get()).status, 0);
    EXPECT_EQ(Lp2cel({"write", good, "--card", cardE().u8string()}, {}, sameLabels.get()).status, 0);
    EXPECT_EQ(RecordOf(ReadBytes(CfgOn(cardE()))).simPlanId, 4);
}

TEST_F(CliTest, AFailedWriteIs74AndACardGoneIs75)
{
    const std::string good = SettingsFile(kGoodFile);
    {
        FaultyFileSystem files;
        files.spaceLeft = 100;
        files.faultyUnder = cardE().u8string();
        const Outcome full = Lp2cel({"write", good, "--card", "E:"});
        EXPECT_EQ(full.status, 74) << full.err;
        EXPECT_NE(full.err.find("There is no space left on the device"), std::string::npos) << full.err;
    }
    EXPECT_FALSE(fs::exists(CfgOn(cardE())));

    // Found and described, then gone before the file is written.
    VanishingCard vanishing(Cards(), 1);
    const Outcome gone = Lp2cel({"write", good, "--card", "E:"}, {}, &vanishing);
    EXPECT_EQ(gone.status, 75) << gone.err;
    EXPECT_NE(gone.err.find("The card is no longer there"), std::string::npos) << gone.err;
    EXPECT_FALSE(fs::exists(CfgOn(cardE())));
}

// diff: what write would change, answer by answer, and nothing written; 0 when nothing would.
TEST_F(CliTest, DiffSaysWhatWriteWouldChange)
{
    const std::string good = SettingsFile(kGoodFile);
    const Outcome onNew = Lp2cel({"diff", good, "--card", "E:"});
    EXPECT_EQ(onNew.status, 1) << onNew.err;
    EXPECT_EQ(onNew.out, "SDCARD (E:) holds no settings: write would save all of them.\n");
    EXPECT_FALSE(fs::exists(CfgOn(cardE())));

    ASSERT_EQ(Lp2cel({"write", good, "--card", "E:"}).status, 0);
    const Bytes written = ReadBytes(CfgOn(cardE()));
    const Outcome same = Lp2cel({"diff", good, "--card", "E:"});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");

    const std::string change =
        SettingsFile("format = 1\n[smtp]\nport = 465\nsecurity = \"ssl\"\npassword = \"other\"\n", "change.toml");
    const Outcome differs = Lp2cel({"diff", change, "--card", "SDCARD"});
    EXPECT_EQ(differs.status, 1) << differs.err;
    EXPECT_EQ(differs.out,
              "This card holds other settings: SMTP server port, SMTP security type and SMTP account password differ.\n"
              "smtp.port (Port number): 587 -> 465\n"
              "smtp.security (Security type): TLS (Typically port 587) -> SSL (Typically port 465)\n"
              "smtp.password (Password): set -> set, a different one\n");
    EXPECT_EQ(differs.out.find("other\n"), std::string::npos) << "no password shown";
    EXPECT_EQ(ReadBytes(CfgOn(cardE())), written);
    EXPECT_EQ(Lp2cel({"diff", change}).status, 64);
}

// A card pulled while the file is written is 75 as well, not the write's own failure.
TEST_F(CliTest, ACardPulledWhileWrittenIs75)
{
    const std::string good = SettingsFile(kGoodFile);
    FaultyFileSystem files;
    files.spaceLeft = 100;
    files.faultyUnder = cardE().u8string();
    VanishingCard vanishing(Cards(), 2);  // chosen, there when the save starts, gone after the write
    const Outcome gone = Lp2cel({"write", good, "--card", "E:", "--working-copy"}, {}, &vanishing);
    EXPECT_EQ(gone.status, 75) << gone.err;
    EXPECT_NE(gone.err.find("The card is no longer there"), std::string::npos) << gone.err;
    EXPECT_FALSE(fs::exists(fs::u8path(WorkingCopy()))) << "no working copy of what no card took";
}

// The working copy only after the card holds the settings, with a status of its own when only it
// failed, and the place it was saved said.
TEST_F(CliTest, TheWorkingCopyComesAfterTheCardWithItsOwnStatus)
{
    const std::string good = SettingsFile(kGoodFile);
    {
        FaultyFileSystem files;
        files.spaceLeft = 100;
        files.faultyUnder = cardE().u8string();
        const Outcome full = Lp2cel({"write", good, "--card", "E:", "--working-copy"});
        EXPECT_EQ(full.status, 74) << full.err;
        EXPECT_FALSE(fs::exists(fs::u8path(WorkingCopy())));
    }
    const Outcome saved = Lp2cel({"write", good, "--card", "E:", "--working-copy"});
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("The working copy has been saved in " + WorkingCopy() + "."), std::string::npos)
        << saved.out;
    fs::remove(fs::u8path(WorkingCopy()));

    // A folder where the working copy goes: the card has the settings, the working copy not.
    fs::create_directories(fs::u8path(WorkingCopy()));
    const Outcome noCopy = Lp2cel({"write", good, "--card", "F:", "--working-copy"});
    EXPECT_EQ(noCopy.status, 73) << noCopy.err;
    EXPECT_NE(noCopy.err.find("the working copy " + WorkingCopy() + " could not be saved"), std::string::npos)
        << noCopy.err;
    EXPECT_NE(noCopy.out.find("The settings have been saved on TRAIL (F:)."), std::string::npos) << noCopy.out;
    EXPECT_EQ(ReadBytes(CfgOn(cardF())).size(), 878u);
    fs::remove(fs::u8path(WorkingCopy()));
}

// A record this program cannot read: another format version is replaced only with --force, and
// replacing one that is merely damaged is said; check says it checked over the factory settings.
TEST_F(CliTest, RecordsItCannotReadAreNotReplacedSilently)
{
    const std::string good = SettingsFile(kGoodFile);
    fs::create_directories(CfgOn(cardE()).parent_path());
    Bytes newer(878, 0);
    newer[0] = 2;
    newer[2] = 0x6A;
    newer[3] = 3;
    std::ofstream(CfgOn(cardE()), std::ios::binary).write(reinterpret_cast<const char*>(newer.data()), 878);

    const Outcome refused = Lp2cel({"write", good, "--card", "E:"});
    EXPECT_EQ(refused.status, 65) << refused.err;
    EXPECT_NE(refused.err.find("format version 2"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadBytes(CfgOn(cardE())), newer);

    const Outcome checked = Lp2cel({"check", good, "--card", "E:"});
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.err.find("SDCARD (E:): the card's settings could not be read"), std::string::npos) << checked.err;

    const Outcome forced = Lp2cel({"write", good, "--card", "E:", "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(forced.err.find("could not be read"), std::string::npos) << forced.err;
    EXPECT_EQ(RecordOf(ReadBytes(CfgOn(cardE()))).header.version, 1);

    // A short file: replaced, and said so.
    WriteText(CfgOn(cardE()), std::string("\x01\x00\x6A\x03", 4) + std::string(96, '\x01'));
    const Outcome shortFile = Lp2cel({"write", good, "--card", "E:"});
    EXPECT_EQ(shortFile.status, 0) << shortFile.err;
    EXPECT_NE(shortFile.err.find("they are replaced"), std::string::npos) << shortFile.err;
    EXPECT_EQ(ReadBytes(CfgOn(cardE())).size(), 878u);
}

// ---- The program as installed: its own process, exit status and streams ------------------

class CliProgramTest : public CliTest
{
protected:
    // The program run with the cards E: and F:, in the language `lang` asks (LANG), with its
    // own settings store (empty, or remembering `remembered` as the wizard's language).
    Outcome Program(const std::vector<std::string>& args, const std::string& lang = "C.UTF-8",
                    const std::string& remembered = {})
    {
        // The same folders in the same order as Cards(), so E: and F: mean the same cards in both
        // ways of running.
        std::vector<std::string> folders = {cardE().u8string(), cardF().u8string()};
        wxString list;
        for (const std::string& f : folders)
            list += (list.empty() ? "" : wxString(kFolderSeparator)) + wxString::FromUTF8(f);
        wxExecuteEnv env;
        // An environment handed to wxExecute replaces the child's, so it begins as a copy of this
        // process's own and is then changed.
        wxGetEnvMap(&env.env);
        env.env["LP2CEL_SIMULATED_CARDS"] = list;
        // These take precedence over LANG when a message language is chosen; left in place, the
        // settings of the machine running the tests would decide the outcome.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.env.erase(name);
        env.env["LANG"] = wxString::FromUTF8(lang);
        const fs::path store = dir_.path() / "config";
        // Keeps the program away from the settings of the user who runs the tests, for reading and
        // for writing.
        env.env["XDG_CONFIG_HOME"] = wxString::FromUTF8(store.u8string());
        if (!remembered.empty()) {
            fs::create_directories(store / "Brantel");
            WriteText(store / "Brantel" / "LP2_cell_sim_cfg.conf", "language=" + remembered + "\n");
        }
        wxString command = LP2CEL_CLI_PROGRAM;
        // The arguments are joined by spaces without quoting, so none of them may contain a space,
        // and that includes the paths of files.
        for (const std::string& a : args)
            command += " " + wxString::FromUTF8(a);
        wxArrayString out;
        wxArrayString err;
        // Waits for the program to end and collects both streams by line. The result is the exit
        // status, or -1 if the program could not be started, which matches no expected status.
        const long status = wxExecute(command, out, err, wxEXEC_SYNC | wxEXEC_NODISABLE, &env);
        // Removed after each run, so a remembered language does not carry over to the next call.
        fs::remove_all(store);
        Outcome run{static_cast<int>(status), {}, {}};
        // The lines arrive without their ends, so each gets one back. Whether the last line really
        // ended in a newline cannot be seen from the result.
        for (const wxString& line : out)
            run.out += line.utf8_string() + "\n";
        for (const wxString& line : err)
            run.err += line.utf8_string() + "\n";
        return run;
    }

    // Windows paths contain a colon after the drive letter, so a colon cannot separate them there.
    const char* kFolderSeparator = HostPathStyle() == PathStyle::Windows ? ";" : ":";
};

// The provider database missing or broken: 69 with the reason, every other command as before.
TEST_F(CliProgramTest, CarriersIs69WhenTheDatabaseIsBroken)
{
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    const fs::path own = dir_.path() / "data" / "mobile-broadband-provider-info";
    fs::create_directories(own);
    WriteText(own / "serviceproviders.xml", "<serviceproviders><country code=\"gb\">\n<provider>");
    wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8((dir_.path() / "data").u8string()));
    const Outcome broken = Program({"carriers", "gb"});
    const Outcome list = Program({"list-cards"});
    wxUnsetEnv("XDG_DATA_HOME");
    EXPECT_EQ(broken.status, 69);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("lp2cel: Your own provider database " + (own / "serviceproviders.xml").u8string() +
                              " cannot be read: line 2"),
              std::string::npos)
        << broken.err;
    EXPECT_EQ(list.status, 0) << list.err;

    // Read again from the system's database once the user's own file is gone.
    fs::remove_all(own);
    const Outcome system = Program({"carriers", "de", "--search", "congstar"});
    EXPECT_EQ(system.status, 0) << system.err;
    EXPECT_NE(system.out.find("internet.t-mobile"), std::string::npos) << system.out;
}

TEST_F(CliProgramTest, EachCommandAsAScriptRunsIt)
{
    // Under wine, starting the program from this console test (wxExecute) does not come back;
    // the tests CliProgram.* of tests/cli/CMakeLists.txt run it there as cmd would.
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    const Outcome version = Program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("lp2cel 2.", 0), 0u) << version.out;

    EXPECT_EQ(Program({"wrong"}).status, 64);

    const Outcome list = Program({"list-cards"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, CardLine("E:", cardE(), "new") + CardLine("F:", cardF(), "new"));

    const std::string file = SettingsFile(kGoodFile);
    const Outcome write = Program({"write", file, "--card", "TRAIL"});
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.out, "The settings have been saved on TRAIL (F:).\n");
    EXPECT_EQ(ReadBytes(CfgOn(cardF())).size(), 878u);

    const Outcome show = Program({"show", "F:"});
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("server = \"smtp.ridge.example\""), std::string::npos) << show.out;
    EXPECT_EQ(show.out.find("pin ="), std::string::npos) << show.out;

    const Outcome check = Program({"check", SettingsFile("format = 1\n[smtp]\nport = 70000\n", "zero.toml")});
    EXPECT_EQ(check.status, 65);
    EXPECT_NE(check.err.find("Line 3, smtp.port"), std::string::npos) << check.err;

    EXPECT_EQ(Program({"show", "G:"}).status, 66);
}

// The real standard output: a full device, a closed one.
TEST_F(CliProgramTest, AFullOrClosedStandardOutputIs74)
{
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    ASSERT_EQ(Program({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    const std::string cards = "LP2CEL_SIMULATED_CARDS='" + cardE().u8string() + "' ";
    const fs::path err = File("err.txt");
    // A closed standard input is no empty settings file.
    {
        const std::string line = cards + LP2CEL_CLI_PROGRAM + std::string(" check - <&- 2> '") + err.u8string() + "'";
        const char* const shell[] = {"/bin/sh", "-c", line.c_str(), nullptr};
        EXPECT_EQ(wxExecute(shell, wxEXEC_SYNC | wxEXEC_NODISABLE), 74) << line;
        EXPECT_NE(ReadText(err).find("standard input: could not be read"), std::string::npos) << ReadText(err);
    }
    for (const char* command : {"list-cards", "show E: --with-secrets", "--help", "list-cards --json"})
        for (const char* output : {"> /dev/full", ">&-"}) {
            const std::string line =
                cards + LP2CEL_CLI_PROGRAM + std::string(" ") + command + " " + output + " 2> '" + err.u8string() + "'";
            const char* const shell[] = {"/bin/sh", "-c", line.c_str(), nullptr};
            EXPECT_EQ(wxExecute(shell, wxEXEC_SYNC | wxEXEC_NODISABLE), 74) << line;
            EXPECT_NE(ReadText(err).find("could not be written"), std::string::npos) << line << ReadText(err);
        }
}

// Two scripts writing one card at once, many times over: each save waits for the other, the
// card never holds an empty or short file, only what a save that said so saved, and no
// temporary file is left.
TEST_F(CliProgramTest, TwoSavesAtOnceNeverLeaveAMixture)
{
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    ASSERT_EQ(Program({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    const std::string first = SettingsFile("format = 1\n[smtp]\nserver = \"first.example\"\n", "first.toml");
    const std::string second = SettingsFile("format = 1\n[smtp]\nserver = \"second.example\"\n", "second.toml");
    const std::string cards = "LP2CEL_SIMULATED_CARDS='" + cardE().u8string() + "' ";
    const auto writing = [&](const std::string& file, const char* status) {
        return "(" + cards + LP2CEL_CLI_PROGRAM + " write '" + file + "' --card E: -q; echo $? > '" +
               File(status).u8string() + "') 2>> '" + File("err.txt").u8string() + "'";
    };
    const std::string both = writing(first, "first.status") + " & " + writing(second, "second.status") + " & wait";

    std::atomic<bool> running{true};
    std::atomic<int> badReads{0};
    std::thread reader([&] {
        while (running) {
            const Bytes seen = ReadBytes(CfgOn(cardE()));
            if (seen.size() != 878)
                ++badReads;
        }
    });
    for (int round = 0; round < 40; ++round) {
        const char* const shell[] = {"/bin/sh", "-c", both.c_str(), nullptr};
        ASSERT_EQ(wxExecute(shell, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
        const std::string firstStatus = ReadText(File("first.status"));
        const std::string secondStatus = ReadText(File("second.status"));
        const std::string server =
            ShowAnswerText(RecordOf(ReadBytes(CfgOn(cardE()))), Answer::SmtpServer) == L"first.example" ? "first"
                                                                                                        : "second";
        EXPECT_EQ(server == "first" ? firstStatus : secondStatus, "0\n")
            << "round " << round << ": the card holds what a failed save wrote\n"
            << ReadText(File("err.txt"));
        EXPECT_TRUE(TemporaryFilesIn(CfgOn(cardE()).parent_path()).empty());
    }
    running = false;
    reader.join();
    EXPECT_EQ(badReads, 0) << "the card held a short or empty file";
}

// A text in French as the build's catalogue has it (the one the program finds beside it),
// through the toolkit's own loader; empty when the catalogue lacks it.
std::string FrenchOf(const char* english)
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(LP2CEL_LOCALE_DIR);
    // A local object rather than the process-wide translations, so looking up French does not
    // change the language of the tests themselves.
    wxTranslations translations;
    // The translations object takes ownership of the loader and deletes it.
    translations.SetLoader(new wxFileTranslationsLoader);
    translations.SetLanguage("fr");
    translations.AddCatalog("lp2cel-setup");
    const wxString* french = translations.GetTranslatedString(english, "lp2cel-setup");
    // The pointer leads into the loaded catalogue, which goes away with `translations`, so the
    // text is copied before returning.
    return french ? french->utf8_string() : std::string();
}

TEST_F(CliProgramTest, SpeaksTheSystemsOrTheRememberedLanguage)
{
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    const char* const notFound = "no card \"%s\" among the usable cards: the cards are %s";
    const std::string french = FrenchOf(notFound);
    ASSERT_FALSE(french.empty()) << "no French for it in " << LP2CEL_LOCALE_DIR;
    ASSERT_NE(french, notFound);
    const std::string saved = FrenchOf("The settings have been saved on %s.");
    ASSERT_FALSE(saved.empty());

    struct Case
    {
        const char* lang;
        const char* remembered;  // the wizard's choice; empty: none
        bool speaksFrench;
    };
    const Case cases[] = {
        {"fr_CA.UTF-8", "", true},   // fr_CA finds the French catalogue, fr
        {"C.UTF-8", "fr_CA", true},  // the wizard's choice over the system's
        {"fr_CA.UTF-8", "en", false},
        {"fr_CA.UTF-8", "xx", true},  // a choice this program does not know: the system's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " remembered " + c.remembered);
        const Outcome refused = Program({"show", "NOSUCH"}, c.lang, c.remembered);
        EXPECT_EQ(refused.status, 66);
        const std::string expected = FillIn(c.speaksFrench ? french : notFound, {"NOSUCH", "SDCARD (E:), TRAIL (F:)"});
        EXPECT_EQ(refused.err, "lp2cel: " + expected + "\n");
    }

    // A whole command in French: the message is, the machine-readable output is not.
    const std::string file = SettingsFile(kGoodFile);
    const Outcome write = Program({"write", file, "--card", "TRAIL"}, "fr_CA.UTF-8");
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(write.out, FillIn(saved, {"TRAIL (F:)"}) + "\n");
    const Outcome list = Program({"list-cards"}, "fr_CA.UTF-8");
    EXPECT_EQ(list.out, CardLine("E:", cardE(), "new") + CardLine("F:", cardF(), "configured"));
    const Outcome show = Program({"show", "F:"}, "fr_CA.UTF-8");
    EXPECT_EQ(show.out, Program({"show", "F:"}).out);
}
// A full disk in the user's language: the cause in the program's own words, translated, not
// the C library's text (English on a system without its translations); for a file of -o and for
// the standard output.
TEST_F(CliProgramTest, AFullDiskIsToldInTheUsersLanguage)
{
    if (HostPathStyle() == PathStyle::Windows)
        GTEST_SKIP() << "the program is run by the CliProgram.* tests on Windows";
    ASSERT_EQ(Program({"write", SettingsFile(kGoodFile), "--card", "E:"}).status, 0);
    const fs::path small = File("small");
    fs::create_directories(small);
    if (const auto why = MountSmallFileSystem(small.string(), 64 * 1024))
        GTEST_SKIP() << *why;
    struct Unmount
    {
        std::string folder;
        ~Unmount() { UnmountSmallFileSystem(folder); }
    } unmount{small.string()};
    {
        std::ofstream filler(small / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler << block && filler.flush())
            ;
    }
    const char* const full = "There is no space left on the device";
    const char* const notWritten = "%s: could not be written: %s";
    ASSERT_NE(FrenchOf(full), "");
    ASSERT_NE(FrenchOf(notWritten), "");
    const std::string backup = (small / "backup.toml").u8string();
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        const Outcome shown =
            Program({"show", "E:", "--with-secrets", "-o", backup}, french ? "fr_CA.UTF-8" : "C.UTF-8");
        EXPECT_EQ(shown.status, 74);
        EXPECT_EQ(
            shown.err,
            "lp2cel: " + FillIn(french ? FrenchOf(notWritten) : notWritten, {backup, french ? FrenchOf(full) : full}) +
                "\n");
        EXPECT_FALSE(fs::exists(backup));
    }

    const fs::path err = File("err.txt");
    const std::string line = "LANG=fr_CA.UTF-8 LANGUAGE= LC_ALL= LP2CEL_SIMULATED_CARDS='" + cardE().u8string() + "' " +
                             LP2CEL_CLI_PROGRAM + " show E: > /dev/full 2> '" + err.u8string() + "'";
    const char* const shell[] = {"/bin/sh", "-c", line.c_str(), nullptr};
    EXPECT_EQ(wxExecute(shell, wxEXEC_SYNC | wxEXEC_NODISABLE), 74) << line;
    EXPECT_EQ(ReadText(err),
              "lp2cel: " + FrenchOf("standard output: could not be written") + ": " + FrenchOf(full) + "\n");
}

// mail-settings from the built-in list, without the network: each outcome and its status,
// the text for a person and the JSON for programs.
TEST_F(CliTest, MailSettingsFromTheBuiltInListWithTheProvidersRule)
{
    const Outcome gmail = Lp2cel({"mail-settings", "camera.ridge@gmail.com"});
    EXPECT_EQ(gmail.status, 0) << gmail.err;
    EXPECT_EQ(gmail.out, "Gmail's settings, from the built-in list\n"
                         "Server: smtp.gmail.com\nPort: 465\nSecurity: SSL\n"
                         "User name: the whole address (the user name field left empty)\n"
                         "Gmail needs an app password instead of your usual password:\n"
                         "  how to make one: https://support.google.com/accounts/answer/185833\n");
    EXPECT_EQ(gmail.err, "");

    const Outcome webDe = Lp2cel({"mail-settings", "hans.muster@web.de"});
    EXPECT_EQ(webDe.status, 0);
    EXPECT_NE(webDe.out.find("Server: smtp.web.de\nPort: 465\nSecurity: SSL\nUser name: hans.muster\n"),
              std::string::npos)
        << webDe.out;

    // A provider a camera cannot send through: 69, its settings and why.
    const Outcome outlook = Lp2cel({"mail-settings", "camera@hotmail.co.uk"});
    EXPECT_EQ(outlook.status, 69);
    EXPECT_NE(outlook.out.find("Outlook.com no longer lets devices sign in with a password, so the camera cannot "
                               "send through it. Use another mail provider.\n"),
              std::string::npos)
        << outlook.out;
    const Outcome proton = Lp2cel({"mail-settings", "camera@pm.me", "--json"});
    EXPECT_EQ(proton.status, 69);
    EXPECT_EQ(proton.out, "{\n  \"address\": \"camera@pm.me\",\n  \"found\": true,\n  \"source\": \"built-in\",\n"
                          "  \"where\": \"pm.me\",\n  \"provider\": \"Proton Mail\",\n  \"server\": null,\n"
                          "  \"port\": null,\n  \"security\": null,\n  \"userName\": \"address\",\n"
                          "  \"cameraCanSend\": false,\n  \"rule\": \"Proton Mail does not let devices sign in "
                          "with a password, so the camera cannot send through it. Use another mail provider.\",\n"
                          "  \"help\": \"https://proton.me/support/smtp-submission\",\n  \"tried\": []\n}\n");

    // Not in the list, and not asked to look it up: 68, nothing sent anywhere.
    const Outcome unknown = Lp2cel({"mail-settings", "camera@ridge.example"});
    EXPECT_EQ(unknown.status, 68);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "lp2cel: ridge.example is not in the built-in list of mail providers; --look-up asks "
                           "the network.\n");
    const Outcome unknownJson = Lp2cel({"mail-settings", "camera@ridge.example", "--json"});
    EXPECT_EQ(unknownJson.status, 68);
    EXPECT_NE(unknownJson.out.find("\"found\": false,"), std::string::npos) << unknownJson.out;

    // Not an address at all: the command line is wrong.
    const Outcome notAnAddress = Lp2cel({"mail-settings", "ridge.example"});
    EXPECT_EQ(notAnAddress.status, 64);
    EXPECT_EQ(notAnAddress.err, "lp2cel: \"ridge.example\" is no email address\n");
    EXPECT_EQ(Lp2cel({"mail-settings"}).status, 64);
}
}  // namespace

int main(int argc, char** argv)
{
    // Comes first so that GoogleTest takes its own flags out of argv before the toolkit reads it.
    testing::InitGoogleTest(&argc, argv);
    // Must stay alive while the tests run, since they start processes and load catalogues through
    // the toolkit. If it fails to start, the status is 1, so that a run without tests does not
    // look like a pass.
    wxInitializer toolkit(argc, argv);
    return toolkit.IsOk() ? RUN_ALL_TESTS() : 1;
}
