# Writes to LIST the tests of PROGRAM that FILTER chooses, as GoogleTest
# lists them.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${PROGRAM}" --gtest_list_tests
                        "--gtest_filter=${FILTER}"
                OUTPUT_FILE "${LIST}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE "${LIST}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${rc}")
endif()
