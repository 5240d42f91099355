# Installs the build into an empty DESTDIR with the prefix /usr and checks
# that exactly the expected files arrive, each icon at its directory's size.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -P install_tree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
expect_same_files("install tree" "${installed}" "${game_files};${plain_doc_files}")

foreach(file IN LISTS installed)
  if(file MATCHES "/([0-9]+)x([0-9]+)/apps/[^/]+\\.png$")
    set(size "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
    # The PNG's header: signature, IHDR length and type, width, height.
    file(READ ${WORK_DIR}/${file} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT "${width}x${height}" STREQUAL size)
      message(FATAL_ERROR "${file} is ${width}x${height}")
    endif()
  endif()
endforeach()
message(STATUS "install tree as expected: ${WORK_DIR}")
