# Empty dependencies file for unit_app.
# This may be replaced when dependencies are built.
