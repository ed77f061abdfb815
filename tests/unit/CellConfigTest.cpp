/*
 * Checks the global settings record as bytes in memory and as the 878-byte file it is loaded from
 * and saved to: a 4-byte header and 874 bytes of payload. The fixture wraps loading and saving so
 * that a failed outcome becomes a message, which LoadError and SaveError then match and reduce to
 * its reason. The tests share g_cellConfig, so each one fills, resets or loads it before relying
 * on its content. Offsets are written as plain numbers, so moving a field in the struct makes
 * these tests fail.
 */
#include "config/CellConfig.h"
#include "config/RecordFile.h"
#include "FileAccess.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// The file operations, with every message the program shows for their outcomes: a failure's
// message captioned "Message", with the file and the reason the operation gave.
class CellConfigFileTest : public testing::Test
{
protected:
    // A load that left the record alone would show as 0xEE bytes instead of passing on what an
    // earlier test had stored.
    void SetUp() override
    {
        std::memset(&g_cellConfig, 0xEE, sizeof g_cellConfig);  // not a state any test expects
    }

    bool LoadConfigFile(const std::string& path)
    {
        // The leading :: is needed: without it the name would find this wrapper and not the
        // program's function.
        const FileOutcome outcome = ::LoadConfigFile(path);
        if (!outcome)
            messages_.push_back("Message|" + LoadErrorMessage(path, outcome.reason));
        return outcome.ok;
    }
    bool SaveConfigFile(const std::string& path)
    {
        // Saving is handed the record to write, whereas loading fills the global one.
        const FileOutcome outcome = ::SaveConfigFile(path, g_cellConfig);
        if (!outcome)
            messages_.push_back("Message|" + SaveErrorMessage(path, outcome.reason));
        return outcome.ok;
    }

    // Exactly one message: the text, the file, and a reason; gives the reason.
    std::string OneMessage(const char* text, const std::string& path) const
    {
        const std::string start = std::string("Message|") + text + "\n\n" + path + "\n";
        // A message shorter than the expected start also compares unequal, so substr below cannot
        // begin past the end. Messages add up during a test, so a test that loops has to clear
        // them before each round.
        if (messages_.size() != 1 || messages_[0].compare(0, start.size(), start) != 0) {
            ADD_FAILURE() << "expected one message starting \"" << start << "\", got "
                          << testing::PrintToString(messages_);
            return std::string();
        }
        const std::string reason = messages_[0].substr(start.size());
        EXPECT_FALSE(reason.empty()) << "the message gives no reason";
        return reason;
    }
    std::string LoadError(const std::string& path) const { return OneMessage(kLoadErrorText, path); }
    std::string SaveError(const std::string& path) const { return OneMessage(kSaveErrorText, path); }

    static Bytes RecordBytes()
    {
        const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
        return Bytes(p, p + sizeof g_cellConfig);
    }
    // Built from literal offsets and not from the struct, so it also serves as the expected
    // content of a saved file.
    static Bytes FactoryBytes()
    {
        Bytes b(878, 0);
        b[0] = 1;     // version
        b[2] = 0x6A;  // payloadLength 874 = 0x036A
        b[3] = 0x03;
        b[264] = 1;  // simPlanId
        return b;
    }
    // A file image: the header as given, then a payload whose bytes count up.
    static Bytes FileImage(std::size_t size, std::uint16_t version, std::uint16_t payloadLength)
    {
        Bytes b(size);
        // Neighbouring bytes differ by 7, and as 7 is odd no value repeats within 256 bytes. A
        // payload read from a slightly wrong offset therefore cannot compare equal.
        for (std::size_t i = 0; i < size; ++i)
            b[i] = static_cast<unsigned char>(i * 7 + 3);
        // An image of fewer than 4 bytes has no room for the header and keeps the pattern; writing
        // it would run past the end.
        if (size >= 4) {
            b[0] = version & 0xFF;
            b[1] = version >> 8;
            b[2] = payloadLength & 0xFF;
            b[3] = payloadLength >> 8;
        }
        return b;
    }

    TempDir dir_;
    std::vector<std::string> messages_;
};

TEST(CellConfigLayout, FactoryRecordIsZeroButHeaderAndPlan)
{
    // Filling with 0xAB first proves that the reset writes the zeros itself.
    std::memset(&g_cellConfig, 0xAB, sizeof g_cellConfig);
    ResetToFactoryDefaults();
    EXPECT_EQ(g_cellConfig.header.version, 1);
    EXPECT_EQ(g_cellConfig.header.payloadLength, 874);
    EXPECT_EQ(g_cellConfig.simPlanId, 1);
    const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
    // The header is checked above, and byte 264 is the low byte of simPlanId, which holds 1.
    for (std::size_t i = 4; i < sizeof g_cellConfig; ++i)
        if (i != 264) {
            ASSERT_EQ(p[i], 0) << "byte " << i;
        }
}

TEST(CellConfigLayout, NumbersAreLittleEndianInMemory)
{
    ResetToFactoryDefaults();
    g_cellConfig.smtpPort = 0x1234;
    // 8080 is 0x1F90, so byte 636 holds 0x90 and byte 637 holds 0x1F.
    g_cellConfig.mmsProxyPort = 8080;
    const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
    EXPECT_EQ(p[220], 0x34);
    EXPECT_EQ(p[221], 0x12);
    EXPECT_EQ(p[636], 8080 & 0xFF);
    EXPECT_EQ(p[637], 8080 >> 8);
    EXPECT_EQ(g_cellConfig.smtpPort, 0x1234);
}

TEST_F(CellConfigFileTest, MissingFileLoadsFactoryRecordSilently)
{
    // A missing file counts as success: the load replaces the 0xEE fill with the whole factory
    // record, header included.
    EXPECT_TRUE(LoadConfigFile(dir_.file("absent.cfg")));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(RecordBytes(), FactoryBytes());
}

// Files that must be rejected, and what the record holds afterwards.
TEST_F(CellConfigFileTest, DamagedFilesAreRejectedWithTheLoadError)
{
    struct Case
    {
        const char* what;
        Bytes image;
        const char* reason;
    };
    // The length is judged by the bytes present, not by the header: the 877-byte image claims the
    // right payload length and is still refused. A right length does not help a wrong version
    // either.
    const Case cases[] = {
        {"version 2 at full length", FileImage(878, 2, 874), "The file's format version is 2, not 1"},
        {"version 0", FileImage(1000, 0, 874), "The file's format version is 0, not 1"},
        {"877 bytes", FileImage(877, 1, 874), "The file holds 877 of the 878 bytes of a settings file"},
        {"a short header", FileImage(3, 1, 874), "The file is too short to be a settings file"},
        {"an empty file", Bytes{}, "The file is too short to be a settings file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OneMessage accepts exactly one message, so the previous case's has to go.
        messages_.clear();
        const std::string path = dir_.file("damaged.cfg");
        WriteBytes(path, c.image);
        EXPECT_FALSE(LoadConfigFile(path));
        EXPECT_EQ(LoadError(path), c.reason);
        // The payload is still the factory payload; the caller resets the header.
        Bytes payload = RecordBytes();
        Bytes factory = FactoryBytes();
        // None of a refused file's bytes may stay behind, not even the 873 payload bytes that the
        // 877-byte file does hold.
        EXPECT_TRUE(std::equal(payload.begin() + 4, payload.end(), factory.begin() + 4));
    }
}

TEST_F(CellConfigFileTest, UnreadableFileIsRejected)
{
    if (const auto reason = UnreadableFile::ImpossibleBecause())
        GTEST_SKIP() << *reason;
    const std::string path = dir_.file("locked.cfg");
    // The content is a valid record, so the refusal can come only from the failed read.
    WriteBytes(path, FileImage(878, 1, 874));
    UnreadableFile locked(path);
    EXPECT_FALSE(LoadConfigFile(path));
    LoadError(path);  // with the system's reason
}

TEST_F(CellConfigFileTest, VersionOneLoadsFirst878BytesAndNormalisesHeader)
{
    struct Case
    {
        std::size_t size;
        std::uint16_t payloadLength;
    };
    // The stored payload length is not trusted: 0 and 1000 load just as 874 does. Of the 1000-byte
    // file the last 122 bytes are ignored.
    for (const Case c : {Case{878, 874}, Case{878, 0}, Case{878, 1000}, Case{1000, 874}}) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, payloadLength " << c.payloadLength);
        const std::string path = dir_.file("good.cfg");
        const Bytes image = FileImage(c.size, 1, c.payloadLength);
        WriteBytes(path, image);
        ASSERT_TRUE(LoadConfigFile(path));
        EXPECT_TRUE(messages_.empty());
        Bytes expected(image.begin(), image.begin() + 878);
        // These two bytes are the only ones that may differ from the file: the length becomes 874,
        // low byte first.
        expected[2] = 0x6A;
        expected[3] = 0x03;
        EXPECT_EQ(RecordBytes(), expected);
    }
}

TEST_F(CellConfigFileTest, ReservedBytesAndDeliveryBitsSurviveLoadAndSave)
{
    Bytes image = FileImage(878, 1, 874);
    image[260] = 0xFD;  // delivery: MMS plus reserved bits 2..15
    image[261] = 0xA5;
    const std::string in = dir_.file("in.cfg");
    const std::string out = dir_.file("out.cfg");
    WriteBytes(in, image);
    ASSERT_TRUE(LoadConfigFile(in));
    ASSERT_TRUE(SaveConfigFile(out));
    // The image already has version 1 and length 874, so rewriting the header changes nothing and
    // the files must be identical.
    EXPECT_EQ(ReadBytes(out), image);
    // 0xFD at byte 260 and 0xA5 at byte 261 make 0xA5FD, low byte first.
    EXPECT_EQ(g_cellConfig.deliveryFlags, 0xA5FD);
}

TEST_F(CellConfigFileTest, FullWidthTextHasNoTerminatorAndReadsBack)
{
    ResetToFactoryDefaults();
    const std::string apn = "abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
    // memcpy, because the text fills all 30 bytes and a string copy would put its terminator into
    // the next field.
    std::memcpy(g_cellConfig.carrierApn, apn.data(), 30);
    const std::string path = dir_.file("apn.cfg");
    ASSERT_TRUE(SaveConfigFile(path));
    const Bytes file = ReadBytes(path);
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 42), apn);
    ResetToFactoryDefaults();
    ASSERT_TRUE(LoadConfigFile(path));
    // The length is given because there is no zero to stop at. The reset above makes sure the text
    // comes from the file.
    EXPECT_EQ(std::string(g_cellConfig.carrierApn, 30), apn);
}

TEST_F(CellConfigFileTest, SaveCreatesTheFolderChainAndAPrivateFile)
{
    ResetToFactoryDefaults();
    const std::string path = (dir_.path() / "a" / "b" / "BRANTEL" / "LP2CEL.CFG").string();
    ASSERT_TRUE(SaveConfigFile(path));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(ReadBytes(path), FactoryBytes());
    // Where the platform has no such bits the check is left out. 0600 lets the owner alone read
    // and write.
    if (const std::optional<unsigned> bits = PermissionBits(path)) {
        EXPECT_EQ(*bits, 0600u) << "the file holds passwords";
    }
}

TEST_F(CellConfigFileTest, SaveOverALongerFileKeepsItsTail)
{
    const std::string path = dir_.file("long.cfg");
    const Bytes old = FileImage(1000, 1, 874);
    WriteBytes(path, old);
    ResetToFactoryDefaults();
    ASSERT_TRUE(SaveConfigFile(path));
    const Bytes file = ReadBytes(path);
    // Saving must overwrite in place without truncating: the first 878 bytes are new and the last
    // 122 stay.
    ASSERT_EQ(file.size(), 1000u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 878), FactoryBytes());
    EXPECT_EQ(Bytes(file.begin() + 878, file.end()), Bytes(old.begin() + 878, old.end()));
}

TEST_F(CellConfigFileTest, SaveWritesCurrentHeaderButLeavesTheLiveRecord)
{
    ResetToFactoryDefaults();
    // Neither number is valid, so the test can tell the header written to the file, 1 and 874,
    // from the live one, which must still be 7 and 3 afterwards.
    g_cellConfig.header.version = 7;
    g_cellConfig.header.payloadLength = 3;
    std::strcpy(g_cellConfig.smtpServer, "smtp.example.com");
    const Bytes before = RecordBytes();
    const std::string path = dir_.file("live.cfg");
    ASSERT_TRUE(SaveConfigFile(path));
    EXPECT_EQ(RecordBytes(), before);
    const Bytes file = ReadBytes(path);
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(file[2], 0x6A);
    EXPECT_EQ(file[3], 0x03);
    // Reads from offset 84 up to the first zero, which is there because the text is shorter than
    // its field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[84])), "smtp.example.com");
}

TEST_F(CellConfigFileTest, UnwritablePathsReportTheSaveError)
{
    ResetToFactoryDefaults();
    const std::string blocker = dir_.file("plainfile");
    WriteBytes(blocker, {1, 2, 3});
    // A folder that is a file cannot hold the record, nor can a folder in the file's place;
    // a device that accepts the open but no bytes fails the write itself.
    std::filesystem::create_directories(dir_.path() / "adir");
    std::vector<std::string> paths{blocker + "/BRANTEL/LP2CEL.CFG", dir_.file("adir")};
    if (const std::optional<std::string> device = DeviceThatRefusesWrites())
        paths.push_back(*device);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        messages_.clear();
        EXPECT_FALSE(SaveConfigFile(path));
        // The reason differs by system, so it is checked only for not being empty.
        SaveError(path);
    }
}

TEST_F(CellConfigFileTest, ReadOnlyFileReportsTheSaveErrorAndStaysAsItWas)
{
    if (const auto reason = PermissionsIgnoredBecause())
        GTEST_SKIP() << *reason;
    const std::string path = dir_.file("LP2CEL.CFG");
    const Bytes old = FileImage(878, 1, 874);
    WriteBytes(path, old);
    namespace fs = std::filesystem;
    // Replaces the permissions with read-only for everybody, so opening the existing file for
    // writing is refused.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ResetToFactoryDefaults();
    EXPECT_FALSE(SaveConfigFile(path));
    SaveError(path);
    // The failure must come before any byte of the old settings is touched.
    EXPECT_EQ(ReadBytes(path), old);
    // On Windows a read-only file cannot be deleted, so the owner gets write permission back.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(CellConfigFileTest, WriteProtectedFolderReportsTheSaveError)
{
    if (const auto reason = PermissionsIgnoredBecause())
        GTEST_SKIP() << *reason;
    ResetToFactoryDefaults();
    if (const auto reason = RefuseNewFilesIn(dir_.path().string()))
        GTEST_SKIP() << *reason;
    // The folder exists but takes no new file, so the save fails on creating the file and not on
    // making folders.
    EXPECT_FALSE(SaveConfigFile(dir_.file("LP2CEL.CFG")));
    SaveError(dir_.file("LP2CEL.CFG"));
}
}  // namespace
