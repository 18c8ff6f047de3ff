# The game's script, in the clear: tarn-pack enciphers it.
file(GLOB_RECURSE script_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/script/*.cs)
set(script_assembly ${CMAKE_CURRENT_BINARY_DIR}/ProjectSet.dll)
tarn_script(${script_assembly} ${script_sources})

set(script_asset ${staging}/packages/script/ProjectSet.dll.bytes)
file(MAKE_DIRECTORY ${staging}/packages/script)
add_custom_command(OUTPUT ${script_asset} DEPENDS ${script_assembly} COMMAND cp ${script_assembly} ${script_asset} VERBATIM)
list(APPEND staged ${script_asset})
