# Plays tests/app/scripts/knapsack.txt headless on level 1 from a fresh data folder (100 coins,
# no skill bought, an empty pack, the level's one enemy far away): skill 2001 is bought with
# exactly its price, loaded, and cast from its button; a cask's potion is picked up, dragged
# onto the first quick slot and drunk there. Every screenshot must be written.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.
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
execute_process(COMMAND ${WINDFIST} --headless --level 1 --seed 6 --data-dir data
                        --script ${SCRIPTS}/knapsack.txt --log run.log
                WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "knapsack: windfist exited ${status}")
endif()
file(READ ${dir}/run.log log)
if(log MATCHES "fault|error")
  message(FATAL_ERROR "knapsack: a fault or error in the log:\n${log}")
endif()
if(NOT log MATCHES "pickup kind=potion")
  message(FATAL_ERROR "knapsack: the cask left no potion with this seed:\n${log}")
endif()

set(rest "${log}")
foreach(pattern "knapsack open" "buy skill=2001" "skill.load id=2001 on=1" "knapsack close"
                "skill id=2001 mp=80" "pickup kind=potion value=3003" "knapsack open"
                "knapsack close" "potion.use id=3003 slot=8")
  string(FIND "${rest}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "knapsack: no '${pattern}' (in order) in:\n${log}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(LENGTH "${pattern}" length)
  string(SUBSTRING "${rest}" ${length} -1 rest)
endforeach()

file(READ ${dir}/data/HeroInfo.xml hero)
if(NOT hero MATCHES "money=\"0\"")
  message(FATAL_ERROR "knapsack: the purchase did not save the coins:\n${hero}")
endif()
file(READ ${dir}/data/SkillInfo.xml skills)
if(NOT skills MATCHES "id=\"2001\" BS=\"1\" LS=\"1\"")
  message(FATAL_ERROR "knapsack: skill 2001 is not saved bought and loaded:\n${skills}")
endif()

file(STRINGS ${SCRIPTS}/knapsack.txt shots REGEX "screenshot ")
foreach(line ${shots})
  string(REGEX REPLACE ".*screenshot " "" shot "${line}")
  if(NOT EXISTS ${dir}/${shot})
    message(FATAL_ERROR "knapsack: no screenshot ${shot}")
  endif()
endforeach()
