# Plays the hero's fight scripts headless on level 1 with every skill bought and loaded: the
# keys (hero_combo.txt), the five buttons tapped by name (hero_buttons.txt) and two fingers at
# once (hero_two_fingers.txt). Each must strike the three steps of the combo in turn; the first
# two must cast the three skills once each, paying their MP down to 0, and refuse the fourth
# cast; every screenshot must be written.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.
set(skills "<Infos>
  <skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"Gale Palm\" CMV=\"20\" CT=\"3\" BM=\"100\" atkPoint=\"2\" />
  <skill id=\"2002\" BS=\"1\" LS=\"1\" name=\"Whirlwind\" CMV=\"30\" CT=\"6\" BM=\"300\" atkPoint=\"3\" />
  <skill id=\"2003\" BS=\"1\" LS=\"1\" name=\"Thunder Fist\" CMV=\"50\" CT=\"10\" BM=\"800\" atkPoint=\"5\" />
</Infos>
")

include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

function(play name)
  set(dir ${OUT}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/data)
  file(WRITE ${dir}/data/SkillInfo.xml "${skills}")
  play_script(${name} ${dir} 1 "" ${SCRIPTS}/${name}.txt)
  set(log "${log}" PARENT_SCOPE)
endfunction()

foreach(name hero_combo hero_buttons)
  play(${name})
  expect_in_order(${name} "${log}" "attack step=1" "attack step=2" "attack step=3"
                  "skill id=2001 mp=80" "skill id=2002 mp=50" "skill id=2003 mp=0")
  expect_count(${name} "${log}" "attack step=" 3)
  expect_count(${name} "${log}" "skill id=" 3)
endforeach()

play(hero_two_fingers)
expect_in_order(hero_two_fingers "${log}" "attack step=1" "attack step=2" "attack step=3")
expect_count(hero_two_fingers "${log}" "attack step=" 3)
