// Placeholder: the checks before saving come next.
#include "wizard/AdvancedCellPage.h"

bool CAdvancedCellPage::Validate() { return wxPanel::Validate(); }
void CAdvancedCellPage::ShowPresetSummary(int) {}
