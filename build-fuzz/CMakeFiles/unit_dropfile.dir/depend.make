# Empty dependencies file for unit_dropfile.
# This may be replaced when dependencies are built.
