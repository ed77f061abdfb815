list(APPEND LP2CEL_CORE_SOURCES catalogue/Catalogue.cpp)
