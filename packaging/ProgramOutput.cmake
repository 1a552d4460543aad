# Runs PROGRAM with ARGS (words separated by spaces) and writes what it prints to OUT, and a
# gzip copy to OUT.gz when GZIP is set. Fails when the program fails.
#   cmake -DPROGRAM=... -DARGS=... -DOUT=... [-DGZIP=1] -P ProgramOutput.cmake
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} OUTPUT_FILE ${OUT}.tmp RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUT}.tmp)
  message(FATAL_ERROR "${PROGRAM} ${ARGS} failed: ${result}")
endif()
file(RENAME ${OUT}.tmp ${OUT})
if(GZIP)
  execute_process(COMMAND gzip -9 -n -c ${OUT} OUTPUT_FILE ${OUT}.gz RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${OUT} failed: ${result}")
  endif()
endif()
