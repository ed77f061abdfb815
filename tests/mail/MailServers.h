#pragma once
// The mail servers tests/mail/smtp_standins.py runs on the loopback address around the
// test email's tests, and the messages they received.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The port of a kind of server ("plain", "starttls", "implicit", "nostarttls", "silent",
// "rogue", "roguestarttls", "ipasname", "closed", or one that refuses with a provider's
// words); 0 when the tests do not run under the stand-ins.
inline unsigned StandInPort(const std::string& kind)
{
    const char* list = std::getenv("LP2CEL_TEST_SMTP");
    if (!list)
        return 0;
    std::stringstream entries(list);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        const size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.substr(0, eq) == kind)
            return static_cast<unsigned>(std::stoul(entry.substr(eq + 1)));
    }
    return 0;
}

// A message as a stand-in received it: the envelope and the message's text.
struct ReceivedMail
{
    std::string mailFrom;
    std::vector<std::string> rcptTo;
    std::string login;
    bool tls = false;
    std::string message;
};

inline std::filesystem::path Spool()
{
    const char* spool = std::getenv("LP2CEL_TEST_SMTP_SPOOL");
    return std::filesystem::u8path(spool ? spool : "");
}

// The messages a kind of server has received so far.
inline std::vector<std::filesystem::path> SpoolFiles(const std::string& kind)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Spool(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kind + "-", 0) == 0 && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    return files;
}

inline ReceivedMail ReadReceived(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    ReceivedMail mail;
    const size_t split = text.find("\n\n");
    std::stringstream head(text.substr(0, split));
    mail.message = split == std::string::npos ? std::string() : text.substr(split + 2);
    std::string line;
    while (std::getline(head, line)) {
        auto value = [&line](const char* key) { return line.substr(std::string(key).size()); };
        if (line.rfind("MAIL FROM: ", 0) == 0)
            mail.mailFrom = value("MAIL FROM: ");
        else if (line.rfind("RCPT TO: ", 0) == 0)
            mail.rcptTo.push_back(value("RCPT TO: "));
        else if (line.rfind("LOGIN: ", 0) == 0)
            mail.login = value("LOGIN: ");
        else if (line.rfind("TLS: ", 0) == 0)
            mail.tls = value("TLS: ") == "yes";
    }
    return mail;
}

// How many sign-ins a kind of server has been given so far (the user names, one a line).
inline size_t SignInsGiven(const std::string& kind)
{
    std::ifstream in(Spool() / ("auth-" + kind + ".log"));
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

// The one message that arrived at `kind` since `before` files were there (the server writes
// it as the client hears its answer, so it may lag a moment).
inline bool WaitForNewMail(const std::string& kind, size_t before, ReceivedMail& mail)
{
    for (int i = 0; i < 200; ++i) {
        const auto files = SpoolFiles(kind);
        if (files.size() > before) {
            // The newest: files are numbered in order of arrival.
            std::filesystem::path newest = files.front();
            auto number = [](const std::filesystem::path& p) {
                const std::string stem = p.stem().string();
                return std::stoi(stem.substr(stem.rfind('-') + 1));
            };
            for (const auto& f : files)
                if (number(f) > number(newest))
                    newest = f;
            mail = ReadReceived(newest);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
