# Plays tests/app/scripts/course_walk.txt headless in the Training Yard from a fresh data folder:
# the whole course, lesson by lesson, each done once by its control, then the knapsack's close
# ends it, the level starts and the Lotus Queen comes on. The config then says the course is
# done, and a new start of the Training Yard runs no course. Each lesson's picture is left in the
# folder for looking.
# Run with -DWINDFIST=<program> -DSCRIPTS=<tests/app/scripts> -DOUT=<scratch folder>.
include(${CMAKE_CURRENT_LIST_DIR}/script_runs.cmake)

set(dir ${OUT}/course)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/data)

play_script(course ${dir} 0 "" ${SCRIPTS}/course_walk.txt)
set(steps "")
foreach(n RANGE 14)
  list(APPEND steps "course.step n=${n}")
endforeach()
expect_in_order(course "${log}" "course.start level=0" "level.start id=0" ${steps} "course.end"
                "chat.show id=2004")
expect_count(course "${log}" "course.step" 15)
expect_count(course "${log}" "course.end" 1)
expect_in_order(course "${log}" "buy skill=2001" "skill.load id=2001 on=1" "potion.use id=3001 slot=8"
                "skill id=2001")

file(READ ${dir}/data/config.xml config)
if(NOT config MATCHES "Course=\"0\"")
  message(FATAL_ERROR "course: the config does not say the course is done:\n${config}")
endif()

file(WRITE ${dir}/again.txt "1.0 quit\n")
play_script(course_again ${dir} 0 "" ${dir}/again.txt)
expect_in_order(course_again "${log}" "level.start id=0")
expect_count(course_again "${log}" "course.start" 0)
