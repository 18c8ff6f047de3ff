# The world map's islands are too many numbers to write by hand, so a small program shapes them.
add_executable(sample-islands generate/islands/islands.cpp generate/islands/terrain.cpp)
target_link_libraries(sample-islands PRIVATE fmt)
set_target_properties(sample-islands PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

set(folder ${staging}/app/Resources/Sea/Meshes)
file(MAKE_DIRECTORY ${folder})
foreach(shape Peak Twins Crescent Cay)
  set(outputs ${folder}/${shape}.asset.json ${folder}/${shape}Bed.asset.json)
  add_custom_command(OUTPUT ${outputs} DEPENDS sample-islands COMMAND sample-islands ${shape} ${outputs} VERBATIM)
  list(APPEND staged ${outputs})
endforeach()
