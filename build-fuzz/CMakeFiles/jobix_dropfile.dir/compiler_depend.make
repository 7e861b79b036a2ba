# Empty compiler generated dependencies file for jobix_dropfile.
# This may be replaced when dependencies are built.
