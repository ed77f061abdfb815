/*
 * Leaves the field untouched, so calling it here changes nothing.
 */
#include "wizard/TextLook.h"

void LookLikePageText(wxTextCtrl*)
{
}
