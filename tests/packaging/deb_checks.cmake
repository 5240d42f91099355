# What both .debs are held to, the one CPack makes and the one
# dpkg-buildpackage makes: their fields, their files and lintian's verdict.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

# Ends the calling test script, saying "the WHAT test is skipped", unless
# every one of the tools named after WHAT is installed.
macro(skip_without what)
  foreach(tool ${ARGN})
    find_program(found_${tool} ${tool} NO_CACHE)
    if(NOT found_${tool})
      message("${tool} is not installed: the ${what} test is skipped")
      return()
    endif()
  endforeach()
endmacro()

# Fails unless the control field `name` of `deb` matches `expected`.
function(expect_field deb name expected)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${expected}")
    message(FATAL_ERROR "${deb}: ${name}: [${value}] does not match [${expected}]")
  endif()
endfunction()

# The fields every build of the game's package has: its name, its section,
# and what it needs, from the libraries the binary links and the font and
# Qt plugins the window needs.
function(expect_game_fields deb)
  expect_field(${deb} Package "^divudovud$")
  expect_field(${deb} Section "^games$")
  expect_field(${deb} Depends "libqt6widgets6 \\(>= [^)]+\\)")
  expect_field(${deb} Depends "libc6 \\(>= [^)]+\\)")
  expect_field(${deb} Depends "qt6-qpa-plugins")
  expect_field(${deb} Depends "fonts-ipafont-gothic")
endfunction()

# The files (not the folders) of `deb`, without the leading "./".
function(deb_files deb out)
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" entries "${listing}")
  set(files "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^\\./(.*)\n$" "\\1" entry "${entry}")
    string(REGEX REPLACE " -> .*$" "" entry "${entry}")
    list(APPEND files "${entry}")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Lintian on `file` (a .deb or a .changes), its whole report printed;
# fails on any tag of the kinds in `fail_on` (lintian's --fail-on).
function(expect_lintian_clean file fail_on)
  execute_process(COMMAND lintian --fail-on ${fail_on} --tag-display-limit 0 ${ARGN} ${file}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REPLACE ";" " " options "${ARGN}")
  message("lintian ${options} ${file}:\n${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found tags of the kinds ${fail_on} in ${file}")
  endif()
endfunction()
