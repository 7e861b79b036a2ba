# Empty compiler generated dependencies file for jobix_app.
# This may be replaced when dependencies are built.
