# Plays level 1 headless from a fresh data folder, with the three skills bought and loaded, by
# the script level1_clear.txt: the hero walks, fights with combos and skills, breaks casks and
# clears the level. The log must end the level as won with its grade and measured values, the
# saved map document must hold that grade and that combo for level 1, nothing may fault, and
# every screenshot must be written.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.
set(skills "<Infos>
  <skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"Gale Palm\" CMV=\"20\" CT=\"3\" BM=\"100\" atkPoint=\"2\" />
  <skill id=\"2002\" BS=\"1\" LS=\"1\" name=\"Whirlwind\" CMV=\"30\" CT=\"6\" BM=\"300\" atkPoint=\"3\" />
  <skill id=\"2003\" BS=\"1\" LS=\"1\" name=\"Thunder Fist\" CMV=\"50\" CT=\"10\" BM=\"800\" atkPoint=\"5\" />
</Infos>
")
set(script ${SCRIPTS}/level1_clear.txt)
set(dir ${OUT}/level1_clear)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)
file(WRITE ${dir}/data/SkillInfo.xml "${skills}")
execute_process(COMMAND ${WINDFIST} --headless --level 1 --seed 5 --data-dir data
                        --script ${script} --log run.log
                WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windfist exited ${status}")
endif()
file(READ ${dir}/run.log log)
if(log MATCHES "fault|error")
  message(FATAL_ERROR "a fault or error in the log:\n${log}")
endif()

string(REGEX MATCH "level\\.end id=1 result=won grade=([SABC]) combo=([0-9]+) time=([0-9]+) hp=([0-9]+)"
       won "${log}")
if(NOT won)
  message(FATAL_ERROR "level 1 was not won with a grade:\n${log}")
endif()
set(grade ${CMAKE_MATCH_1})
set(combo ${CMAKE_MATCH_2})
if(combo EQUAL 0)
  message(FATAL_ERROR "a won level without a single combo hit:\n${won}")
endif()
if(NOT log MATCHES "cask\\.break")
  message(FATAL_ERROR "no cask was broken on the way:\n${log}")
endif()

# The grade as the map document stores it (S 0, A 1, B 2, C 3) and the run's best combo.
set(grades S A B C)
list(FIND grades ${grade} score)
file(READ ${dir}/data/MapInfo.xml map)
string(REGEX MATCH "<Info levelId=\"1\"[^>]*>" row "${map}")
if(NOT row MATCHES "combo=\"${combo}\"" OR NOT row MATCHES "score=\"${score}\"")
  message(FATAL_ERROR "the saved level 1 row does not hold grade ${grade} (score ${score}) and "
                      "combo ${combo}:\n${row}")
endif()

file(STRINGS ${script} shots REGEX "screenshot ")
foreach(line ${shots})
  string(REGEX REPLACE ".*screenshot " "" shot "${line}")
  if(NOT EXISTS ${dir}/${shot})
    message(FATAL_ERROR "no screenshot ${shot}")
  endif()
endforeach()
message(STATUS "level 1 cleared: ${won}")
