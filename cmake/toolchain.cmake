# Language, warnings, sanitizers and the tools that make a build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-nonnull-compare -Wno-error=invalid-pch)
# g++ 12 raises these inside the standard library's own inlined code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED FMT_SHARED _REENTRANT)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Only the fuzzing build uses clang, whose warnings differ from g++'s: those are kept in check by the others.
  add_compile_options(-Wno-unknown-warning-option -Wno-error)
  # Some packages ask for -pthread, and clang will not share a precompiled header between files that differ in it.
  add_compile_options(-pthread)
endif()

set(TARN_SANITIZE "" CACHE STRING "The list given to -fsanitize=")
option(TARN_FUZZ "Adds libFuzzer's coverage to everything, for the fuzzing programs (clang only)" OFF)
if(TARN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(TARN_SANITIZE)
  add_compile_options(-fsanitize=${TARN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${TARN_SANITIZE})
  # Asio has fences, which the thread sanitizer warns that it cannot follow.
  add_compile_options(-Wno-tsan)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot assemble a coroutine that is checked for the types of called functions.
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
