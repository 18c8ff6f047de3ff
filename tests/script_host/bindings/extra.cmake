target_link_libraries(${target} PRIVATE tarn_bindgen)
target_compile_definitions(${target} PRIVATE MANAGED_SOURCES="${PROJECT_SOURCE_DIR}/src/script_host/managed")
