# The touch-layout editor played headless from a fresh data folder, with `tap` and `touch-*`
# scripts: layout_edit.txt opens it from the title screen's gear, drags the attack button to
# the middle of the screen, makes it bigger and saves the layout; layout_play.txt then plays
# level 1 from the same folder and attacks with a finger at the button's new place (and at the
# edge of its new size), none at its old place; layout_play_4x3.txt plays it on a 4:3 screen,
# which keeps the game's own layout. The pictures (layout_*.png) are left in OUT/layout.
# Run with -DWINDFIST=<program> -DOUT=<scratch folder> -DSCRIPTS=<tests/app/scripts>.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

set(dir ${OUT}/layout)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)

execute_process(COMMAND ${WINDFIST} --headless --data-dir data --log edit.log
                        --script ${SCRIPTS}/layout_edit.txt
                WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "layout_edit: windfist exited ${status}")
endif()
file(READ ${dir}/edit.log log)
if(log MATCHES "fault|error")
  message(FATAL_ERROR "layout_edit: a fault or error in the log:\n${log}")
endif()
expect_in_order(layout_edit "${log}" "scene.load id=0 name=menu" "save doc=config"
  "layout.save aspect=16:9" "quit")
file(READ ${dir}/data/config.xml config)
if(NOT config MATCHES "<Layout aspect=\"16:9\"[^>]*>"
   OR NOT config MATCHES "<Control id=\"attack\" x=\"0.55035\" y=\"0.41667\" size=\"120\" />")
  message(FATAL_ERROR "layout_edit: the config holds no such layout:\n${config}")
endif()
foreach(picture layout_1_settings layout_2_editor layout_3_moved layout_4_saved layout_5_menu)
  if(NOT EXISTS ${dir}/${picture}.png)
    message(FATAL_ERROR "layout_edit: no picture ${picture}.png")
  endif()
endforeach()

# Two fingers on the moved button attack; the old place is empty.
play_script(layout_play ${dir} 1 "" ${SCRIPTS}/layout_play.txt)
expect_count(layout_play "${log}" "attack step=" 2)
expect_in_order(layout_play "${log}" "t=1\\.[0-9]+ f=[0-9]+ attack step=1"
  "t=2\\.[0-9]+ f=[0-9]+ attack step=")

play_script(layout_play_4x3 ${dir} 1 "" ${SCRIPTS}/layout_play_4x3.txt --size 1024x768)
expect_count(layout_play_4x3 "${log}" "attack step=" 1)
expect_in_order(layout_play_4x3 "${log}" "t=1\\.[0-9]+ f=[0-9]+ attack step=1")
message(STATUS "the edited layout is saved for 16:9 and played there; 4:3 keeps the game's own")
