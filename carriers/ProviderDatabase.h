#pragma once
// The world's mobile-broadband provider database (mobile-broadband-provider-info's
// serviceproviders.xml): its countries, providers and their APNs, read from the file's text.
// Texts are UTF-8, as the file holds them; nothing is cut short or changed.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One APN of a provider, as the database gives it.
struct ProviderApn
{
    std::string value;                // the APN itself
    std::string name;                 // the database's name for it; may be empty
    std::vector<std::string> usages;  // its usage tags as written: "internet", "mms", "wap", ...
    std::string userName;
    std::string password;
    std::string mmsc;
    std::string mmsProxy;  // "host" or "host:port"
};

struct Provider
{
    std::string name;
    std::string countryCode;  // ISO 3166 alpha-2, lower case
    std::vector<ProviderApn> apns;
};

struct ProviderDatabase
{
    std::vector<std::string> countryCodes;  // every country with a provider, in file order
    std::vector<Provider> providers;        // in file order
};

// The database read, or why it could not be (a sentence for the user).
struct DatabaseRead
{
    std::optional<ProviderDatabase> database;
    std::string problem;

    explicit operator bool() const { return database.has_value(); }
};

// No provider database comes near this (the whole world's is about 360 KB).
constexpr std::size_t kLargestDatabaseFile = 8 * 1024 * 1024;

// Reads the file's text; `source` names it in the problem ("the system's provider database").
DatabaseRead ParseProviderDatabase(const std::string& text, const std::string& source);
