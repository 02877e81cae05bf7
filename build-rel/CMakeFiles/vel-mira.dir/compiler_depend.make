# Empty compiler generated dependencies file for vel-mira.
# This may be replaced when dependencies are built.
