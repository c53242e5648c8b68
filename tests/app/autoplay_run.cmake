# The autoplay bot, headless with seed 1:
#   - level 1 from a fresh data folder, recorded (--record): won, its decisions logged, nothing
#     faults; the recording played back (--script) into a fresh folder of its own gives the same
#     event log line for line (less the bot's own autoplay lines) and the same saved documents;
#   - level 3 (Iron Ox) and level 12 (Lotus Queen), the first and the last boss, from the
#     veteran's data folder (tests/app/veteran): both won.
# Run with -DWINDFIST=<program> -DVETERAN=<tests/app/veteran> -DOUT=<scratch folder>.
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

# Level 1, recorded, and played back.
file(MAKE_DIRECTORY ${OUT}/played ${OUT}/replayed)
run(played --autoplay --level 1 --data-dir played --record played.txt)
expect_won(played 1)
foreach(decision target level)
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

# The first and the last boss, from the veteran's folder.
file(GLOB veteran ${VETERAN}/*.xml)
foreach(level 3 12)
  file(MAKE_DIRECTORY ${OUT}/boss${level})
  file(COPY ${veteran} DESTINATION ${OUT}/boss${level})
  run(boss${level} --autoplay --level ${level} --data-dir boss${level})
  expect_won(boss${level} ${level})
endforeach()
message(STATUS "autoplay: levels 1, 3 and 12 won; the recording replays to the same log")
