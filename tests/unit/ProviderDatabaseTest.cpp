// The provider database's reader on small files of every shape, the places it is read from
// (the user's own file first), and the real database as Debian ships it.
#include "carriers/ProviderDatabase.h"
#include "carriers/CarrierOffers.h"
#include "carriers/ProviderSource.h"
#include "host/Host.h"
#include "host/HostPaths.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace
{
// Small, but with one example of each oddity the reader must handle: a code in capitals, names
// with and without a language, padded text, a provider without APNs, an empty APN value, a bad
// country code and an empty country. The tests count on the order and number of the entries, and
// TheUsersOwnFileIsReadFirst uses the text too, so a new entry belongs at the end of its list and
// its counts need updating.
const char* const kSmallDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE serviceproviders SYSTEM "serviceproviders.2.dtd">
<serviceproviders format="2.0">
<country code="GB">
  <provider>
    <name>giffgaff</name>
    <gsm>
      <network-id mcc="234" mnc="10"/>
      <apn value="giffgaff.com">
        <usage type="internet"/>
        <name>Mobile Broadband</name>
        <name xml:lang="de">Mobiles Breitband</name>
        <username> giffgaff </username>
        <password>password</password>
      </apn>
      <apn value="wap.o2.co.uk">
        <usage type="mms"/>
        <name>O2 MMS</name>
        <mmsc>http://mmsc.mms.o2.co.uk:8002</mmsc>
        <mmsproxy>193.113.200.195:8080</mmsproxy>
      </apn>
    </gsm>
  </provider>
  <provider>
    <name xml:lang="en">Old CDMA</name>
    <cdma><sid value="1"/></cdma>
  </provider>
</country>
<country code="xx1"><provider><name>Not a country</name></provider></country>
<country code="fr">
  <provider>
    <name>Free Mobile</name>
    <gsm>
      <apn value="free"><usage type="internet"/><username>free</username><password>free</password></apn>
      <apn value=""><usage type="internet"/></apn>
      <apn value="mmsfree"><usage type="mms"/><mmsc>http://mms.free.fr</mmsc><mmsproxy>10.0.0.10</mmsproxy></apn>
    </gsm>
  </provider>
</country>
<country code="de"/>
</serviceproviders>
)";

TEST(ProviderDatabase, ReadsCountriesProvidersAndEachApnsValues)
{
    // The second argument is how the source is named to the user; it comes back inside `problem`
    // when reading fails.
    const DatabaseRead read = ParseProviderDatabase(kSmallDatabase, "the test file");
    ASSERT_TRUE(read) << read.problem;
    const ProviderDatabase& db = *read.database;
    // A country without providers and one whose code is no code are left out; codes in lower case.
    EXPECT_EQ(db.countryCodes, (std::vector<std::string>{"gb", "fr"}));
    // giffgaff, Old CDMA and Free Mobile. The provider under the code "xx1" goes with its country.
    // This is an ASSERT because the lines below index into the list.
    ASSERT_EQ(db.providers.size(), 3u);

    const Provider& giffgaff = db.providers[0];
    EXPECT_EQ(giffgaff.name, "giffgaff");
    EXPECT_EQ(giffgaff.countryCode, "gb");
    ASSERT_EQ(giffgaff.apns.size(), 2u);
    const ProviderApn& internet = giffgaff.apns[0];
    EXPECT_EQ(internet.value, "giffgaff.com");
    EXPECT_EQ(internet.name, "Mobile Broadband");  // the name in no particular language
    EXPECT_EQ(internet.usages, (std::vector<std::string>{"internet"}));
    EXPECT_EQ(internet.userName, "giffgaff");  // the white space around it is the file's layout
    EXPECT_EQ(internet.password, "password");
    const ProviderApn& mms = giffgaff.apns[1];
    EXPECT_EQ(mms.usages, (std::vector<std::string>{"mms"}));
    EXPECT_EQ(mms.mmsc, "http://mmsc.mms.o2.co.uk:8002");
    EXPECT_EQ(mms.mmsProxy, "193.113.200.195:8080");
    // A missing element reads as an empty string, the same as one without text.
    EXPECT_EQ(mms.userName, "");

    // A provider without any APN is read (the offers leave it out); a name only in one
    // language is still its name.
    EXPECT_EQ(db.providers[1].name, "Old CDMA");
    EXPECT_TRUE(db.providers[1].apns.empty());

    // An APN without a value is no APN.
    const Provider& free = db.providers[2];
    // The file has three apn elements here. The one with the empty value is dropped and not kept
    // as a blank, so mmsfree moves up to index 1.
    ASSERT_EQ(free.apns.size(), 2u);
    EXPECT_EQ(free.apns[0].value, "free");
    EXPECT_EQ(free.apns[1].mmsProxy, "10.0.0.10");
}

// The split is at the last colon, and only when digits alone follow it; otherwise the whole text
// is the address and the port stays empty. So "host:" and "host:80a" come back whole, while
// "a:b:0080" gives "a:b" and "80", without the leading zeros. The port's range is not looked at
// here: 99999999 passes through as it is.
TEST(ProviderDatabase, ProxiesSplitAtTheirPort)
{
    struct Case
    {
        const char* proxy;
        const char* address;
        const char* port;
    };
    const Case cases[] = {
        {"193.113.200.195:8080", "193.113.200.195", "8080"},
        {"proxy.mobile.att.net:80", "proxy.mobile.att.net", "80"},
        {"10.0.0.10", "10.0.0.10", ""},
        {"", "", ""},
        {"host:", "host:", ""},
        {"host:80a", "host:80a", ""},
        {"a:b:0080", "a:b", "80"},
        {"host:99999999", "host", "99999999"},
    };
    for (const Case& c : cases) {
        std::string address, port;
        SplitProxy(c.proxy, address, port);
        EXPECT_EQ(address, c.address) << c.proxy;
        EXPECT_EQ(port, c.port) << c.proxy;
    }
}

TEST(ProviderDatabase, RefusesWhatIsNoProviderDatabaseWithTheReason)
{
    struct Case
    {
        // A std::string and not a const char*, because the last case is built by length.
        std::string text;
        // A part of the expected message, not the whole of it, so the parser's own wording around
        // it may vary.
        const char* reasonHolds;
    };
    const Case cases[] = {
        {"", "cannot be read: line 1"},
        {"<serviceproviders><country code=\"gb\">\n<provider>\n<name>x</name>", "line 3"},
        {"not xml at all", "cannot be read: line 1"},
        {"<html><body/></html>", "not a provider database"},
        {"<serviceproviders format=\"2.0\"/>", "holds no carriers"},
        {"<serviceproviders><country code=\"gb\"><provider><gsm/></provider></country>"
         "</serviceproviders>",
         "holds no carriers"},
        {std::string(kLargestDatabaseFile + 1, ' '), "too large"},
    };
    for (const Case& c : cases) {
        const DatabaseRead read = ParseProviderDatabase(c.text, "the test file");
        // Cut to 80 characters because one of the texts is larger than the largest file allowed.
        EXPECT_FALSE(read) << c.text.substr(0, 80);
        EXPECT_NE(read.problem.find("the test file"), std::string::npos) << read.problem;
        EXPECT_NE(read.problem.find(c.reasonHolds), std::string::npos) << read.problem;
    }
}

// Sets an environment variable for the test's length (POSIX: the user's data folder).
class EnvironmentVariable
{
public:
    // The name is kept as a pointer, not copied, so it must outlive the object; the callers pass
    // string literals.
    EnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        // The old value must be read before Set overwrites it, or the destructor would put back
        // the test's value.
        m_old = ReadEnvironmentUtf8(name);
        Set(value.c_str());
    }
    // A variable that did not exist before is removed again, not left behind empty: code that
    // reads it can tell the two apart.
    ~EnvironmentVariable() { Set(m_old ? m_old->c_str() : nullptr); }
    // A copy would restore the old value a second time, possibly in the middle of another test's
    // setting.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void Set(const char* value)
    {
#ifdef _WIN32
        // An empty value makes _putenv_s remove the variable, so on Windows null and "" have the
        // same effect here.
        _putenv_s(m_name, value ? value : "");
#else
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
#endif
    }
    const char* m_name;
    std::optional<std::string> m_old;
};

// The user's own file, written where this host looks for it and removed afterwards.
class UsersOwnFile
{
public:
    UsersOwnFile()
    {
        // This must come before UserProviderFile is asked below, since that path follows
        // XDG_DATA_HOME. It points the search at the temporary folder, so a developer's real file
        // is neither read nor deleted.
        if (HostPathStyle() == PathStyle::Posix)
            m_data.emplace("XDG_DATA_HOME", m_folder.path().string());
        // The path arrives as UTF-8 text; u8path converts it, so a user name with other letters
        // works on Windows too.
        m_path = std::filesystem::u8path(UserProviderFile());
        // Under wine the folder is the prefix's own, kept between runs: a run cut short may
        // have left a file there.
        std::error_code ec;
        // The overload with an error code does not throw, and a file that is not there is no
        // error.
        std::filesystem::remove(m_path, ec);
    }
    // The file is removed here, before the members go. They are then destroyed in reverse order,
    // so XDG_DATA_HOME is restored before the folder it points into is given up.
    ~UsersOwnFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    UsersOwnFile(const UsersOwnFile&) = delete;
    UsersOwnFile& operator=(const UsersOwnFile&) = delete;

    void Write(const std::string& text) const
    {
        // On a first run the folders above the file do not exist, and opening a stream does not
        // create them.
        std::filesystem::create_directories(m_path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test loads the file. Opening truncates, so a second Write replaces the first
        // text.
        std::ofstream(m_path, std::ios::binary) << text;
    }
    // Relies on C++17, where u8string returns a std::string; from C++20 on it returns another
    // type.
    std::string Path() const { return m_path.u8string(); }

private:
    TempDir m_folder;
    // Empty on Windows, where the variable is left alone. Keep it declared after m_folder, for the
    // order of destruction.
    std::optional<EnvironmentVariable> m_data;
    std::filesystem::path m_path;
};

TEST(ProviderSource, TheUsersOwnFileIsReadFirst)
{
    // Must come first: its constructor clears away a leftover file, so the first load below finds
    // none and has to use the system's database.
    const UsersOwnFile own;
    ASSERT_NE(own.Path().find("mobile-broadband-provider-info"), std::string::npos);
    ASSERT_NE(own.Path().find("serviceproviders.xml"), std::string::npos);

    // Without it, the system's database (Debian's, or the program's own copy on Windows).
    const DatabaseRead system = LoadProviderDatabase();
    ASSERT_TRUE(system) << system.problem;
    EXPECT_GT(system.database->providers.size(), 600u);

    own.Write(kSmallDatabase);
    const DatabaseRead read = LoadProviderDatabase();
    ASSERT_TRUE(read) << read.problem;
    // At least 3, not exactly 3, because LoadProviderDatabase adds carriers to those of the file.
    ASSERT_GE(read.database->providers.size(), 3u);
    EXPECT_EQ(read.database->providers[0].name, "giffgaff");
    // The catalogue's carriers come beside it all the same.
    const auto& providers = read.database->providers;
    // Verizon is not in kSmallDatabase, so finding it here shows that the catalogue was added.
    EXPECT_TRUE(std::any_of(providers.begin(), providers.end(), [](const Provider& p) { return p.name == "Verizon"; }));

    // A broken own file is reported as the user's, not replaced silently by the system's.
    own.Write("<serviceproviders><country code=\"gb\">");
    // The file stops inside an open country element, so parsing fails. A fallback to the system's
    // database would make this load succeed and the next line fail.
    const DatabaseRead broken = LoadProviderDatabase();
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.problem.find("Your own provider database"), std::string::npos) << broken.problem;
    // The message must hold the full path, so that the user can find the file to mend.
    EXPECT_NE(broken.problem.find(own.Path()), std::string::npos) << broken.problem;
}

TEST(ProviderSource, OnPosixTheUsersDataFolderFollowsXdg)
{
    if (HostPathStyle() != PathStyle::Posix)
        GTEST_SKIP() << "Windows keeps the user's file under the application-data folder";
    {
        // Each block ends the life of its variables, so the environment is restored before the
        // next block sets its own.
        const EnvironmentVariable data("XDG_DATA_HOME", "/somewhere/data");
        EXPECT_EQ(UserProviderFile(), "/somewhere/data/mobile-broadband-provider-info/serviceproviders.xml");
    }
    {
        // Not absolute: ignored, as the XDG rules say.
        const EnvironmentVariable data("XDG_DATA_HOME", "relative/data");
        // HOME is set as well because the fallback is built from it; otherwise the expected path
        // would depend on who runs the test.
        const EnvironmentVariable home("HOME", "/home/ann");
        EXPECT_EQ(UserProviderFile(), "/home/ann/.local/share/mobile-broadband-provider-info/serviceproviders.xml");
    }
}

// The real database, as Debian's mobile-broadband-provider-info 20230416 ships it (on Windows
// the program's own copy of it).
class RealDatabase : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the suite's first test. The large file is thus parsed a
    // single time, and the tests share the result and only read it.
    static void SetUpTestSuite()
    {
        std::string text, problem;
        // Reads and parses directly, without LoadProviderDatabase, which would put the catalogue's
        // carriers beside the file's own and upset the exact counts below.
        ASSERT_TRUE(ReadSystemDatabase(text, problem)) << problem;
        s_read = ParseProviderDatabase(text, "the system's database");
        ASSERT_TRUE(s_read) << s_read.problem;
    }
    static const ProviderDatabase& Db() { return *s_read.database; }
    // Returns the first provider with exactly this country and name, or null. The country must be
    // in lower case, as the parser stores it. The pointer leads into s_read and stays valid
    // because no test changes it.
    static const Provider* Find(const std::string& country, const std::string& name)
    {
        for (const Provider& p : Db().providers)
            if (p.countryCode == country && p.name == name)
                return &p;
        return nullptr;
    }
    static DatabaseRead s_read;
};
// A static data member that is not inline needs this one definition outside the class, or the
// program does not link.
DatabaseRead RealDatabase::s_read;

TEST_F(RealDatabase, HoldsTheWholeWorld)
{
    // 154 countries, one of them without a provider.
    EXPECT_EQ(Db().countryCodes.size(), 153u);
    EXPECT_EQ(Db().providers.size(), 700u);
    std::size_t apns = 0, internet = 0, mms = 0, withoutApn = 0;
    for (const Provider& p : Db().providers) {
        apns += p.apns.size();
        // The bool adds 0 or 1, so this counts the providers without any APN.
        withoutApn += p.apns.empty();
        for (const ProviderApn& apn : p.apns) {
            // An APN may carry several usages or none of these two, so the totals need not add up
            // to the number of APNs: 918 + 332 is 1250, out of 1304.
            internet += std::count(apn.usages.begin(), apn.usages.end(), "internet");
            mms += std::count(apn.usages.begin(), apn.usages.end(), "mms");
        }
    }
    EXPECT_EQ(apns, 1304u);
    EXPECT_EQ(internet, 918u);
    EXPECT_EQ(mms, 332u);
    EXPECT_EQ(withoutApn, 47u);  // old CDMA entries
}

// Entries checked by hand against the file.
TEST_F(RealDatabase, TheCarriersUsersAskFor)
{
    struct Case
    {
        const char* country;
        const char* provider;
        const char* apn;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"gb", "giffgaff", "giffgaff.com", "giffgaff", "password"},
        {"us", "Mint Mobile", "wholesale", "", ""},
        {"us", "Straight Talk", "att.mvno", "", ""},
        {"ca", "Freedom Mobile", "internet.freedommobile.ca", "", ""},
        {"ca", "Fido", "ltemobile.apn", "", ""},
        {"au", "Amaysim", "internet", "", ""},
        {"de", "Congstar", "internet.t-mobile", "t-mobile", "tm"},
        {"fr", "Free Mobile", "free", "free", "free"},
    };
    for (const Case& c : cases) {
        const Provider* provider = Find(c.country, c.provider);
        ASSERT_NE(provider, nullptr) << c.provider;
        // OffersFor picks the provider's APNs for one road and puts them in the order of
        // recommendation; the table names the one expected first.
        const std::vector<ApnOffer> offers = OffersFor(*provider, ApnRoad::Internet);
        // Must stop the test here, since front() of an empty vector is undefined.
        ASSERT_FALSE(offers.empty()) << c.provider;
        EXPECT_EQ(offers.front().apn.value, c.apn) << c.provider;
        EXPECT_EQ(offers.front().apn.userName, c.user) << c.provider;
        EXPECT_EQ(offers.front().apn.password, c.password) << c.provider;
        EXPECT_TRUE(offers.front().Usable()) << c.provider;
    }

    // The only values of the whole file the record cannot hold: two of Vodafone Romania's
    // user names, shown as they are with the reason.
    const std::vector<ApnOffer> vodafone = OffersFor(*Find("ro", "Vodafone"), ApnRoad::Internet);
    // Fixes the size before indexes 2 and 4 are used below.
    ASSERT_EQ(vodafone.size(), 5u);
    std::size_t refused = 0;
    // The braced list holds copies of the two APNs, which live until the loop ends. Both user
    // names must be wider than the record's field.
    for (const ProviderApn& apn : {vodafone[2].apn, vodafone[4].apn})
        EXPECT_GT(apn.userName.size(), kRecordApnUserWidth) << apn.userName;
    for (const ApnOffer& offer : vodafone)
        refused += !offer.Usable();
    // Together with the width check above, this shows that offers 2 and 4 are the refused ones and
    // the other three can be used.
    EXPECT_EQ(refused, 2u);
    ASSERT_FALSE(vodafone[2].Usable());
    EXPECT_EQ(vodafone[2].apn.userName, "internet.pre.vodafone.ro");
    // "internet.pre.vodafone.ro" has 24 characters, four more than fit. The text must state both
    // numbers, and the name itself is kept uncut.
    EXPECT_EQ(RefusalText(vodafone[2].refusals.at(0)),
              "The user name is 24 characters long; the camera takes 20 at most.");

    // The MMS road: giffgaff's runs through O2's MMSC and proxy.
    const std::vector<ApnOffer> mms = OffersFor(*Find("gb", "giffgaff"), ApnRoad::Mms);
    ASSERT_EQ(mms.size(), 1u);
    EXPECT_EQ(mms[0].apn.value, "wap.o2.co.uk");
    EXPECT_EQ(mms[0].apn.userName, "o2wap");
    EXPECT_EQ(mms[0].apn.mmsc, "http://mmsc.mms.o2.co.uk:8002");
    // The file gives the proxy as one text with its port; the offer carries the two parts
    // separately, split as in ProxiesSplitAtTheirPort.
    EXPECT_EQ(mms[0].proxyAddress, "193.113.200.195");
    EXPECT_EQ(mms[0].proxyPort, "8080");
}

TEST_F(RealDatabase, VerizonsImsApnComesAfterItsInternetApn)
{
    const std::vector<ApnOffer> offers = OffersFor(*Find("us", "Verizon"), ApnRoad::Internet);
    // With at least two offers, front and back are different entries, so the two groups of checks
    // below cannot meet in the same one.
    ASSERT_GE(offers.size(), 2u);
    EXPECT_EQ(offers.front().apn.value, "vzwinternet");
    EXPECT_EQ(offers.front().rank, OfferRank::Suggested);
    EXPECT_EQ(offers.front().builtInRow, 5);
    EXPECT_EQ(offers.back().apn.value, "vzwims");
    EXPECT_EQ(offers.back().rank, OfferRank::ImsOrTethering);
}

TEST_F(RealDatabase, EveryProviderOfTheCatalogueHasItsRowsFirst)
{
    struct Case
    {
        const char* country;
        const char* provider;
        // The catalogue's APNs in the order they must be offered, from the first place on.
        std::vector<const char*> firstApns;
    };
    const Case cases[] = {
        {"us", "AT&T", {"NXTGENPHONE", "Broadband"}},
        {"us", "T-Mobile", {"fast.t-mobile.com"}},
        {"au", "Optus", {"connect"}},
        {"au", "Telstra", {"telstra.internet"}},
        {"ca", "Bell Mobility", {"pda.bell.ca", "inet.bell.ca"}},
        {"ca", "Rogers", {"ltemobile.apn"}},
        {"ca", "Telus Mobility", {"sp.telus.com", "isp.telus.com"}},
    };
    for (const Case& c : cases) {
        const Provider* provider = Find(c.country, c.provider);
        ASSERT_NE(provider, nullptr) << c.provider;
        const std::vector<ApnOffer> offers = OffersFor(*provider, ApnRoad::Internet);
        // Strictly more, because the offer just after the catalogue's rows is read below. For AT&T
        // that is offers[2], so three offers are needed.
        ASSERT_GT(offers.size(), c.firstApns.size()) << c.provider;
        for (std::size_t i = 0; i < c.firstApns.size(); ++i) {
            EXPECT_EQ(offers[i].apn.value, c.firstApns[i]) << c.provider;
            EXPECT_EQ(offers[i].rank, OfferRank::Suggested) << c.provider;
        }
        // Marks where the suggestions end: the next offer must have another rank, so a catalogue
        // row missing from the table would be noticed.
        EXPECT_NE(offers[c.firstApns.size()].rank, OfferRank::Suggested) << c.provider;
    }
    // Rogers' tethering APN is last and said to be.
    const std::vector<ApnOffer> rogers = OffersFor(*Find("ca", "Rogers"), ApnRoad::Internet);
    EXPECT_EQ(rogers.back().apn.value, "ltedata.apn");
    EXPECT_EQ(rogers.back().rank, OfferRank::ImsOrTethering);
    // A carrier of another whose name only holds the catalogue's is not the catalogue's.
    const std::vector<ApnOffer> cincinnati = OffersFor(*Find("us", "Cincinnati Bell Wireless"), ApnRoad::Internet);
    ASSERT_FALSE(cincinnati.empty());
    // Suggested offers stand at the front, as the cases above show, so looking at the first one is
    // enough. Here "Bell" within the longer name must not count as a match.
    EXPECT_NE(cincinnati.front().rank, OfferRank::Suggested);
}
}  // namespace
