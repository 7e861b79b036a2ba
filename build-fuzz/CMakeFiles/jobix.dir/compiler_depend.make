# Empty compiler generated dependencies file for jobix.
# This may be replaced when dependencies are built.
