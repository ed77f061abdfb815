// The SMTP conversation through libcurl's multi interface, so that it can be cancelled and
// timed from outside: the loop looks at the cancel flag and the clock between short waits.
#include "mail/SmtpSession.h"

#include "mail/Curl.h"
#include "mail/TrustedAuthorities.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace
{
constexpr std::chrono::milliseconds kPollStep{50};

// Only reached once RunSmtp has found the library.

// The commands whose verb is worth knowing; anything else sent (the lines of a sign-in
// exchange) is not looked at.
bool IsKnownVerb(const std::string& word)
{
    static const char* const kVerbs[] = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL",
                                         "RCPT", "DATA", "QUIT",     "NOOP", "RSET"};
    return std::any_of(std::begin(kVerbs), std::end(kVerbs), [&word](const char* verb) { return word == verb; });
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string WithoutLineEnd(const char* data, size_t size)
{
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return line;
}

struct Conversation
{
    SmtpExchange exchange;
    bool implicitTls = false;
    bool tlsUp = false;
    bool quitting = false;
    std::string reply;  // the reply being read, its lines joined
    const std::string* message = nullptr;
    size_t sent = 0;
    const std::atomic<bool>* cancel = nullptr;

    void OnSent(const std::string& line)
    {
        const std::string verb = Upper(line.substr(0, line.find_first_of(" :")));
        if (!IsKnownVerb(verb) || quitting)
            return;
        // The goodbye at the end says nothing about how the conversation went.
        if (verb == "QUIT") {
            quitting = true;
            return;
        }
        exchange.lastCommand = verb;
        if (verb == "AUTH") {
            exchange.authSent = true;
            if (!implicitTls && !tlsUp)
                exchange.authSentInClear = true;
        } else if (verb == "RCPT") {
            const size_t open = line.find('<');
            const size_t close = line.find('>', open);
            if (open != std::string::npos && close != std::string::npos)
                exchange.lastRecipient = line.substr(open + 1, close - open - 1);
        }
    }

    void OnReplyLine(const std::string& line)
    {
        exchange.anyReply = true;
        exchange.replied = true;
        if (quitting)
            return;
        if (exchange.lastCommand == "EHLO" && line.size() > 4) {
            const std::string capability = Upper(line.substr(4));
            if (capability.rfind("STARTTLS", 0) == 0)
                exchange.startTlsOffered = true;
            if (capability.rfind("AUTH", 0) == 0)
                exchange.authOffered = true;
        }
        if (!reply.empty())
            reply += " ";
        reply += line.size() > 4 ? line.substr(4) : std::string();
        const bool last = line.size() < 4 || line[3] != '-';
        if (!last)
            return;
        exchange.lastReplyCode = line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0]))
                                     ? std::atoi(line.substr(0, 3).c_str())
                                     : 0;
        exchange.lastReply = line.substr(0, std::min<size_t>(3, line.size())) + " " + reply;
        reply.clear();
        if (exchange.lastCommand == "STARTTLS" && exchange.lastReplyCode == 220)
            tlsUp = true;
    }
};

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* conversation = static_cast<Conversation*>(user);
    switch (type) {
    case CURLINFO_HEADER_OUT:
        conversation->OnSent(WithoutLineEnd(data, size));
        break;
    case CURLINFO_HEADER_IN:
        conversation->OnReplyLine(WithoutLineEnd(data, size));
        break;
    case CURLINFO_SSL_DATA_IN:
        conversation->exchange.anyReply = true;
        break;
    default:
        break;
    }
    return 0;
}

size_t OnRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* conversation = static_cast<Conversation*>(user);
    const size_t room = size * count;
    const size_t left = conversation->message->size() - conversation->sent;
    const size_t n = std::min(room, left);
    std::memcpy(buffer, conversation->message->data() + conversation->sent, n);
    conversation->sent += n;
    return n;
}

size_t OnDiscard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Conversation*>(user)->cancel->load() ? 1 : 0;
}

// The address of the server, built part by part so that nothing typed into the server
// field can reach the rest of the URL.
std::string ServerUrl(const SmtpTarget& target)
{
    CurlUrlHandle url(Curl().url());
    if (!url)
        return {};
    std::string host = target.host;
    if (host.find(':') != std::string::npos)
        host = "[" + host + "]";  // an IPv6 address
    const std::string port = std::to_string(target.port);
    if (Curl().url_set(url.get(), CURLUPART_SCHEME, target.implicitTls ? "smtps" : "smtp", 0) ||
        Curl().url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) ||
        Curl().url_set(url.get(), CURLUPART_PORT, port.c_str(), 0))
        return {};
    char* text = nullptr;
    if (Curl().url_get(url.get(), CURLUPART_URL, &text, 0))
        return {};
    std::string result = text;
    Curl().free(text);
    return result;
}
}  // namespace

SmtpExchange RunSmtp(const SmtpTarget& target, const SmtpMail* mail, const std::atomic<bool>& cancel,
                     SmtpClock::time_point deadline, std::chrono::milliseconds greetingLimit,
                     const std::string& extraCaFile)
{
    Conversation conversation;
    conversation.implicitTls = target.implicitTls;
    conversation.cancel = &cancel;
    SmtpExchange& exchange = conversation.exchange;
    if (const CurlLoad& load = LoadCurl(); !load.curl) {
        exchange.curlCode = CURLE_FAILED_INIT;
        exchange.curlText = load.library + ": " + load.reason;
        return exchange;
    }

    const std::string url = ServerUrl(target);
    if (url.empty()) {
        exchange.curlCode = CURLE_URL_MALFORMAT;
        exchange.curlText = Curl().easy_strerror(CURLE_URL_MALFORMAT);
        return exchange;
    }
    const auto start = SmtpClock::now();
    if (start >= deadline) {
        exchange.outOfTime = true;
        exchange.curlCode = CURLE_OPERATION_TIMEDOUT;
        return exchange;
    }
    const long budgetMs =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start).count());

    // Declared before the handles, which may still use them while they are cleaned up.
    char errorText[CURL_ERROR_SIZE] = {};
    CurlList recipients;
    CurlEasyHandle easy(Curl().easy_init());
    CurlMultiHandle multi(Curl().multi_init());
    if (!easy || !multi) {
        exchange.curlCode = CURLE_FAILED_INIT;
        exchange.curlText = Curl().easy_strerror(CURLE_FAILED_INIT);
        return exchange;
    }
    CURL* e = easy.get();
    Curl().easy_setopt(e, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    Curl().easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    Curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, budgetMs);
    // With TLS from the first byte the greeting limit holds the handshake, through curl's own
    // connect timeout: Schannel (under wine at least) does not survive a handshake that is
    // dropped from outside after it has read bytes that are no TLS.
    const bool limitHandshake = target.implicitTls && greetingLimit.count() > 0;
    Curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                       limitHandshake ? std::min<long>(budgetMs, static_cast<long>(greetingLimit.count())) : budgetMs);
    // Also every reply, the goodbye at the end included, which curl waits for while it cleans
    // up, outside the overall timeout.
    Curl().easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, budgetMs / 1000));
    Curl().easy_setopt(e, CURLOPT_NOPROXY, "*");  // as the camera: straight to the server
    // The certificate is checked against the system's authorities, and the host name
    // against the certificate; a test authority may be added, never the checks dropped.
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    const TrustedAuthorities trusted = LoadTrustedAuthorities(extraCaFile);
    if (trusted.useBundle) {
        curl_blob bundle{const_cast<char*>(trusted.pemBundle.data()), trusted.pemBundle.size(), CURL_BLOB_COPY};
        Curl().easy_setopt(e, CURLOPT_CAINFO_BLOB, &bundle);
    } else if (!trusted.extraCaFile.empty()) {
        Curl().easy_setopt(e, CURLOPT_CAINFO, trusted.extraCaFile.c_str());
    }
    if (target.requireStartTls)
        Curl().easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // The conversation is watched through the debug hook; curl writes nothing itself.
    Curl().easy_setopt(e, CURLOPT_VERBOSE, 1L);
    Curl().easy_setopt(e, CURLOPT_DEBUGFUNCTION, OnDebug);
    Curl().easy_setopt(e, CURLOPT_DEBUGDATA, &conversation);
    Curl().easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    Curl().easy_setopt(e, CURLOPT_XFERINFODATA, &conversation);

    if (mail) {
        if (!mail->user.empty()) {
            Curl().easy_setopt(e, CURLOPT_USERNAME, mail->user.c_str());
            Curl().easy_setopt(e, CURLOPT_PASSWORD, mail->password.c_str());
        }
        const std::string from = "<" + mail->from + ">";
        Curl().easy_setopt(e, CURLOPT_MAIL_FROM, from.c_str());
        for (const std::string& r : mail->recipients) {
            curl_slist* list = Curl().slist_append(recipients.get(), ("<" + r + ">").c_str());
            if (!list)
                break;
            recipients.release();
            recipients.reset(list);
        }
        Curl().easy_setopt(e, CURLOPT_MAIL_RCPT, recipients.get());
        conversation.message = &mail->message;
        Curl().easy_setopt(e, CURLOPT_UPLOAD, 1L);
        Curl().easy_setopt(e, CURLOPT_READFUNCTION, OnRead);
        Curl().easy_setopt(e, CURLOPT_READDATA, &conversation);
        Curl().easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mail->message.size()));
    } else {
        // The greeting and EHLO come with the connection; NOOP asks nothing more.
        Curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, "NOOP");
        Curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, OnDiscard);
    }

    Curl().multi_add_handle(multi.get(), e);
    int running = 1;
    while (running) {
        if (Curl().multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (!running)
            break;
        const auto now = SmtpClock::now();
        if (cancel.load()) {
            exchange.cancelled = true;
            break;
        }
        if (now >= deadline) {
            exchange.outOfTime = true;
            break;
        }
        // Counted from the start, not from the connection: with TLS from the first byte,
        // Schannel counts a connection as made only once its handshake is done.
        if (!limitHandshake && greetingLimit.count() > 0 && !exchange.replied && now - start >= greetingLimit) {
            exchange.noGreeting = true;
            break;
        }
        Curl().multi_poll(multi.get(), nullptr, 0, static_cast<int>(kPollStep.count()), nullptr);
    }

    int queued = 0;
    bool done = false;
    while (CURLMsg* message = Curl().multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == e) {
            exchange.curlCode = message->data.result;
            done = true;
        }
    }
    curl_off_t connectUs = 0;
    if (Curl().easy_getinfo(e, CURLINFO_CONNECT_TIME_T, &connectUs) == CURLE_OK && connectUs > 0)
        exchange.connected = true;
    if (!done) {
        exchange.curlCode = exchange.cancelled ? CURLE_ABORTED_BY_CALLBACK : CURLE_OPERATION_TIMEDOUT;
        if (exchange.outOfTime || exchange.noGreeting)
            exchange.curlCode = CURLE_OPERATION_TIMEDOUT;
    }
    if (exchange.curlCode == CURLE_ABORTED_BY_CALLBACK)
        exchange.cancelled = true;
    if (exchange.curlCode == CURLE_OPERATION_TIMEDOUT && SmtpClock::now() >= deadline)
        exchange.outOfTime = true;
    exchange.curlText = errorText[0] ? errorText : Curl().easy_strerror(static_cast<CURLcode>(exchange.curlCode));
    Curl().multi_remove_handle(multi.get(), e);
    return exchange;
}
