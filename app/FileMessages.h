#pragma once
// How the program shows what it reports: modal message boxes, and the record's file failures
// among them.

#include <string>

// Shows the program's messages in modal message boxes without a parent.
void ReportWithMessageBoxes();

// The record's file failures, shown as errors captioned "Message" with the file and the reason.
void ReportLoadError(const std::string& path, const std::string& reason);
void ReportSaveError(const std::string& path, const std::string& reason);
