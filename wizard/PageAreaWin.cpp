#include "wizard/PageArea.h"

// Windows' scroll bars are always drawn.
void ShowScrollBarsAlways(wxScrolledWindow*)
{
}
