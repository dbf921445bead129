# Runs TOOL --script SCRIPT --offscreen in a fresh registry the tool makes
# itself (CURAT_REGISTRY unset) and checks what it did: stdout equals the
# script's .out file (empty when there is none); the exit status is 0 unless
# a line `// expect exit N` says otherwise; stderr is empty unless a line
# `// expect stderr TEXT` gives it (FILE stands for the script path). The
# script gets WORK (a folder of its own, emptied first) as its argument.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
set(work ${WORK}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
unset(ENV{CURAT_REGISTRY})
execute_process(COMMAND ${TOOL} --script ${SCRIPT} --offscreen ${work}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)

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
# Qt's own notes about the offscreen platform are not the script's output.
string(REGEX REPLACE "(QStandardPaths|This plugin does not support)[^\n]*\n" "" err "${err}")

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
