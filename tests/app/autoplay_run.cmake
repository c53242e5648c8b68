# The autoplay bot, headless with seed 1:
#   - the Training Yard from an empty data folder: the bot follows every lesson of the course
#     and wins the level;
#   - level 1 from the folder that left, recorded (--record): the knapsack visited as the level
#     starts (the coins on points) and in the fight (potions picked up onto the quick slots),
#     won, its decisions logged, nothing faults; the recording played back (--script) from a
#     copy of the same folder gives the same event log line for line (less the bot's own
#     autoplay lines) and the same saved documents;
#   - level 3 (Iron Ox) and level 12 (Lotus Queen), the first and the last boss, from the folder
#     the bot's own thirteen-level run left (tests/app/progressed): both won, a spirit potion
#     drunk from a quick slot for the skills;
#   - level 12 from an empty data folder, a hero of 100 coins and attack 10: won, its coins
#     put on points as the level starts and again in the fight as it picks more up.
# Run with -DWINDFIST=<program> -DPROGRESSED=<tests/app/progressed> -DOUT=<scratch folder>.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run name)  # further arguments go to windfist
  execute_process(COMMAND ${WINDFIST} --headless --seed 1 --log ${OUT}/${name}.log ${ARGN}
                  WORKING_DIRECTORY ${OUT} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: windfist exited ${status}")
  endif()
  file(READ ${OUT}/${name}.log log)
  if(log MATCHES "(^|\n)t=[^\n]* (fault|error) ")
    message(FATAL_ERROR "${name}: a fault or error in the log:\n${log}")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_won name level)
  if(NOT log MATCHES "level\\.end id=${level} result=won grade=[SABC]")
    message(FATAL_ERROR "${name}: level ${level} was not won:\n${log}")
  endif()
  if(NOT log MATCHES "autoplay\\.summary levels=1 won=1 lost=0")
    message(FATAL_ERROR "${name}: no summary of one level won:\n${log}")
  endif()
endfunction()

# The course, from nothing.
file(MAKE_DIRECTORY ${OUT}/course)
run(course --autoplay --level 0 --data-dir course)
expect_won(course 0)
foreach(event "course.step n=14" "course.end" "buy skill=2001")
  if(NOT log MATCHES "${event}")
    message(FATAL_ERROR "course: no '${event}' line: the bot did not follow the lessons:\n${log}")
  endif()
endforeach()

# Level 1 after it, recorded, and played back.
file(GLOB afterCourse ${OUT}/course/*.xml)
file(MAKE_DIRECTORY ${OUT}/played ${OUT}/replayed)
file(COPY ${afterCourse} DESTINATION ${OUT}/played)
file(COPY ${afterCourse} DESTINATION ${OUT}/replayed)
run(played --autoplay --level 1 --data-dir played --record played.txt)
expect_won(played 1)
if(NOT log MATCHES "attr\\.ok ")
  message(FATAL_ERROR "played: the bot's knapsack visit bought no points:\n${log}")
endif()
if(NOT log MATCHES "autoplay do=knapsack what=\"potion [0-9]+ x[0-9]+ to slot ")
  message(FATAL_ERROR "played: the bot's knapsack visit dragged no potion onto a quick slot:\n${log}")
endif()
foreach(decision target level knapsack)
  if(NOT log MATCHES "autoplay do=${decision} ")
    message(FATAL_ERROR "played: the bot logged no '${decision}' decision:\n${log}")
  endif()
endforeach()
string(REGEX REPLACE "[^\n]* autoplay[^\n]*\n" "" played "${log}")
run(replayed --level 1 --data-dir replayed --script played.txt)
if(NOT played STREQUAL log)
  file(WRITE ${OUT}/played-less-bot.log "${played}")
  message(FATAL_ERROR "the replay's log differs from the recorded run's (less its autoplay "
                      "lines): compare ${OUT}/played-less-bot.log with ${OUT}/replayed.log")
endif()
file(GLOB saved RELATIVE ${OUT}/played ${OUT}/played/*.xml)
if(NOT saved)
  message(FATAL_ERROR "the recorded run saved no document")
endif()
foreach(doc ${saved})
  file(READ ${OUT}/played/${doc} a)
  file(READ ${OUT}/replayed/${doc} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the replay saved another ${doc}:\n${a}\n---\n${b}")
  endif()
endforeach()

# The first and the last boss, from the progressed folder.
file(GLOB progressed ${PROGRESSED}/*.xml)
foreach(level 3 12)
  file(MAKE_DIRECTORY ${OUT}/boss${level})
  file(COPY ${progressed} DESTINATION ${OUT}/boss${level})
  run(boss${level} --autoplay --level ${level} --data-dir boss${level})
  expect_won(boss${level} ${level})
  string(APPEND bossLogs "${log}")
endforeach()
# A hero with skills spends its MP on the boss and drinks for more from a quick slot.
if(NOT bossLogs MATCHES "autoplay do=drink what=\"mp potion="
   OR NOT bossLogs MATCHES "potion\\.use id=300[346] slot=(8|9|10)")
  message(FATAL_ERROR "boss3, boss12: the bot drank no spirit potion from a quick slot:\n${bossLogs}")
endif()

# The last boss from nothing: the coins of the level's own enemies make the hero strong enough.
file(MAKE_DIRECTORY ${OUT}/fresh12)
run(fresh12 --autoplay --level 12 --data-dir fresh12)
expect_won(fresh12 12)
string(REGEX MATCHALL "autoplay do=knapsack what=\"visit coins=" visits "${log}")
list(LENGTH visits visitCount)
if(visitCount LESS 2)
  message(FATAL_ERROR "fresh12: the bot did not visit the knapsack again in the fight:\n${log}")
endif()
message(STATUS "autoplay: the course, levels 1, 3 and 12 won (12 also from nothing); the recording "
               "replays to the same log")
