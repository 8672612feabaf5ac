# Runs the game with --data-dir naming a file and a folder below a file: each run must stop
# at once with status 1 and say which folder cannot be used; a usable folder still runs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder")
foreach(dir IN ITEMS ${WORK}/a-file ${WORK}/a-file/data)
  execute_process(COMMAND ${GAME} --headless --data-dir ${dir} --frames 2
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "1" OR NOT err MATCHES "bowfall: the data folder [^\n]*a-file[^\n]* cannot be used")
    message(FATAL_ERROR "--data-dir ${dir}: status ${rc}, expected 1 and a message naming the folder:\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --frames 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "--data-dir ${WORK}/data: status ${rc}, expected 0:\n${err}")
endif()
