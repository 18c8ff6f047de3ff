# The few shapes of target that the tree is made of.

# Nearly every source file includes these, so they are compiled once.
set(TARN_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# tarn_precompile(NAME HEADER...): a target that only lends its precompiled header.
function(tarn_precompile name)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
tarn_precompile(tarn_common_headers ${TARN_COMMON_HEADERS})

# tarn_link_packages(TARGET MODULE...): private dependencies, by their pkg-config names.
function(tarn_link_packages target)
  foreach(module IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${module} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${id})
  endforeach()
endfunction()

# tarn_library(NAME [USES library...] [PACKAGES module...]): every source below this folder but main.cpp.
function(tarn_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
  target_precompile_headers(${name} REUSE_FROM tarn_common_headers)
  tarn_link_packages(${name} ${arg_PACKAGES})

  # Descriptions are mostly template glue, which is slow to optimise and gains little from it.
  list(FILTER sources INCLUDE REGEX "types\\.cpp$")
  if(sources AND NOT TARN_SANITIZE)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O1)
  endif()
endfunction()

# tarn_program(NAME LIBRARY...): this folder's main.cpp.
function(tarn_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# The script's view of the program, made by src/app/bindgen. Programs look for it beside themselves.
set(TARN_PROXY_ASSEMBLY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Tarn.dll)

# tarn_script(OUTPUT.dll SOURCE...): compiles C# against the proxies, with its symbols in OUTPUT.dll.mdb.
function(tarn_script output)
  add_custom_command(OUTPUT ${output} ${output}.mdb DEPENDS ${ARGN} tarn_proxies ${TARN_PROXY_ASSEMBLY}
    COMMAND mcs -target:library -debug -optimize+ -r:${TARN_PROXY_ASSEMBLY} -out:${output} ${ARGN} VERBATIM)
endfunction()
