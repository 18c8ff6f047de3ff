# The game's two fonts, for running text and for titles. What the second lacks comes from the default font.
file(MAKE_DIRECTORY ${staging}/packages/fonts)

function(stage_font name source)
  set(output ${staging}/packages/fonts/${name})
  add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMAND cp ${source} ${output} VERBATIM)
  set(staged ${staged} ${output} PARENT_SCOPE)
endfunction()

stage_font(Font_0_CHS.ttc /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
stage_font(Font_1_CHS.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf)
