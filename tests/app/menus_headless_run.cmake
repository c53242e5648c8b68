# Plays the two tours of the screens around the fight from fresh data folders, headless, and
# checks that they pass every screen in order (tests/app/scripts/menus_tour.txt and
# revive_tour.txt say what they do). Each screen's picture is left in its folder for looking.
# Run with -DWINDFIST=<program> -DOUT=<scratch folder> -DSCRIPTS=<tests/app/scripts>
# -DHERO=<resources/xml/HeroInfo.xml>.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

function(fresh name)
  file(REMOVE_RECURSE ${OUT}/${name})
  file(MAKE_DIRECTORY ${OUT}/${name}/data)
endfunction()

function(tour name)
  set(dir ${OUT}/${name})
  execute_process(COMMAND ${WINDFIST} --headless --data-dir ${dir}/data --log ${dir}/run.log
                          --script ${SCRIPTS}/${name}.txt ${ARGN}
                  WORKING_DIRECTORY ${dir} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: windfist exited ${status}")
  endif()
  file(READ ${dir}/run.log log)
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_pictures name)
  foreach(picture ${ARGN})
    if(NOT EXISTS ${OUT}/${name}/${picture})
      message(FATAL_ERROR "${name}: no picture ${picture}")
    endif()
  endforeach()
endfunction()

fresh(menus_tour)
tour(menus_tour --test-keys)  # it wins the Training Yard with key G
if(log MATCHES "fault ")
  message(FATAL_ERROR "menus_tour: a fault in the log:\n${log}")
endif()
expect_in_order(menus_tour "${log}"
  "scene.load id=4 name=splash" "scene.load id=0 name=menu" "host.send method=start"
  "scene.load id=1 name=select" "select level=0"
  "host.send method=startbutton" "scene.load id=2 name=loading" "scene.load id=3 name=play"
  "course.start level=0" "level.start id=0" "course.end" "chat.show id=2004"
  "level.end id=0 result=won"
  "scene.load id=2 name=loading" "scene.load id=1 name=select" "select level=1"
  "scene.load id=2 name=loading" "scene.load id=3 name=play" "level.start id=1"
  "host.send method=pause" "scene.load id=0 name=menu" "quit")
expect_pictures(menus_tour tour_1_splash.png tour_2_menu.png tour_3_select.png
  tour_4_loading.png tour_5_training_yard.png tour_6_result.png tour_7_loading.png
  tour_8_select.png tour_9_level1.png tour_10_pause.png tour_11_menu.png)

# A hero of 10 HP falls to the first blows.
fresh(revive_tour)
file(READ ${HERO} hero)
string(REPLACE " hp=\"200\"" " hp=\"10\"" hero "${hero}")
file(WRITE ${OUT}/revive_tour/data/HeroInfo.xml "${hero}")
tour(revive_tour --level 2 --seed 1)
expect_in_order(revive_tour "${log}"
  "revive offer" "revive request" "host.send method=playVedio" "revive ready"
  "revive dismissed" "revive request" "revive ready" "revive watched" "revive used" "quit")
if(log MATCHES "level.end")
  message(FATAL_ERROR "revive_tour: the level ended:\n${log}")
endif()
expect_pictures(revive_tour revive_1_offer.png revive_2_countdown.png revive_3_advert.png
  revive_4_dismissed.png revive_5_watched.png revive_6_revived.png)
