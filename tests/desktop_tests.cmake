# Run by ctest: one entry `<NAME>.<test>` for each test of PROGRAM listed in
# LIST (its --gtest_list_tests once it was built), each run by COMMAND with
# only that test chosen, with ENVIRONMENT and TIMEOUT.
if(NOT EXISTS "${LIST}")
  add_test("${NAME}_NOT_BUILT" "${PROGRAM}")
  return()
endif()
file(STRINGS "${LIST}" lines)
set(suite "")
foreach(line IN LISTS lines)
  # "Suite." then "  Test", each perhaps followed by "  # GetParam() = ...".
  string(REGEX REPLACE " *#.*" "" line "${line}")
  if(line MATCHES "^ +([^ ]+)$")
    set(test "${suite}${CMAKE_MATCH_1}")
    add_test("${NAME}.${test}" ${COMMAND} "${PROGRAM}" "--gtest_filter=${test}")
    set_tests_properties("${NAME}.${test}" PROPERTIES ENVIRONMENT "${ENVIRONMENT}" TIMEOUT ${TIMEOUT})
  elseif(line MATCHES "^([^ ]+)$")
    set(suite "${CMAKE_MATCH_1}")
  endif()
endforeach()
