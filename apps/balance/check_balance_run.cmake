# Runs the balance tool on the real game, two seeds of level 1: it must end with status 0, print
# the level's row and write the CSV with its header and that row; a bad argument and a game that
# is not there are refused with status 2 and the reason.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} --seeds 2 --levels 1 --jobs 2 --csv ${WORK}/balance.csv
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "balance run: status ${rc}, expected 0:\n${out}\n${err}")
endif()
if(NOT out MATCHES "\n +1 +[0-2] / 2 ")
  message(FATAL_ERROR "balance run: no row for level 1:\n${out}")
endif()
file(READ ${WORK}/balance.csv csv)
if(NOT csv MATCHES "^level,wins,seeds,health_left_mean,time_mean_s,arrows_mean,headshots_mean\n1,[0-2],2,[0-9.]+,[0-9.]+,[0-9.]+,[0-9.]+\n$")
  message(FATAL_ERROR "balance run: the CSV is not one header and one row for level 1:\n${csv}")
endif()
foreach(bad IN ITEMS "--seeds;0" "--game;${WORK}/no-game" "--levels;99")
  execute_process(COMMAND ${TOOL} ${bad} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "2" OR NOT err MATCHES "bowfall-balance: ")
    message(FATAL_ERROR "${bad}: status ${rc}, expected 2 and the reason:\n${err}")
  endif()
endforeach()
