#pragma once
// The one way the application and its dialogs tell the user something, wired to a message box
// at start-up. The core library never reports: it returns outcomes with their reasons.

#include <functional>
#include <string>

using Reporter = std::function<void(const std::string& caption, const std::string& text)>;

// Replaces the reporter; returns the previous one so a caller can restore it.
Reporter SetReporter(Reporter reporter);

void ReportToUser(const std::string& caption, const std::string& text);
