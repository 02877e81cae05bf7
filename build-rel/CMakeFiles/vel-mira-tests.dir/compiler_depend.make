# Empty compiler generated dependencies file for vel-mira-tests.
# This may be replaced when dependencies are built.
