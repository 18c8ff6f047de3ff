# These scenes are built in, so that they open by themselves, and also in a package, so that they load by key.
foreach(name Water WorldMap HarbourChart)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/app/Resources/Scenes/${name}.scene.json)
  set(output ${staging}/packages/scenes/${name}.scene.json)
  add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMAND cp ${source} ${output} VERBATIM)
  list(APPEND staged ${output})
endforeach()
