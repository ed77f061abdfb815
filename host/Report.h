#pragma once
// The one way the application and its dialogs tell the user something, wired to a message box
// at start-up. The core never reports: it returns outcomes with their reasons.

#include <functional>
#include <string>

// An error is shown as one (the platform's error icon, which screen readers announce); a notice
// as information.
enum class ReportKind
{
    Notice,
    Error
};

using Reporter = std::function<void(const std::string& caption, const std::string& text, ReportKind kind)>;

// Replaces the reporter; returns the previous one so a caller can restore it.
Reporter SetReporter(Reporter reporter);

void ReportToUser(const std::string& caption, const std::string& text, ReportKind kind = ReportKind::Notice);
