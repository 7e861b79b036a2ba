# Empty compiler generated dependencies file for unit_session.
# This may be replaced when dependencies are built.
