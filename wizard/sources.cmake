list(APPEND LP2CEL_GUI_SOURCES wizard/AdvancedCellPage.cpp)
