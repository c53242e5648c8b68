# Plays level 1 headless with the test keys from a fresh data folder: a script that presses G
# at 2 s (win) and one that presses L (loss), quitting at 5 s. The win must unlock level 2 in
# the saved level list, the loss must not; both must save the documents without a declaration
# line. Without --test-keys, a player's run, G changes nothing.
# Run with -DWINDFIST=<program> -DOUT=<scratch folder>.
function(play_level name key)  # further arguments go to windfist
  set(data ${OUT}/${name}/data)
  file(REMOVE_RECURSE ${OUT}/${name})
  file(MAKE_DIRECTORY ${OUT}/${name})
  file(WRITE ${OUT}/${name}/script.txt "2 key ${key}\n5 quit\n")
  execute_process(COMMAND ${WINDFIST} --headless --level 1 --data-dir ${data}
                          --script ${OUT}/${name}/script.txt --log ${OUT}/${name}/run.log
                          ${ARGN}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: windfist exited ${status}")
  endif()
  file(READ ${OUT}/${name}/run.log log)
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_in text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
  endif()
endfunction()

# The lock of level 2 in the saved level list.
function(level_two_lock name out)
  file(READ ${OUT}/${name}/data/levelLock.xml lock)
  string(REGEX MATCH "<Info id=\"2\"[^>]*lock=\"([^\"]*)\"" row "${lock}")
  if(NOT row)
    message(FATAL_ERROR "${name}: no row for level 2 in the saved levelLock:\n${lock}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(expect_saved_documents name)
  file(GLOB saved ${OUT}/${name}/data/*.xml)
  foreach(doc HeroInfo MapInfo config ${ARGN})
    if(NOT EXISTS ${OUT}/${name}/data/${doc}.xml)
      message(FATAL_ERROR "${name}: ${doc}.xml was not saved in the data folder")
    endif()
  endforeach()
  foreach(file ${saved})
    file(READ ${file} content)
    string(FIND "${content}" "<Infos" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "${name}: ${file} does not begin with <Infos:\n${content}")
    endif()
  endforeach()
endfunction()

play_level(win G --test-keys)
expect_in("${log}" "level\\.start id=1 " "win")
expect_in("${log}" "level\\.end id=1 result=won" "win")
expect_in("${log}" "host\\.send method=pass" "win")
expect_saved_documents(win levelLock)
level_two_lock(win lock)
if(lock STREQUAL "0")
  message(FATAL_ERROR "win: level 2 is still locked after winning level 1")
endif()

play_level(loss L --test-keys)
expect_in("${log}" "level\\.start id=1 " "loss")
expect_in("${log}" "level\\.end id=1 result=lost" "loss")
expect_in("${log}" "host\\.send method=gameOver" "loss")
if(log MATCHES "result=won")
  message(FATAL_ERROR "loss: the level was also won:\n${log}")
endif()
expect_saved_documents(loss)
# Without a level select in the run the level list may not have been copied yet: then the
# built-in list, with level 2 locked, still holds.
if(EXISTS ${OUT}/loss/data/levelLock.xml)
  level_two_lock(loss lock)
  if(NOT lock STREQUAL "0")
    message(FATAL_ERROR "loss: level 2 became playable (lock '${lock}') though level 1 was lost")
  endif()
endif()

play_level(player G)
expect_in("${log}" "level\\.start id=1 " "player")
if(log MATCHES "level\\.end")
  message(FATAL_ERROR "player: key G ended the level without --test-keys:\n${log}")
endif()
