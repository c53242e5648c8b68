# The player's settings, played headless on level 1 from fresh data folders:
# - with every setting at its default, four scripted fights give exactly the event logs the game
#   gave before the settings existed (golden/*.log): level1_clear.txt with seeds 5 and 7 (combos,
#   skills, casks and bombs), boss_death.txt (a boss's death flight in slow motion) and
#   enemies_level1_idle.txt (the hero beaten down); and again with a config document that holds
#   every setting at its default (the same log, less the config's seeding);
# - with --log-effects those fights show screen shakes, scenery and hero flashes, zoom punches
#   and slow motion; with every game-feel slider at 0 they show none of them, and a hit-stop of
#   3 frames holds each landed blow;
# - Easy and Hard scale the level's time, the enemies' blows and health, and the grade notes
#   the difficulty.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DGOLDEN=<tests/app/golden>
# -DOUT=<scratch folder>.
#
# When the fight changes on purpose (a new blow, another enemy list), write the golden logs
# again from the new program: add -DUPDATE_GOLDEN=1 to the command above (GOLDEN pointing at
# the source folder) and read the changes before committing them.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

set(skills "<Infos>
  <skill id=\"2001\" BS=\"1\" LS=\"1\" name=\"Gale Palm\" CMV=\"20\" CT=\"3\" BM=\"100\" atkPoint=\"2\" />
  <skill id=\"2002\" BS=\"1\" LS=\"1\" name=\"Whirlwind\" CMV=\"30\" CT=\"6\" BM=\"300\" atkPoint=\"3\" />
  <skill id=\"2003\" BS=\"1\" LS=\"1\" name=\"Thunder Fist\" CMV=\"50\" CT=\"10\" BM=\"800\" atkPoint=\"5\" />
</Infos>
")
set(weak_ox "<Infos><level1><Info enemyId=\"2001\" hp=\"60\" atk=\"5\" thinkTime=\"1.2\" \
addMoney=\"12\" atkRate=\"0.6\" skillRate=\"0.3\" posX=\"0.5\" posY=\"-1.25\" /></level1></Infos>")

# The four fights: name, script, seed, and the document the data folder starts with (its file
# and the variable holding it), or none.
set(fights level1_clear_seed5 level1_clear_seed7 boss_death_seed11 enemies_level1_idle_seed1)
set(level1_clear_seed5 level1_clear 5 SkillInfo.xml skills)
set(level1_clear_seed7 level1_clear 7 SkillInfo.xml skills)
set(boss_death_seed11 boss_death 11 EnemyList.xml weak_ox)
set(enemies_level1_idle_seed1 enemies_level1_idle 1 none none)

# Plays a fight in OUT/<variant>/<fight> with `config` (a config document, or empty) and the
# extra options after it; the log is left in `log`.
function(fight variant name config)
  list(GET ${name} 0 script)
  list(GET ${name} 1 seed)
  list(GET ${name} 2 document)
  list(GET ${name} 3 content)
  set(dir ${OUT}/${variant}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/data)
  if(NOT document STREQUAL "none")
    file(WRITE ${dir}/data/${document} "${${content}}")
  endif()
  if(config)
    file(WRITE ${dir}/data/config.xml "${config}")
  endif()
  execute_process(COMMAND ${WINDFIST} --headless --level 1 --seed ${seed} --data-dir data
                          --script ${SCRIPTS}/${script}.txt --log run.log ${ARGN}
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${variant}/${name}: windfist exited ${status}")
  endif()
  file(READ ${dir}/run.log log)
  if(log MATCHES "fault|error")
    message(FATAL_ERROR "${variant}/${name}: a fault or error in the log:\n${log}")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

# The first line where two logs part, for the failure message.
function(first_difference a b out)
  string(REPLACE "\n" ";" a_lines "${a}")
  string(REPLACE "\n" ";" b_lines "${b}")
  list(LENGTH a_lines count)
  foreach(i RANGE ${count})
    list(GET a_lines ${i} x)
    list(GET b_lines ${i} y)
    if(NOT x STREQUAL y)
      set(${out} "line ${i}:\n  expected: ${x}\n  got:      ${y}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "the lengths differ" PARENT_SCOPE)
endfunction()

function(expect_log variant name expected got)
  if(NOT got STREQUAL expected)
    first_difference("${expected}" "${got}" where)
    message(FATAL_ERROR "${variant}/${name}: the event log differs from golden/${name}.log at "
                        "${where}\n(if the fight changed on purpose, see this file's head)")
  endif()
endfunction()

# 1. Defaults: the logs of before.
foreach(name ${fights})
  fight(defaults ${name} "")
  if(UPDATE_GOLDEN)
    file(WRITE ${GOLDEN}/${name}.log "${log}")
    message(STATUS "wrote golden/${name}.log")
    continue()
  endif()
  file(READ ${GOLDEN}/${name}.log golden)
  expect_log(defaults ${name} "${golden}" "${log}")
endforeach()
if(UPDATE_GOLDEN)
  return()
endif()

# 2. Every setting written out at its default: the same fight (the config was there already).
set(spelled_out "<Infos>
  <Info Course=\"1\" JoyStick=\"1\" Shake=\"100\" Flash=\"100\" ZoomPunch=\"100\" SlowMotion=\"100\" HitStop=\"0\" TextSize=\"100\" Difficulty=\"1\" />
</Infos>
")
foreach(name ${fights})
  fight(spelled_out ${name} "${spelled_out}")
  file(READ ${GOLDEN}/${name}.log golden)
  string(REGEX REPLACE "t=[0-9.]+ f=[0-9]+ seed doc=config\n" "" golden "${golden}")
  expect_log(spelled_out ${name} "${golden}" "${log}")
endforeach()

# 3. Every effect at full strength, then every slider at 0.
set(all_effects "")
foreach(name level1_clear_seed7 boss_death_seed11 enemies_level1_idle_seed1)
  fight(effects ${name} "" --log-effects)
  string(APPEND all_effects "${log}")
endforeach()
foreach(effect "kind=shake strength=0.2" "kind=flash target=scenery color=0,0,0"
               "kind=flash target=scenery color=1,0,0" "kind=flash target=hero alpha=0.2"
               "kind=punch size=0.05" "kind=slowmo speed=0.2 seconds=0.2")
  expect_at_least(effects "${all_effects}" "effect ${effect}" 1)
endforeach()

set(no_effects "<Infos>
  <Info Course=\"1\" JoyStick=\"1\" Shake=\"0\" Flash=\"0\" ZoomPunch=\"0\" SlowMotion=\"0\" />
</Infos>
")
foreach(name level1_clear_seed7 boss_death_seed11 enemies_level1_idle_seed1)
  fight(no_effects ${name} "${no_effects}" --log-effects)
  expect_count(no_effects/${name} "${log}" "effect " 0)
  expect_at_least(no_effects/${name} "${log}" "hit [^\n]*landed=1" 1)
endforeach()

# 4. A hit-stop of 3 frames: each landed blow holds the fight.
set(hit_stop "<Infos><Info Course=\"1\" JoyStick=\"1\" HitStop=\"3\" /></Infos>\n")
fight(hit_stop level1_clear_seed5 "${hit_stop}" --log-effects)
count_matches("${log}" "hit [^\n]*landed=1" landed)
expect_at_least(hit_stop "${log}" "effect kind=hitstop frames=3" ${landed})

# 5. Difficulty: Hard gives 72 of level 1's 90 seconds and blows of 15 for 10; Easy 135 seconds
# and blows of 6, and its won grade is stored with its name.
fight(hard enemies_level1_idle_seed1 "<Infos><Info Course=\"1\" JoyStick=\"1\" Difficulty=\"2\" /></Infos>")
expect_in_order(hard "${log}" "level\\.start id=1 time=72 " "hit attacker=1001 victim=Hero value=15 ")
fight(easy enemies_level1_idle_seed1 "<Infos><Info Course=\"1\" JoyStick=\"1\" Difficulty=\"0\" /></Infos>")
expect_in_order(easy "${log}" "level\\.start id=1 time=135 " "hit attacker=1001 victim=Hero value=6 ")
fight(easy_win boss_death_seed11 "<Infos><Info Course=\"1\" JoyStick=\"1\" Difficulty=\"0\" /></Infos>")
expect_in_order(easy_win "${log}" "level\\.end id=1 result=won grade=[SABC] [^\n]* difficulty=Easy")
file(READ ${OUT}/easy_win/boss_death_seed11/data/MapInfo.xml map)
string(REGEX MATCH "<Info levelId=\"1\"[^>]*>" row "${map}")
if(NOT row MATCHES "scoreDifficulty=\"Easy\"")
  message(FATAL_ERROR "easy_win: the stored grade does not note Easy:\n${row}")
endif()
message(STATUS "defaults play as before; the sliders, the hit-stop and the difficulty act")
