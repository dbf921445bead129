# Registers the speller module into a fresh registry with curat-regsvr, runs
# SCRIPT under curat-engine and compares its output with EXPECTED.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{CURAT_REGISTRY} ${WORK}/registry.db)
execute_process(COMMAND ${REGSVR} ${MODULE} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "curat-regsvr ${MODULE} failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${ENGINE} --script ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(REMOVE_RECURSE ${WORK})
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
  message(FATAL_ERROR "${SCRIPT}: status ${status}\nstderr:\n${err}\nstdout:\n${out}\nexpected:\n${expected}")
endif()
