# What a tool's run of a test script must have done, for the tools' script
# runners (tools/*/tests/RunScript.cmake, in -P mode): stdout equals the
# script's .out file beside it (empty when there is none); the exit status is
# 0 unless a line `// expect exit N` says otherwise; stderr is empty unless a
# line `// expect stderr TEXT` gives it (FILE stands for the script path).
# Stops the run with every difference found.
function(check_script_run script out err status)
  get_filename_component(dir ${script} DIRECTORY)
  get_filename_component(name ${script} NAME_WE)
  set(expected_out "")
  if(EXISTS ${dir}/${name}.out)
    file(READ ${dir}/${name}.out expected_out)
  endif()
  file(STRINGS ${script} directives REGEX "^// expect ")
  set(expected_status 0)
  set(expected_err "")
  foreach(line IN LISTS directives)
    if(line MATCHES "^// expect exit ([0-9]+)$")
      set(expected_status ${CMAKE_MATCH_1})
    elseif(line MATCHES "^// expect stderr (.*)$")
      string(REPLACE "FILE" "${script}" expected_err "${CMAKE_MATCH_1}\n")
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
    message(FATAL_ERROR "${script}:\n${failed}")
  endif()
endfunction()
