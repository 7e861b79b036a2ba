# Empty compiler generated dependencies file for jobix_session.
# This may be replaced when dependencies are built.
