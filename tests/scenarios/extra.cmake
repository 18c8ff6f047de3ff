# The sample's script with another first screen, for soak_test.cpp.
file(GLOB_RECURSE soak_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sample/script/*.cs)
list(FILTER soak_sources EXCLUDE REGEX "/HarbourScreen\\.cs$")
set(soak_script ${CMAKE_CURRENT_BINARY_DIR}/soak/ProjectSet.dll)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/soak)
tarn_script(${soak_script} ${soak_sources} ${CMAKE_CURRENT_LIST_DIR}/SoakScreen.cs)
target_sources(${target} PRIVATE ${soak_script})
target_compile_definitions(${target} PRIVATE SOAK_SCRIPT="${soak_script}")

# Scripts that get stuck or lack methods, for stuck_script_test.cpp.
foreach(name IN ITEMS Stuck Lacking)
  string(TOUPPER ${name} upper)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}/ProjectSet.dll)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})
  tarn_script(${script} ${CMAKE_CURRENT_LIST_DIR}/${name}Main.cs)
  target_sources(${target} PRIVATE ${script})
  target_compile_definitions(${target} PRIVATE ${upper}_SCRIPT="${script}")
endforeach()

# A stand-in for a disk that is busy writing back, for busy_disk_test.cpp. It is loaded before any sanitizer's
# runtime, so it is built without them.
add_library(tarn_busy_disk MODULE ${CMAKE_CURRENT_LIST_DIR}/busy_disk/busy_disk.cpp)
set_target_properties(tarn_busy_disk PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")
target_link_libraries(tarn_busy_disk PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(${target} tarn_busy_disk)
target_compile_definitions(${target} PRIVATE BUSY_DISK_LIBRARY="$<TARGET_FILE:tarn_busy_disk>")
