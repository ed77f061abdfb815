#pragma once
// Starts loading the system's font set in the background at the very start, so that it is
// ready by the time the first window measures a text instead of holding that window back.

void StartLoadingFonts();
