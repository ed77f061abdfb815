#pragma once
// A record checked and saved as the wizard would, for whatever does so without its window
// (the command line): the answers as its fields would show them, and the bytes its storing
// sets beyond the answers.

#include "answers/ValidationRules.h"
#include "config/CellConfig.h"

#include <string>
#include <vector>

// The texts the wizard's fields show for `record` and the route its radios show.
AnswersToCheck AnswersShownFor(const CellConfig& record);

// The checks before saving, made on `record` as the wizard makes them on its fields.
CheckOutcome CheckRecord(const CellConfig& record);

// The report's lines without the line break each begins with ("- SIM PIN").
std::vector<std::string> ReportLines(const std::string& report);

// What storing the answers sets besides them: the reserved word after the APN password,
// which the camera wants zero.
void ClearBytesNotSaved(CellConfig& record);

// `record` as the wizard would save it after showing it: its list answers as the pages show
// them (StoreListAnswersAsShown) and the bytes storing clears. Texts and numbers stay as they are.
void StoreAsTheWizardDoes(CellConfig& record);
