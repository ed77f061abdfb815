/*
 * Decides from a folder's security descriptor whether an account outside a short accepted list
 * could alter its contents. The folder check fetches the SID of the process's user and the
 * descriptor, then hands both to the descriptor check, which judges the owner first and the access
 * list second. Doubt counts against the folder: a descriptor part that cannot be read gives true,
 * while failing to fetch the inputs gives no answer and a reason.
 */
#include "host/FolderTrustWin.h"

#include <aclapi.h>
#include <sddl.h>

#include <vector>

namespace
{
// The rights that let their holder put an entry of their own in the folder, or take one away,
// or give themselves those rights.
constexpr ACCESS_MASK kChangeRights =
    FILE_ADD_FILE | FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

bool IsInstallerService(PSID sid)
{
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text))
        return false;
    const bool installer = std::wstring(text) == L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
    LocalFree(text);
    return installer;
}

bool Trusted(PSID sid, PSID user)
{
    return EqualSid(sid, user) || IsWellKnownSid(sid, WinLocalSystemSid) ||
           IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || IsInstallerService(sid);
}

// The user the process runs as.
std::vector<BYTE> ProcessUser()
{
    std::vector<BYTE> buffer;
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
    // This call only asks for the size: the SID behind TOKEN_USER varies in length, so the
    // struct's own size would be too small.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer.resize(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    return buffer;
}
}  // namespace

bool OthersMayChange(PSECURITY_DESCRIPTOR descriptor, PSID user)
{
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (!GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) || !owner || !Trusted(owner, user))
        return true;
    BOOL present = FALSE;
    PACL dacl = nullptr;
    // An empty list differs from a missing one: it grants nothing, so the loop below has no entry
    // to judge and the answer is false.
    if (!GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl)
        return true;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(dacl, i, &entry))
            return true;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        // Deny entries are passed over, so a right allowed to someone else counts even where a
        // deny entry would cancel it.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
            continue;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        const PSID sid = const_cast<DWORD*>(&allowed->SidStart);
        // The creator's entry applies to what is made in the folder, the owner's to the owner,
        // already judged.
        if (IsWellKnownSid(sid, WinCreatorOwnerSid) || IsWellKnownSid(sid, WinCreatorOwnerRightsSid))
            continue;
        // One shared bit is enough: FILE_ADD_FILE alone for another user gives true.
        if ((allowed->Mask & kChangeRights) && !Trusted(sid, user))
            return true;
    }
    return false;
}

std::optional<bool> OthersMayChangeFolder(const std::string& folder, std::string& why)
{
    std::vector<BYTE> user = ProcessUser();
    if (user.empty()) {
        why = SystemErrorText(GetLastError());
        return std::nullopt;
    }
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const std::wstring wide = Widen(folder);
    const DWORD error =
        GetNamedSecurityInfoW(wide.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, nullptr, nullptr, &descriptor);
    if (error != ERROR_SUCCESS) {
        why = SystemErrorText(error);
        return std::nullopt;
    }
    // The SID pointer leads into `user`, so that buffer has to outlive this call.
    const bool others = OthersMayChange(descriptor, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
    LocalFree(descriptor);
    return others;
}
