# The assembly of the scene "CallOverhead". It ships in the clear, with its symbols.
set(overhead_assembly ${CMAKE_CURRENT_BINARY_DIR}/HotFix_Project.dll)
tarn_script(${overhead_assembly} ${CMAKE_CURRENT_LIST_DIR}/call_overhead/Main.cs)

set(overhead ${staging}/app/StreamingAssets/HotFix_Project)
file(MAKE_DIRECTORY ${staging}/app/StreamingAssets)
add_custom_command(OUTPUT ${overhead}.dll ${overhead}.pdb DEPENDS ${overhead_assembly}
  COMMAND cp ${overhead_assembly} ${overhead}.dll
  COMMAND cp ${overhead_assembly}.mdb ${overhead}.pdb VERBATIM)
list(APPEND staged ${overhead}.dll ${overhead}.pdb)
