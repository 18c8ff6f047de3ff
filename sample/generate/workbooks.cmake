# The translators' workbooks, written by a spreadsheet program, and the archive of the scene "UnzipTest".
set(tables ${CMAKE_CURRENT_LIST_DIR}/workbooks)
file(MAKE_DIRECTORY ${staging}/app/Excel ${staging}/app/Tool/Unzip)

set(sheets)
foreach(name CHT ENU DEU FRU ITU Total)
  set(output ${staging}/app/Excel/${name}.xlsx)
  add_custom_command(OUTPUT ${output} DEPENDS ${tables}/${name}.csv
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory
            ssconvert --import-encoding=UTF-8 ${tables}/${name}.csv ${output} VERBATIM)
  list(APPEND staged ${output})
  list(APPEND sheets ${tables}/${name}.csv)
endforeach()

set(output ${staging}/app/Tool/Unzip/Tables.zip)
add_custom_command(OUTPUT ${output} DEPENDS ${sheets} WORKING_DIRECTORY ${tables}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${output} --format=zip ${sheets} VERBATIM)
list(APPEND staged ${output})
