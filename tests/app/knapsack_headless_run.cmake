# Plays tests/app/scripts/knapsack.txt headless on level 1 from a fresh data folder (100 coins,
# no skill bought, an empty pack, the level's one enemy far away): skill 2001 is bought with
# exactly its price, loaded, and cast from its button; a cask's potion is picked up, dragged
# onto the first quick slot and drunk there. Each page's picture and the drag's are left in the
# folder for looking.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

set(dir ${OUT}/knapsack)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)
set(levels "")
foreach(n RANGE 12)
  string(APPEND levels "<level${n}><Info enemyId=\"1001\" hp=\"60\" atk=\"8\" thinkTime=\"1.5\" "
         "addMoney=\"5\" atkRate=\"0.5\" skillRate=\"0\" posX=\"100\" posY=\"-1.25\" /></level${n}>")
endforeach()
file(WRITE ${dir}/data/EnemyList.xml "<Infos>${levels}</Infos>\n")
set(slots "")
foreach(id RANGE 10)
  string(APPEND slots "<grid id=\"${id}\" childId=\"0\" count=\"0\" />")
endforeach()
file(WRITE ${dir}/data/KnapsackInfo.xml "<Infos>${slots}</Infos>\n")

# The seed makes the first cask leave a potion (a bomb otherwise).
play_script(knapsack ${dir} 1 7 ${SCRIPTS}/knapsack.txt)
if(NOT log MATCHES "pickup kind=potion")
  message(FATAL_ERROR "knapsack: the cask left no potion with this seed (try another):\n${log}")
endif()
expect_in_order(knapsack "${log}" "knapsack open" "buy skill=2001" "skill.load id=2001 on=1"
                "knapsack close" "skill id=2001 mp=80" "pickup kind=potion"
                "knapsack open" "knapsack close" "potion.use id=300[1-6] slot=8")
expect_count(knapsack "${log}" "potion.use" 1)

file(READ ${dir}/data/HeroInfo.xml hero)
if(NOT hero MATCHES "money=\"0\"")
  message(FATAL_ERROR "knapsack: the purchase did not save the coins:\n${hero}")
endif()
file(READ ${dir}/data/SkillInfo.xml skills)
if(NOT skills MATCHES "id=\"2001\" BS=\"1\" LS=\"1\"")
  message(FATAL_ERROR "knapsack: skill 2001 is not saved bought and loaded:\n${skills}")
endif()
