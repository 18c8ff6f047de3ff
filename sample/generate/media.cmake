# The sample's sounds and its logo video, each rendered by FFmpeg from a filter graph in this folder.
# "bitexact" keeps the bytes the same from build to build, so that clients do not fetch them again.
set(ffmpeg ffmpeg -nostdin -loglevel error -y)
set(bitexact -fflags +bitexact -flags +bitexact)

function(stage_sound name folder)
  set(graph ${CMAKE_CURRENT_LIST_DIR}/sounds/${name}.graph)
  set(output ${staging}/${folder}/${name}.ogg)
  file(MAKE_DIRECTORY ${staging}/${folder})
  add_custom_command(OUTPUT ${output} DEPENDS ${graph} VERBATIM
    COMMAND ${ffmpeg} -filter_complex_script ${graph} -c:a libvorbis ${bitexact} ${output})
  set(staged ${staged} ${output} PARENT_SCOPE)
endfunction()

stage_sound(yisell app/Resources/A/Sound)
stage_sound(bgm_harbour app/Resources/A/Sound)
stage_sound(bgm_voyage packages/sounds/Sound)

# The graph numbers its inputs in this order.
set(logo_layers)
set(logo_inputs)
foreach(layer sky compass name waves)
  set(source ${CMAKE_CURRENT_LIST_DIR}/logo/${layer}.svg)
  set(picture ${CMAKE_CURRENT_BINARY_DIR}/logo_${layer}.png)
  add_custom_command(OUTPUT ${picture} DEPENDS ${source} COMMAND rsvg-convert -o ${picture} ${source} VERBATIM)
  list(APPEND logo_layers ${picture})
  list(APPEND logo_inputs -framerate 30 -i ${picture})
endforeach()

set(logo_graph ${CMAKE_CURRENT_LIST_DIR}/logo/logo.graph)
set(logo_video ${staging}/app/StreamingAssets/Video/video_logo.mp4)
file(MAKE_DIRECTORY ${staging}/app/StreamingAssets/Video)
add_custom_command(OUTPUT ${logo_video} DEPENDS ${logo_layers} ${logo_graph} VERBATIM
  COMMAND ${ffmpeg} ${logo_inputs} -filter_complex_script ${logo_graph} -t 2.2
          -c:v libx264 -preset veryfast -crf 16 -threads 2 -colorspace bt709 -c:a aac -movflags +faststart
          ${bitexact} ${logo_video})
list(APPEND staged ${logo_video})
