# Empty dependencies file for jobix_lintel.
# This may be replaced when dependencies are built.
