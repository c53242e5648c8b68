# Runs the program headless for 600 frames with an event log, then a script with a malformed
# line: the first must exit 0 and log a scene load, the second exit 2 naming the line.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${WINDFIST} --headless --frames 600 --log ${OUT}/run.log
                        --data-dir ${OUT}/data
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "headless run exited ${status}")
endif()
file(READ ${OUT}/run.log log)
if(NOT log MATCHES "scene.load id=")
  message(FATAL_ERROR "no scene.load line in the log:\n${log}")
endif()

file(WRITE ${OUT}/bad.txt "# a script\n0.5 key G\n1.0 jump high\n")
execute_process(COMMAND ${WINDFIST} --headless --script ${OUT}/bad.txt
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "malformed script exited ${status}, expected 2")
endif()
if(NOT err MATCHES "bad.txt:3:")
  message(FATAL_ERROR "the error does not name line 3: ${err}")
endif()

execute_process(COMMAND ${WINDFIST} --headless --resources ${OUT}/no-such-folder
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "a missing resources folder exited ${status}, expected 2")
endif()

# A tap on a path that names nothing is a logged fault of the script, not a crash.
file(WRITE ${OUT}/taps.txt "0.2 tap Canvas/UI/no_such_button\n0.3 release Canvas/nowhere\n0.5 quit\n")
execute_process(COMMAND ${WINDFIST} --headless --level 1 --data-dir ${OUT}/data
                        --script ${OUT}/taps.txt --log ${OUT}/taps.log
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a script tapping nothing exited ${status}")
endif()
file(READ ${OUT}/taps.log log)
foreach(expected "fault object=Canvas/UI/no_such_button component=script callback=tap"
                 "fault object=Canvas/nowhere component=script callback=release")
  string(FIND "${log}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no '${expected}' in the log:\n${log}")
  endif()
endforeach()

# --stats logs the frame's cost once a second of the loop: two lines for two seconds, with
# the level's sprites drawn and the process's resident size (0 on the web, which has none to
# read).
execute_process(COMMAND ${WINDFIST} --headless --level 1 --seconds 2 --stats
                        --data-dir ${OUT}/data --log ${OUT}/stats.log
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a run with --stats exited ${status}")
endif()
if(WEB)
  set(resident "0")
else()
  set(resident "[1-9][0-9]*")
endif()
file(STRINGS ${OUT}/stats.log lines
     REGEX " frame ms=[0-9.]+ max_ms=[0-9.]+ draw_ms=[0-9.]+ sprites=[1-9][0-9]* rss_kb=${resident}$")
list(LENGTH lines count)
if(NOT count EQUAL 2)
  file(READ ${OUT}/stats.log log)
  message(FATAL_ERROR "expected 2 frame lines with sprites and a resident size, got ${count}:\n${log}")
endif()
