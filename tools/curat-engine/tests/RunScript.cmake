# Runs TOOL --script SCRIPT from the script's folder, so a script reaches its
# fixtures by relative paths, and checks what it did (ScriptExpectations.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/ScriptExpectations.cmake)
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
execute_process(COMMAND ${TOOL} --script ${SCRIPT} WORKING_DIRECTORY ${script_dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
check_script_run(${SCRIPT} "${out}" "${err}" "${status}")
