# Builds the .deb with CPack and checks its fields, its files and lintian's
# verdict (no error, no warning).  Skipped when Debian's tools are missing.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DCPACK=... -P deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

foreach(tool dpkg-deb dpkg-shlibdeps lintian)
  find_program(found ${tool} NO_CACHE)
  if(NOT found)
    message("${tool} is not installed: the .deb test is skipped")
    return()
  endif()
  unset(found)
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK_DIR}
  WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${WORK_DIR}/divudovud_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()

function(field name expected)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${expected}")
    message(FATAL_ERROR "${name}: [${value}] does not match [${expected}]")
  endif()
endfunction()
field(Package "^divudovud$")
field(Section "^games$")
# From the libraries the binary links, and the font and Qt plugins it needs.
field(Depends "libqt6widgets6 \\(>= [^)]+\\)")
field(Depends "libc6 \\(>= [^)]+\\)")
field(Depends "fonts-ipafont-gothic")

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" entries "${listing}")
set(files "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\./(.*)\n$" "\\1" entry "${entry}")
  list(APPEND files "${entry}")
endforeach()
expect_same_files(".deb contents" "${files}" "${game_files};${debian_doc_files}")

execute_process(COMMAND lintian --fail-on error,warning --tag-display-limit 0 --display-info ${deb}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("lintian ${deb}:\n${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings")
endif()
