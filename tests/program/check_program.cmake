# Runs the program without arguments, with arguments (a file that exists and
# one that does not) and with text on standard input; each run must print
# nothing and exit 0.
set(input_file ${CMAKE_CURRENT_LIST_FILE})
foreach(args IN ITEMS "" "${input_file}" "/no/such/file --flag")
  separate_arguments(arg_list UNIX_COMMAND "${args}")
  execute_process(COMMAND ${PROGRAM} ${arg_list}
    INPUT_FILE ${input_file}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "program with arguments '${args}' exited with '${status}'")
  endif()
  if(NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "program with arguments '${args}' printed '${out}' '${err}'")
  endif()
endforeach()
