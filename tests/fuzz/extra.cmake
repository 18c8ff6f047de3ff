target_compile_definitions(${target} PRIVATE KEPT_CASES="${CMAKE_CURRENT_LIST_DIR}/cases")

# The same targets under libFuzzer, in the fuzzing preset.
if(TARN_FUZZ)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  add_executable(fuzz_tarn ${sources} ${CMAKE_CURRENT_LIST_DIR}/coverage/main.cpp)
  target_link_libraries(fuzz_tarn PRIVATE tarn_test_support)
  target_link_options(fuzz_tarn PRIVATE -fsanitize=fuzzer)
  target_precompile_headers(fuzz_tarn REUSE_FROM tarn_test_headers)
  target_compile_definitions(fuzz_tarn PRIVATE KEPT_CASES="${CMAKE_CURRENT_LIST_DIR}/cases")
endif()
