#pragma once
// The one way the program's logic tells the user something; the GUI wires it to a message box.

#include <functional>
#include <string>

using Reporter = std::function<void(const std::string& caption, const std::string& text)>;

// Replaces the reporter; returns the previous one so a caller can restore it.
Reporter SetReporter(Reporter reporter);

void ReportToUser(const std::string& caption, const std::string& text);
