# tarn_embed(TARGET FUNCTION FOLDER PREFIX): compiles the text files below FOLDER into TARGET, and defines
# `void tarn::FUNCTION()`, which adds each to the built-in resources as PREFIX/<its path>.
function(tarn_embed target function folder prefix)
  get_filename_component(folder ${folder} ABSOLUTE)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(OUTPUT ${output} DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} VERBATIM
    COMMAND ${CMAKE_COMMAND} -Dfunction=${function} -Dfolder=${folder} -Dprefix=${prefix} -Doutput=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  target_sources(${target} PRIVATE ${output})
endfunction()

# The command above runs this same file as a script.
if(CMAKE_SCRIPT_MODE_FILE)
  set(text "#include \"engine/assets/builtin_resources.h\"\n\nnamespace tarn {\n\nvoid ${function}() {\n")
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  foreach(file IN LISTS files)
    file(READ ${folder}/${file} content)
    string(APPEND text "    BuiltinResources::Add(\"${prefix}/${file}\", R\"embedded(${content})embedded\");\n")
  endforeach()
  file(WRITE ${output} "${text}}\n\n}  // namespace tarn\n")
endif()
