#pragma once
// What to do when a provider refuses the camera's sign-in, in the provider's terms: the same
// advice the SMTP page gives before any test, said again when the test email is refused.

#include <string>

// The advice for a refused sign-in at `server` for `sender` (the server's provider, else the
// sender's), read with the server's reply (`code`, and its text as it gave it); empty when
// neither is one the table knows, or the provider has no rule.
std::string SignInRefusalAdvice(const std::string& server, const std::string& sender, int code,
                                const std::string& reply);
