#pragma once
// Placeholder until the pictures are drawn.
#include <wx/icon.h>
inline wxIcon LoadAppIcon() { return wxNullIcon; }
