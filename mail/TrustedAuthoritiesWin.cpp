// Windows' trusted root authorities, read from the system's certificate store and handed to
// libcurl as one PEM bundle. Without a bundle, libcurl's Schannel back end leaves the check
// to Schannel's automatic validation, which wine does not do at all (it took a certificate
// from an authority nobody trusts); with one, libcurl checks the chain against the bundle
// and the name against the certificate itself, on every Windows alike.
#include "mail/TrustedAuthorities.h"

#include "host/HostWin.h"

#include <wincrypt.h>

#include <fstream>
#include <iterator>

namespace
{
constexpr std::size_t kMaxExtraFileBytes = 1 << 20;

void AppendPem(std::string& bundle, const BYTE* der, DWORD size)
{
    DWORD length = 0;
    const DWORD flags = CRYPT_STRING_BASE64HEADER;
    if (!CryptBinaryToStringA(der, size, flags, nullptr, &length) || length == 0)
        return;
    std::string pem(length, '\0');
    if (!CryptBinaryToStringA(der, size, flags, &pem[0], &length))
        return;
    pem.resize(length);
    bundle += pem;
    if (!pem.empty() && pem.back() != '\n')
        bundle += '\n';
}

// The user's view of the trusted roots, which includes the machine's.
void AppendSystemRoots(std::string& bundle)
{
    HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    if (!store)
        return;
    for (PCCERT_CONTEXT cert = CertEnumCertificatesInStore(store, nullptr); cert;
         cert = CertEnumCertificatesInStore(store, cert))
        AppendPem(bundle, cert->pbCertEncoded, cert->cbCertEncoded);
    CertCloseStore(store, 0);
}

void AppendFile(std::string& bundle, const std::string& path)
{
    std::ifstream in(Widen(path).c_str(), std::ios::binary);
    if (!in)
        return;
    std::string text;
    char chunk[4096];
    while (text.size() < kMaxExtraFileBytes && in.read(chunk, sizeof chunk).gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    bundle += text;
    if (!text.empty() && text.back() != '\n')
        bundle += '\n';
}
}  // namespace

TrustedAuthorities LoadTrustedAuthorities(const std::string& extraCaFile)
{
    TrustedAuthorities trusted;
    // Always a bundle, even an empty one (which trusts nothing): never Schannel's own check.
    trusted.useBundle = true;
    AppendSystemRoots(trusted.pemBundle);
    if (!extraCaFile.empty())
        AppendFile(trusted.pemBundle, extraCaFile);
    return trusted;
}
