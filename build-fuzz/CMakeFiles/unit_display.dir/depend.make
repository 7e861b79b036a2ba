# Empty dependencies file for unit_display.
# This may be replaced when dependencies are built.
