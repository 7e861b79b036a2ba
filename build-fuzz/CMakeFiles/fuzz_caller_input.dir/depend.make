# Empty dependencies file for fuzz_caller_input.
# This may be replaced when dependencies are built.
