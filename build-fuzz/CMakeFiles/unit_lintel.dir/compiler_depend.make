# Empty compiler generated dependencies file for unit_lintel.
# This may be replaced when dependencies are built.
