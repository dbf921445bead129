# Runs TOOL --script SCRIPT and checks what it did against the expectations:
# stdout equals SCRIPT's .out file (empty when there is none); the exit status
# is 0 unless a line `// expect exit N` says otherwise; stderr is empty unless
# a line `// expect stderr TEXT` gives it (FILE stands for the script path).
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
# From the script's folder, so a script reaches its fixtures by relative paths.
execute_process(COMMAND ${TOOL} --script ${SCRIPT} WORKING_DIRECTORY ${script_dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(expected_out "")
if(EXISTS ${dir}/${name}.out)
  file(READ ${dir}/${name}.out expected_out)
endif()
file(STRINGS ${SCRIPT} directives REGEX "^// expect ")
set(expected_status 0)
set(expected_err "")
foreach(line IN LISTS directives)
  if(line MATCHES "^// expect exit ([0-9]+)$")
    set(expected_status ${CMAKE_MATCH_1})
  elseif(line MATCHES "^// expect stderr (.*)$")
    string(REPLACE "FILE" "${SCRIPT}" expected_err "${CMAKE_MATCH_1}\n")
  endif()
endforeach()

set(failed "")
if(NOT "${status}" STREQUAL "${expected_status}")
  string(APPEND failed "exit status ${status}, expected ${expected_status}\n")
endif()
if(NOT "${out}" STREQUAL "${expected_out}")
  string(APPEND failed "stdout:\n${out}\nexpected:\n${expected_out}\n")
endif()
if(NOT "${err}" STREQUAL "${expected_err}")
  string(APPEND failed "stderr:\n${err}\nexpected:\n${expected_err}\n")
endif()
if(failed)
  message(FATAL_ERROR "${SCRIPT}:\n${failed}")
endif()
