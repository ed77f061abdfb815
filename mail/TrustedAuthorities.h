#pragma once
// The certificate authorities a TLS connection of ours (the test email, the settings
// look-up) is checked against: the system's own, plus a test authority when
// LP2CEL_TEST_CA_FILE names one. Verification is never switched off.

#include <string>

struct TrustedAuthorities
{
    // True: `pemBundle` is the whole trust store, handed to libcurl as its CA blob, so that
    // libcurl itself verifies chain and name (Windows, where Schannel's own validation
    // cannot be relied on). False: libcurl's store (the system's) with `extraCaFile` added.
    bool useBundle = false;
    std::string pemBundle;
    std::string extraCaFile;
};

// The authorities to trust, with those of the PEM file `extraCaFile` (empty: none) added.
TrustedAuthorities LoadTrustedAuthorities(const std::string& extraCaFile);
