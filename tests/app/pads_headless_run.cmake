# A gamepad played headless on level 1 (tests/app/scripts/pads_rebind.txt): plugged in, its
# buttons play, Start pauses and continues, and the settings' gamepad page rebinds attack to
# LB, which is kept in the config document under the pad's name.
# Run with -DWINDFIST=<program> -DOUT=<scratch folder> -DSCRIPTS=<tests/app/scripts>.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

set(dir ${OUT}/pads)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)
play_script(pads_rebind ${dir} 1 "" ${SCRIPTS}/pads_rebind.txt)
expect_in_order(pads_rebind "${log}" "gamepad\\.added name=\"Test Pad\"" "attack step=1"
  "host\\.send method=pause" "setting name=pad\\.attack value=LB pad=\"Test Pad\""
  "host\\.send method=resume" "attack step=" "gamepad\\.removed name=\"Test Pad\"")
# A before the rebinding, LB after it; A rebound plays nothing.
expect_count(pads_rebind "${log}" "attack step=" 2)
file(READ ${dir}/data/config.xml config)
if(NOT config MATCHES "<Pad name=\"Test Pad\">"
   OR NOT config MATCHES "<Bind action=\"attack\" button=\"LB\" />")
  message(FATAL_ERROR "pads_rebind: the config keeps no such binding:\n${config}")
endif()
message(STATUS "the pad plays, pauses and keeps its rebinding by its name")
