# Empty dependencies file for vel-mira-bench.
# This may be replaced when dependencies are built.
