# What docs/layers/draw.sh keeps of the build's graph: the program and its
# libraries, with Qt and SQLite as leaves.
set(GRAPHVIZ_GRAPH_NAME "Quillet Reports")
set(GRAPHVIZ_EXECUTABLES ON)
set(GRAPHVIZ_EXTERNAL_LIBS ON)
set(GRAPHVIZ_GENERATE_PER_TARGET OFF)
set(GRAPHVIZ_GENERATE_DEPENDERS OFF)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "^quillet_test_" "^probe_" "_links_alone$" "^bench_" "^gen_"
  "^run_benchmarks$" "^fuzz_" "GTest" "gtest" "Qt6::Test" "Threads" "^Qt::" "OpenGL"
  "^Wrap" "Qt6::Platform" "Qt6::moc" "Qt6::rcc" "LINK_LIBRARY")
