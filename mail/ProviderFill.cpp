#include "mail/ProviderFill.h"

#include "host/Translate.h"

namespace
{
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A field is the wizard's to fill while it is empty or holds what the wizard put there.
bool Free(const std::string& now, const std::string& filled)
{
    const std::string text = Trimmed(now);
    return text.empty() || (!filled.empty() && text == filled);
}
}  // namespace

const MailProvider* ProviderForAnswers(const std::string& sender, const std::string& server)
{
    if (const MailProvider* p = ProviderForAddress(sender))
        return p;
    return ProviderForServer(server);
}

std::string BuiltInSettingsNote(const MailProvider& provider)
{
    // TRANSLATORS: %s is a mail provider's name ("Gmail's settings, from the built-in list").
    return FillIn(Tr(N_("%s's settings, from the built-in list")), {provider.name});
}

ProviderFill ProviderFillForSender(const std::string& sender, const SmtpFieldTexts& now, const SmtpFieldTexts& filled)
{
    ProviderFill fill;
    const MailProvider* p = ProviderForAddress(sender);
    fill.provider = p ? p : ProviderForServer(now.server);
    if (!p || p->server.empty() || !Free(now.server, filled.server))
        return fill;
    fill.server = p->server;
    // The port and its security go together: a port the user typed keeps the security too.
    if (Free(now.port, filled.port)) {
        fill.port = std::to_string(p->port);
        fill.security = p->security;
    }
    const std::string user = ProviderUserName(*p, sender);
    if (user.empty()) {
        // The whole address: the camera sends it when the user name is empty, so a user name
        // the wizard filled in for another provider goes.
        if (!filled.user.empty() && Trimmed(now.user) == filled.user)
            fill.user = std::string();
    } else if (Free(now.user, filled.user)) {
        fill.user = user;
    }
    fill.note = BuiltInSettingsNote(*p);
    return fill;
}
