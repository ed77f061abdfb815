// OpenSSL's libcurl checks against the system's folder of authorities (/etc/ssl/certs) and,
// given a file, against that file's too.
#include "mail/TrustedAuthorities.h"

TrustedAuthorities LoadTrustedAuthorities(const std::string& extraCaFile)
{
    TrustedAuthorities trusted;
    trusted.extraCaFile = extraCaFile;
    return trusted;
}
