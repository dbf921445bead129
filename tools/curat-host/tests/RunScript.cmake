# Runs TOOL --script SCRIPT --offscreen in a fresh registry the tool makes
# itself (CURAT_REGISTRY unset) and checks what it did
# (ScriptExpectations.cmake). The script gets WORK (a folder of its own,
# emptied first) as its argument.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/ScriptExpectations.cmake)
get_filename_component(name ${SCRIPT} NAME_WE)
set(work ${WORK}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
unset(ENV{CURAT_REGISTRY})
execute_process(COMMAND ${TOOL} --script ${SCRIPT} --offscreen ${work}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# Qt's own notes about the offscreen platform are not the script's output.
string(REGEX REPLACE "(QStandardPaths|This plugin does not support)[^\n]*\n" "" err "${err}")
check_script_run(${SCRIPT} "${out}" "${err}" "${status}")
