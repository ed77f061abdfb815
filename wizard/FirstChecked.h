#pragma once
// The radio button checked in a row of them, as its position.

#include <wx/radiobut.h>

#include <array>
#include <cstddef>

// The position of the checked button; -1 when none is (a row not yet answered).
template <std::size_t N>
int FirstChecked(const std::array<wxRadioButton*, N>& radios)
{
    for (std::size_t i = 0; i < N; ++i)
        if (radios[i]->GetValue())
            return static_cast<int>(i);
    return -1;
}
