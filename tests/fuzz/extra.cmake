target_compile_definitions(${target} PRIVATE KEPT_CASES="${CMAKE_CURRENT_LIST_DIR}/cases")
