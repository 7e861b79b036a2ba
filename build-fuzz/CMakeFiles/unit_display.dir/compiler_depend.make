# Empty compiler generated dependencies file for unit_display.
# This may be replaced when dependencies are built.
