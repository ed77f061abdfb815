// Whether others may change a folder, from its security descriptor: a table of descriptors built
// in memory, then real folders whose access lists the test sets.
#include "host/FolderTrustWin.h"

#include "TempDir.h"

#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The user the test runs as, as a SID and as its text.
struct User
{
    // Raw bytes of a TOKEN_USER followed by the SID it points to. The pointer from sid() leads
    // into this buffer, so it holds only while this User lives and the vector is not resized.
    std::vector<BYTE> token;
    PSID sid() { return reinterpret_cast<TOKEN_USER*>(token.data())->User.Sid; }
    std::wstring text()
    {
        // The system allocates the text, so it is copied into a wstring and then given back with
        // LocalFree. If the conversion fails, s stays null and the result is empty.
        wchar_t* s = nullptr;
        EXPECT_TRUE(ConvertSidToStringSidW(sid(), &s));
        std::wstring t = s ? s : L"";
        LocalFree(s);
        return t;
    }
};

User ThisUser()
{
    User user;
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    // Called without a buffer only to learn the size, as a SID varies in length; this call is
    // expected to fail, so its result is not checked.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    user.token.resize(size);
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, user.token.data(), size, &size));
    CloseHandle(token);
    return user;
}

// Owns a security descriptor parsed from SDDL text. An access list taken out of get() lies inside
// the descriptor, so it must be used before this object goes.
class Descriptor
{
public:
    explicit Descriptor(const std::wstring& sddl)
    {
        EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &m_sd, nullptr))
            << GetLastError();
    }
    ~Descriptor() { LocalFree(m_sd); }
    PSECURITY_DESCRIPTOR get() const { return m_sd; }

private:
    PSECURITY_DESCRIPTOR m_sd = nullptr;
};

TEST(FolderTrustTestWin, WhoMayChangeAFolderFromItsAccessList)
{
    User user = ThisUser();
    const std::wstring me = user.text();
    // The base list most rows extend: full access (FA) for the system (SY), the administrators
    // (BA) and the user, passed on to files and folders (OICI). It must count as harmless by
    // itself, or the added entry would not be what decides a row.
    const std::wstring mine = L"(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FA;;;" + me + L")";
    struct Case
    {
        std::wstring owner;
        std::wstring dacl;
        bool othersMayChange;
        const char* what;
    };
    // Both an untrusted owner and a single entry for someone else can turn the answer. Of the bare
    // masks, 0x2 (add files) and 0x40 (delete entries) count as change, while 0x100024 holds 0x4,
    // which adds folders only, and does not. IO marks an entry that applies to the contents and
    // not to the folder itself.
    const Case cases[] = {
        {me, mine, false, "the user's, the system's and the administrators'"},
        {L"SY", mine, false, "owned by the system"},
        {L"BA", mine, false, "owned by the administrators (an elevated user's folders)"},
        {me, mine + L"(A;;0x1200a9;;;BU)", false, "Users may read and list it"},
        {me, mine + L"(A;;0x100024;;;AU)", false, "Authenticated Users may add folders (a drive's root)"},
        {me, mine + L"(A;OICIIO;FA;;;AU)", false, "a right for what the folder holds only"},
        {me, mine + L"(A;OICIIO;FA;;;CO)", false, "the creator's rights to what it makes"},
        {me, mine + L"(A;;FA;;;OW)", false, "the owner's rights"},
        {me, mine + L"(D;;FA;;;WD)", false, "a deny entry"},
        {me, L"", false, "an empty access list: no one may"},
        {me, mine + L"(A;;FA;;;WD)", true, "Everyone full control"},
        {me, mine + L"(A;;0x1301ff;;;WD)", true, "Everyone may modify"},
        {me, mine + L"(A;;0x2;;;AU)", true, "Authenticated Users may add files"},
        {me, mine + L"(A;;0x40;;;BU)", true, "Users may delete entries"},
        {me, mine + L"(A;;WD;;;BU)", true, "Users may change the access list"},
        {me, mine + L"(A;;WO;;;BU)", true, "Users may take it over"},
        {me, mine + L"(A;;GW;;;BU)", true, "Users may write"},
        {me, mine + L"(A;;GA;;;S-1-5-21-1-2-3-1001)", true, "another user has all rights"},
        {L"S-1-5-21-1-2-3-1001", mine, true, "owned by another user"},
        {L"BU", mine, true, "owned by Users"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With an empty dacl the text ends in "D:", which gives a list that is present but has no
        // entries and so grants nothing. That is the opposite of having no list, tried below.
        const Descriptor descriptor(L"O:" + c.owner + L"D:" + c.dacl);
        EXPECT_EQ(OthersMayChange(descriptor.get(), user.sid()), c.othersMayChange);
    }

    // No access list at all lets everyone do everything.
    SECURITY_DESCRIPTOR bare{};
    // A freshly initialized descriptor has neither owner nor access list. The owner is set to the
    // user so that only the absent list can make the answer true.
    ASSERT_TRUE(InitializeSecurityDescriptor(&bare, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(SetSecurityDescriptorOwner(&bare, user.sid(), FALSE));
    EXPECT_TRUE(OthersMayChange(&bare, user.sid())) << "no access list";
    ASSERT_TRUE(SetSecurityDescriptorDacl(&bare, TRUE, nullptr, FALSE));
    EXPECT_TRUE(OthersMayChange(&bare, user.sid())) << "a null access list";
}

// A folder of the user's own, then the same folder given to Everyone, read back from the system
// (wine keeps a folder's access list as its permission bits).
TEST(FolderTrustTestWin, ARealFolderGivenToEveryone)
{
    TempDir dir;
    const std::string folder = dir.file("shared");
    ASSERT_TRUE(CreateDirectoryW(Widen(folder).c_str(), nullptr));
    User user = ThisUser();
    const auto setAccess = [&](const std::wstring& sddl) {
        const Descriptor descriptor(sddl);
        BOOL present = FALSE;
        BOOL defaulted = FALSE;
        PACL dacl = nullptr;
        ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor.get(), &present, &dacl, &defaulted));
        // PROTECTED keeps entries of the parent folder from being inherited, so the folder carries
        // just the list given here. The dacl points into the descriptor, which lives until the
        // lambda ends.
        ASSERT_EQ(SetNamedSecurityInfoW(const_cast<wchar_t*>(Widen(folder).c_str()), SE_FILE_OBJECT,
                                        DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                        nullptr, dacl, nullptr),
                  static_cast<DWORD>(ERROR_SUCCESS));
    };
    std::string why;
    setAccess(L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;" + user.text() + L")(A;OICI;0x1200a9;;;WD)");
    std::optional<bool> others = OthersMayChangeFolder(folder, why);
    ASSERT_TRUE(others.has_value()) << why;
    EXPECT_FALSE(*others) << "others may only read and list it";

    // Only the mask for Everyone (WD) differs from the first list, full access in place of
    // 0x1200a9, so it alone must turn the answer from false to true.
    setAccess(L"D:(A;OICI;FA;;;SY)(A;OICI;FA;;;" + user.text() + L")(A;OICI;FA;;;WD)");
    others = OthersMayChangeFolder(folder, why);
    ASSERT_TRUE(others.has_value()) << why;
    EXPECT_TRUE(*others) << "given to Everyone";

    // A folder that cannot be examined gives no answer at all, which a caller must not take for
    // false; the reason is left in why.
    EXPECT_FALSE(OthersMayChangeFolder(dir.file("missing"), why).has_value());
    EXPECT_EQ(why, "There is no such file or folder");
}
}  // namespace
