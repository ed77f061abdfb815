/*
 * Generates the program's entry point, which creates CApp and calls its OnInit.
 */
#include "app/App.h"

wxIMPLEMENT_APP(CApp);
