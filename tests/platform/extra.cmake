# A small stand-in for the native library of the Universal Windows Platform host.
add_library(test_inter_op_host MODULE ${CMAKE_CURRENT_LIST_DIR}/inter_op_host/host.cpp)
add_dependencies(${target} test_inter_op_host)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/sdk_test.cpp PROPERTIES
  COMPILE_DEFINITIONS TARN_INTER_OP_HOST="$<TARGET_FILE:test_inter_op_host>")
