# The program's edges as a user meets them: every bad command line, unusable folder or file
# prints one line and exits 2 before anything runs; a headless script that never quits ends a
# second after its last action; without a display and without --headless the program says so.
# Run with -DWINDFIST=<program> -DOUT=<scratch folder>.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/folder)
file(WRITE ${OUT}/plain-file "not a folder")
file(WRITE ${OUT}/nan.txt "nan key J\n1 quit\n")

function(expect_refused name pattern)
  execute_process(COMMAND ${WINDFIST} --headless ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "${name}: exited '${status}', expected 2:\n${err}")
  endif()
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends lines)
  if(NOT lines EQUAL 1 OR NOT err MATCHES "^windfist: .*${pattern}")
    message(FATAL_ERROR "${name}: expected one line about '${pattern}', got:\n${err}${out}")
  endif()
endfunction()

expect_refused("a level that does not exist" "no level 99" --level 99)
expect_refused("a negative level" "no level -1" --level -1)
expect_refused("a script that is a folder" "is a folder" --script ${OUT}/folder)
expect_refused("an endless script" "longer than 16 MB" --script /dev/zero)
expect_refused("a nan time" "nan.txt:1:" --script ${OUT}/nan.txt)
# (CMake passes an empty argument on as none at all: the program sees a missing value.)
expect_refused("an empty data folder" "needs a value" --data-dir "")
expect_refused("an empty scene" "needs a value" --scene "")
# Checked before the sound starts, whose line would come first otherwise.
expect_refused("an unknown scene" "unknown scene 'nowhere'" --scene nowhere)
expect_refused("a data folder that is a file" "is a file" --data-dir ${OUT}/plain-file)
expect_refused("a screenshot without its folder" "no folder" --screenshot /nonexistent/x.png)

# One line of script and no quit: the run ends by itself.
file(WRITE ${OUT}/one.txt "0.5 key J\n")
execute_process(COMMAND ${WINDFIST} --headless --level 1 --data-dir ${OUT}/data
                        --script ${OUT}/one.txt --log ${OUT}/one.log
                RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a script without quit: exited '${status}'")
endif()
file(READ ${OUT}/one.log log)
string(REGEX MATCH "t=[0-9.]+ f=[0-9]+ quit" quit "${log}")
if(NOT quit MATCHES "f=(8[89]|9[0-9])")
  message(FATAL_ERROR "a script without quit should end about 1.5 s in, got '${quit}'")
endif()

# No display and no --headless: one line and status 2.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_VIDEODRIVER --unset=DISPLAY
                        --unset=WAYLAND_DISPLAY ${WINDFIST} --frames 1 --data-dir ${OUT}/data
                RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 2 OR NOT err MATCHES "^windfist: no display.*--headless")
  message(FATAL_ERROR "without a display: exited '${status}' with:\n${err}")
endif()

# Host callbacks from a script: arguments are text, and a number written out converts; one that
# does not is a logged fault, and the run goes on.
file(WRITE ${OUT}/host.txt "0.5 host Hero SetMove 1.5\n0.6 host Hero SetMove fast\n1 quit\n")
execute_process(COMMAND ${WINDFIST} --headless --level 1 --data-dir ${OUT}/data
                        --script ${OUT}/host.txt --log ${OUT}/host.log
                RESULT_VARIABLE status TIMEOUT 60)
file(READ ${OUT}/host.log log)
if(NOT status EQUAL 0 OR NOT log MATCHES "method=SetMove arg=1.5 received=yes"
   OR NOT log MATCHES "fault object=Hero component=host callback=SetMove what=\"a method that takes a float was called with 'fast'\""
   OR NOT log MATCHES " quit")
  message(FATAL_ERROR "host callbacks: exited '${status}' with the log:\n${log}")
endif()
