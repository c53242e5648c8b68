# Plays the enemies' scripts headless from fresh data folders and reads their logs:
# - level 1 with no input (enemies_level1_idle.txt): the two Bandits of the first view appear
#   at the first check, close in and hit the idle hero until he has no health left;
# - the same in test mode with the revive taken (enemies_level1_lost.txt): the hero falls a
#   second time and, the revive spent, the level is lost and the host told of the game's end;
# - level 3 fought through (enemies_level3.txt): Iron Ox walks on and talks first, the soldiers
#   appear as the camera reaches them and take blows, and Iron Ox himself appears at the end;
# - a boss's death (boss_death.txt) on a level 1 of one weak Iron Ox: angry, anxious, a summon,
#   the death with its coins, and the level won.
# Every screenshot must be written and no fault logged.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.

include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

# A fresh data folder, holding the enemy list given after the seed if any.
function(play name level seed)
  set(dir ${OUT}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/data)
  if(ARGN)
    file(WRITE ${dir}/data/EnemyList.xml "${ARGN}")
  endif()
  play_script(${name} ${dir} ${level} ${seed} ${SCRIPTS}/${name}.txt)
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_none name log pattern)
  if(log MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: '${pattern}' in:\n${log}")
  endif()
endfunction()

# 200 health at a defence of 5 against blows of 10: the twentieth blow leaves none.
play(enemies_level1_idle 1 1)
expect_in_order(enemies_level1_idle "${log}" "level\\.start id=1 " "t=1\\.0[0-9]* f=[0-9]+ enemy\\.show id=1001"
                "enemy\\.show id=1001" "hit attacker=1001 victim=Hero value=10 big=0 landed=1")
expect_at_least(enemies_level1_idle "${log}" "victim=Hero value=10 [^\n]*landed=1" 20)
expect_none(enemies_level1_idle "${log}" "enemy\\.show id=1002")  # the far one stays hidden

# The offer waits for the player: only with the revive taken and spent does a fall end the level.
set(name enemies_level1_lost)
file(REMOVE_RECURSE ${OUT}/${name})
file(MAKE_DIRECTORY ${OUT}/${name}/data)
play_script(${name} ${OUT}/${name} 1 1 ${SCRIPTS}/${name}.txt --test-mode)
expect_in_order(${name} "${log}" "revive offer" "revive request" "revive ready" "revive watched"
                "revive used" "hit attacker=100[0-9] victim=Hero [^\n]*landed=1"
                "level\\.end id=1 result=lost" "host\\.send method=gameOver")
expect_count(${name} "${log}" "revive offer" 1)
expect_count(${name} "${log}" "level\\.end" 1)

play(enemies_level3 3 3)
expect_in_order(enemies_level3 "${log}" "level\\.start id=3 " "chat\\.show id=2001" "chat\\.complete"
                "enemy\\.show id=100" "hit attacker=Hero victim=100[0-9] [^\n]*landed=1"
                "enemy\\.show id=1003" "enemy\\.show id=2001" "hit attacker=Hero victim=2001")
expect_at_least(enemies_level3 "${log}" "hit attacker=Hero victim=100[0-9] [^\n]*landed=1" 10)

set(weak_ox "<Infos><level1><Info enemyId=\"2001\" hp=\"60\" atk=\"5\" thinkTime=\"1.2\" \
addMoney=\"12\" atkRate=\"0.6\" skillRate=\"0.3\" posX=\"0.5\" posY=\"-1.25\" /></level1></Infos>")
play(boss_death 1 11 "${weak_ox}")
expect_in_order(boss_death "${log}" "enemy\\.show id=2001" "boss\\.mood id=2001 state=Angry"
                "boss\\.mood id=2001 state=Anxious" "summon id=2001" "enemy\\.dead id=2001 coins=10"
                "level\\.end id=1 result=won")
