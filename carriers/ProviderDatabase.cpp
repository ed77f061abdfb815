// The provider database read with pugixml. The file is outside input: a text that is not XML,
// not the database's kind of XML, too large or without a single provider is refused as a
// whole with the reason, and any other shape of entry is taken as far as it makes sense.
#include "carriers/ProviderDatabase.h"

#include "host/Translate.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>

namespace
{
// The element's text without the white space around it.
std::string TextOf(const pugi::xml_node& node)
{
    std::string text = node.child_value();
    const auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t start = 0;
    while (start < text.size() && isSpace(static_cast<unsigned char>(text[start])))
        ++start;
    std::size_t end = text.size();
    while (end > start && isSpace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(start, end - start);
}

// The name in no particular language (the file's English), else the first one given.
std::string NameOf(const pugi::xml_node& node)
{
    pugi::xml_node first;
    for (const pugi::xml_node& name : node.children("name")) {
        if (!first)
            first = name;
        if (!name.attribute("xml:lang"))
            return TextOf(name);
    }
    return first ? TextOf(first) : std::string();
}

// A two-letter code, in lower case; empty for anything else.
std::string CountryCode(const char* code)
{
    std::string lower;
    for (const char* c = code; *c; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(*c)) || static_cast<unsigned char>(*c) >= 0x80)
            return {};
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return lower.size() == 2 ? lower : std::string();
}

ProviderApn ReadApn(const pugi::xml_node& node)
{
    ProviderApn apn;
    apn.value = node.attribute("value").value();
    apn.name = NameOf(node);
    for (const pugi::xml_node& usage : node.children("usage"))
        apn.usages.emplace_back(usage.attribute("type").value());
    apn.userName = TextOf(node.child("username"));
    apn.password = TextOf(node.child("password"));
    apn.mmsc = TextOf(node.child("mmsc"));
    apn.mmsProxy = TextOf(node.child("mmsproxy"));
    return apn;
}

// The line of a byte offset, for the reason of a parse error.
std::size_t LineAt(const std::string& text, std::ptrdiff_t offset)
{
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

DatabaseRead Refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}
}  // namespace

DatabaseRead ParseProviderDatabase(const std::string& text, const std::string& source)
{
    if (text.size() > kLargestDatabaseFile)
        // TRANSLATORS: %s names the file, e.g. "the system's provider database".
        return Refused(FillIn(Tr("%s is too large to be a provider database"), {source}));

    pugi::xml_document document;
    // No entity of the document's own is expanded (pugixml has none), and the DOCTYPE's
    // external DTD is never fetched.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        // TRANSLATORS: %s names the file, %s a line number, %s the parser's own words (English).
        return Refused(FillIn(Tr("%s cannot be read: line %s: %s"),
                              {source, std::to_string(LineAt(text, parsed.offset)), parsed.description()}));

    const pugi::xml_node root = document.child("serviceproviders");
    if (!root)
        return Refused(FillIn(Tr("%s is not a provider database"), {source}));

    ProviderDatabase database;
    for (const pugi::xml_node& country : root.children("country")) {
        const std::string code = CountryCode(country.attribute("code").value());
        if (code.empty())
            continue;
        bool hasProvider = false;
        for (const pugi::xml_node& node : country.children("provider")) {
            Provider provider;
            provider.name = NameOf(node);
            provider.countryCode = code;
            if (provider.name.empty())
                continue;
            for (const pugi::xml_node& gsm : node.children("gsm"))
                for (const pugi::xml_node& apn : gsm.children("apn"))
                    if (!std::string(apn.attribute("value").value()).empty())
                        provider.apns.push_back(ReadApn(apn));
            database.providers.push_back(std::move(provider));
            hasProvider = true;
        }
        if (hasProvider &&
            std::find(database.countryCodes.begin(), database.countryCodes.end(), code) == database.countryCodes.end())
            database.countryCodes.push_back(code);
    }
    if (database.providers.empty())
        return Refused(FillIn(Tr("%s holds no carriers"), {source}));
    return {std::move(database), {}};
}
