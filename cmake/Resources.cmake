# The shipped resources folder of a build: the documents and data under resources/, the fonts
# copied from the system, and (from tools/) the generated art and sound.
set(WF_FONT_CANDIDATES
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(WF_CJK_FONT_CANDIDATES
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
  /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf)

function(wf_first_existing out)
  foreach(candidate ${ARGN})
    if(EXISTS ${candidate})
      set(${out} ${candidate} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

wf_first_existing(WF_FONT ${WF_FONT_CANDIDATES})
wf_first_existing(WF_CJK_FONT ${WF_CJK_FONT_CANDIDATES})
if(NOT WF_FONT)
  message(WARNING "No DejaVu font found (Debian package fonts-dejavu-core): texts will not render")
endif()

set(WF_FONT_COMMANDS "")
if(WF_FONT)
  list(APPEND WF_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WF_FONT}
       ${WF_RESOURCES_OUT}/Fonts/main.ttf)
endif()
if(WF_CJK_FONT)
  get_filename_component(cjk_ext ${WF_CJK_FONT} EXT)
  list(APPEND WF_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WF_CJK_FONT}
       ${WF_RESOURCES_OUT}/Fonts/fallback${cjk_ext})
endif()

# Copying on every build is cheap (copy_directory only rewrites what changed) and keeps the
# build folder in step with edits to documents and animator files.
add_custom_target(wf_resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WF_RESOURCES_OUT}/Fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/resources ${WF_RESOURCES_OUT}
  ${WF_FONT_COMMANDS}
  COMMENT "Updating the shipped resources folder"
  VERBATIM)

# wf_uses_resources(TARGET): TARGET runs with the shipped resources folder, generated art and
# sound included, so they are brought up to date before it.
function(wf_uses_resources target)
  add_dependencies(${target} wf_resources)
  foreach(generated wf_art wf_sound wf_bundles)
    if(TARGET ${generated})
      add_dependencies(${target} ${generated})
    endif()
  endforeach()
endfunction()
