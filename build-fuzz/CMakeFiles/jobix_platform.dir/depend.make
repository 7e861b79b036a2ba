# Empty dependencies file for jobix_platform.
# This may be replaced when dependencies are built.
