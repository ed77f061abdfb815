#pragma once
// Wrapping a text's label at spaces to a width, as wxStaticText::Wrap does, but measured once
// a paragraph rather than once a line: the toolkit's Wrap lays the rest of the paragraph out
// again for every line it breaks, which made the long texts of the first pages a good part of
// the time before the window showed.

class wxStaticText;

// Breaks `label`'s text at the last space before each line would reach `width` pixels, in
// the label's font; a word longer than the width stays whole on its line.
void WrapLabel(wxStaticText* label, int width);
