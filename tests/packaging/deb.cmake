# Builds the .deb with CPack and checks its fields, its files and lintian's
# verdict (no error, no warning).  Skipped when Debian's tools are missing.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DCPACK=... -P deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/deb_checks.cmake)

skip_without(.deb dpkg-deb dpkg-shlibdeps lintian)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR}
  WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${WORK_DIR}/divudovud_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()

expect_game_fields(${deb})
deb_files(${deb} files)
expect_same_files(".deb contents" "${files}" "${game_files};${debian_files}")
expect_lintian_clean(${deb} error,warning --display-info)
