lp2cel_sources(CORE catalogue/Catalogue.cpp)
