#include "app/EarlyFonts.h"

// The system's fonts are loaded with the system; nothing to start early.
void StartLoadingFonts()
{
}
