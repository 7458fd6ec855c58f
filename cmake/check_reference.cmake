# Fails when docs/scene-reference.md no longer matches `doctor types`.
execute_process(COMMAND ${DOCTOR} types OUTPUT_VARIABLE generated RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "doctor types failed (${rc})")
endif()
file(READ ${DOC} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "docs/scene-reference.md is out of date: run `doctor types > docs/scene-reference.md`")
endif()
