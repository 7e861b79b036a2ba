# Empty compiler generated dependencies file for unit_platform.
# This may be replaced when dependencies are built.
