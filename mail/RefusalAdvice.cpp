// Refusals are read first by the words only Microsoft's servers use (they say which switch is
// off), then by the provider's rule.
#include "mail/RefusalAdvice.h"

#include "host/Translate.h"
#include "mail/MailProviders.h"

namespace
{
// A plain, case-sensitive search anywhere in the reply, so the words may stand in any line of it.
bool Says(const std::string& reply, const char* words)
{
    return reply.find(words) != std::string::npos;
}

// The server's provider, unless the sender's uses the same server (Verizon's is AOL's).
const MailProvider* ProviderFor(const std::string& server, const std::string& sender)
{
    const MailProvider* bySender = ProviderForAddress(sender);
    const MailProvider* byServer = ProviderForServer(server);
    // ProviderForServer returns the first row with that server, which may be a sister brand. If
    // the sender's row names the same server, its own name is the one the user knows. The sender
    // also decides when the server is not in the table; if neither is known, the result is null.
    if (bySender && (!byServer || bySender->server == byServer->server))
        return bySender;
    return byServer;
}
}  // namespace

// The order of the tests decides which advice wins. The reply's own words come first and need no
// known provider; the rule is used only when none of them fits. A reply holding both
// "SmtpClientAuthentication" and "5.7.139" therefore gets the advice about the organization's
// switch.
std::string SignInRefusalAdvice(const std::string& server, const std::string& sender, int code,
                                const std::string& reply)
{
    const MailProvider* p = ProviderFor(server, sender);
    // Outlook.com answers 5.7.139 too, where no administrator can help.
    const bool cannot = p && CameraCannotSend(p->rule);

    // Microsoft 365's own words for its switches.
    if (Says(reply, "SmtpClientAuthentication"))
        return Tr(N_("Microsoft 365 refused the sign-in: authenticated SMTP (SMTP AUTH) is turned off "
                     "for your organization. An administrator must turn it on for this mailbox in the "
                     "Microsoft 365 admin center."));
    if (Says(reply, "5.7.30"))
        return Tr(N_("Microsoft 365 refused the sign-in: it no longer takes a password (basic "
                     "authentication) for this mailbox. An administrator must turn authenticated SMTP "
                     "(SMTP AUTH) back on for it, where Microsoft still allows that."));
    // When the provider's rule already says a camera cannot send, this is skipped and the switch
    // below gives that rule's text, instead of sending the user to an administrator.
    if (Says(reply, "5.7.139") && !cannot)
        return Tr(N_("Microsoft 365 refused the sign-in: password sign-in (basic authentication) is "
                     "blocked for this mailbox, by the security defaults or an authentication policy. "
                     "An administrator must allow authenticated SMTP (SMTP AUTH) for it."));
    // Google's words for a sign-in it wants confirmed in a browser first.
    if (code == 534 && Says(reply, "5.7.14"))
        return Tr(N_("Google held back the sign-in: sign in to Gmail once in a web browser, then try "
                     "again with the app password."));

    // From here on the advice rests on the provider's rule alone, so without a provider there is
    // none.
    if (!p)
        return {};
    switch (p->rule) {
    case ProviderRule::None:
        return {};
    case ProviderRule::AppPassword:
    case ProviderRule::AccessAndAppPassword:
        // TRANSLATORS: %s is a mail provider's name.
        return FillIn(Tr(N_("%s refused the password: it needs an app password, not your usual one.")), {p->name});
    case ProviderRule::AppSpecificPassword:
        return FillIn(Tr(N_("%s refused the password: it needs an app-specific password, not your usual "
                            "one, and your whole address as the user name.")),
                      {p->name});
    case ProviderRule::Access:
        return FillIn(Tr(N_("%s refused the sign-in: check the password, and that access for mail "
                            "programs is turned on in its web settings.")),
                      {p->name});
    case ProviderRule::AccessAndTwoFactorAppPassword:
        return FillIn(Tr(N_("%s refused the sign-in: check that access for mail programs is turned on in "
                            "its web settings and, if you use two-step verification, that the password "
                            "is an app password.")),
                      {p->name});
    case ProviderRule::Administrator:
        return FillIn(Tr(N_("%s refused the sign-in: an administrator of your organization must turn on "
                            "authenticated SMTP (SMTP AUTH) for this mailbox.")),
                      {p->name});
    case ProviderRule::CannotAnyMore:
    case ProviderRule::Cannot:
        // These two rule texts are complete sentences and can be reused as they are. The others
        // end in a colon that expects a link after it, which is why the cases above have wording
        // of their own.
        return ProviderRuleText(*p);
    }
    return {};
}
