# Registers the editor's module and the speller module (the word processor
# the spelling commands start) into a fresh registry with curat-regsvr, as
# the main job does, then runs TOOL --script SCRIPT --offscreen WORK in it
# and checks what it did (ScriptExpectations.cmake). WORK is emptied first
# and keeps the script's screenshots afterwards.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ScriptExpectations.cmake)
get_filename_component(name ${SCRIPT} NAME_WE)
set(work ${WORK}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
set(ENV{CURAT_REGISTRY} ${work}/registry.db)
foreach(module IN ITEMS ${EDITOR_MODULE} ${SPELLER_MODULE})
  execute_process(COMMAND ${REGSVR} ${module} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "curat-regsvr ${module} failed (${rc}): ${err}")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} --script ${SCRIPT} --offscreen ${work}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# Qt's own notes about the offscreen platform are not the script's output.
string(REGEX REPLACE "(QStandardPaths|This plugin does not support)[^\n]*\n" "" err "${err}")
check_script_run(${SCRIPT} "${out}" "${err}" "${status}")
