# Empty dependencies file for jobix_display.
# This may be replaced when dependencies are built.
