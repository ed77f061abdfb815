// Placeholder: moving answers between the controls and the record comes next.
#include "wizard/AdvancedCellPage.h"

void CAdvancedCellPage::TransferSettings(bool) {}
void CAdvancedCellPage::SaveCountryAndCarrier() {}
