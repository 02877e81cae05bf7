# Empty compiler generated dependencies file for vel-mira-run.
# This may be replaced when dependencies are built.
