# Placeholder until the pictures are drawn.
set(LP2CEL_RESOURCE_SOURCES)
set(LP2CEL_RESOURCE_INCLUDE_DIRS)
