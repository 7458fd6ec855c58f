# Runs `doctor check FILE` and fails unless the exit status is RC and every
# text in EXPECT (separated by |) appears in the output.
execute_process(COMMAND ${DOCTOR} check --assets ${ASSETS} ${FILE} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc)
if(NOT rc EQUAL ${RC})
  message(FATAL_ERROR "doctor check exited ${rc}, expected ${RC}:\n${out}${err}")
endif()
string(REPLACE "|" ";" texts "${EXPECT}")
foreach(text IN LISTS texts)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "doctor check did not say \"${text}\":\n${out}${err}")
  endif()
endforeach()
