# Builds the package the distribution's way, dpkg-buildpackage -us -uc -b on
# a copy of the sources, and checks what comes out: the version the project
# has, the files CPack's package has, a binary built with every hardening
# option and stripped, its symbols in a -dbgsym package, no test built, and
# lintian's verdict on the whole upload (pedantic and informational tags
# included).  Skipped when Debian's packaging tools are missing.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DAPP_ID=... -DVERSION=... -P debian_build.cmake
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/deb_checks.cmake)

skip_without(dpkg-buildpackage dpkg-buildpackage dh dpkg-deb readelf lintian)

# The sources as a fresh checkout has them: no build folders, no git.
file(REMOVE_RECURSE ${WORK_DIR})
set(tree ${WORK_DIR}/divudovud-${VERSION})
file(MAKE_DIRECTORY ${tree})
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(\\.git|build.*|gallery)$")
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${tree})
  endif()
endforeach()

# Four jobs, and none of a caller's options (nostrip, nocheck, ...).
execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_OPTIONS=parallel=4 --unset=MAKEFLAGS
    dpkg-buildpackage -us -uc -b
  WORKING_DIRECTORY ${tree} RESULT_VARIABLE rc OUTPUT_FILE ${WORK_DIR}/build.log ERROR_FILE ${WORK_DIR}/build.log)
if(NOT rc EQUAL 0)
  file(READ ${WORK_DIR}/build.log log)
  string(LENGTH "${log}" length)
  if(length GREATER 6000)
    math(EXPR from "${length} - 6000")
    string(SUBSTRING "${log}" ${from} -1 log)
  endif()
  message(FATAL_ERROR "dpkg-buildpackage failed (${rc}); the end of ${WORK_DIR}/build.log:\n${log}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK_DIR}/divudovud_${VERSION}_${arch}.deb)
set(dbgsym ${WORK_DIR}/divudovud-dbgsym_${VERSION}_${arch}.deb)
set(changes ${WORK_DIR}/divudovud_${VERSION}_${arch}.changes)
foreach(file ${deb} ${dbgsym} ${changes})
  if(NOT EXISTS ${file})
    file(GLOB made ${WORK_DIR}/*.*)
    message(FATAL_ERROR "dpkg-buildpackage made no ${file} (the project's version is ${VERSION}); it made:\n${made}")
  endif()
endforeach()
expect_field(${deb} Version "^${VERSION}$")
expect_game_fields(${deb})
deb_files(${deb} files)
expect_same_files("dpkg-buildpackage's .deb contents" "${files}" "${game_files};${debian_files}")

# Neither the tests nor the fuzz targets' replays were built.
foreach(folder tests fuzz)
  if(EXISTS ${tree}/debian/build/${folder})
    message(FATAL_ERROR "the package build built ${folder}/ (debian/build/${folder})")
  endif()
endforeach()

# The binary as readelf shows it: position-independent, its relocations
# read-only and bound at start, the stack protector and fortified libc
# calls linked in, no debugging sections left.
file(REMOVE_RECURSE ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${deb} ${WORK_DIR}/unpacked)
set(game ${WORK_DIR}/unpacked/usr/games/divudovud)
set(checks
  "--file-header|Type: +DYN |position-independent (PIE)"
  "--dynamic|FLAGS_1\\)[^\n]* PIE|marked PIE"
  "--dynamic|\\(FLAGS\\)[^\n]*BIND_NOW|bound at start (BIND_NOW)"
  "--program-headers|GNU_RELRO|read-only relocations (RELRO)"
  "--dyn-syms|UND __stack_chk_fail@|stack protector (__stack_chk_fail)"
  "--dyn-syms|UND __[a-z0-9_]+_chk@|fortified libc calls (__*_chk)")
foreach(check IN LISTS checks)
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 option)
  list(GET check 1 pattern)
  list(GET check 2 what)
  execute_process(COMMAND readelf -W ${option} ${game} OUTPUT_VARIABLE elf)
  if(NOT elf MATCHES "${pattern}")
    message(FATAL_ERROR "usr/games/divudovud is not ${what}: readelf ${option} has no [${pattern}]")
  endif()
endforeach()
execute_process(COMMAND readelf -W --section-headers ${game} OUTPUT_VARIABLE elf)
if(elf MATCHES "\\.debug_info")
  message(FATAL_ERROR "usr/games/divudovud is not stripped")
endif()
execute_process(COMMAND readelf -W --notes ${game} OUTPUT_VARIABLE elf)
if(NOT elf MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "usr/games/divudovud has no build ID")
endif()
deb_files(${dbgsym} files)
set(symbols usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
if(NOT symbols IN_LIST files)
  message(FATAL_ERROR "${dbgsym} has no ${symbols}: [${files}]")
endif()

# The binary package, its symbols and the .buildinfo, every tag shown.
expect_lintian_clean(${changes} error,warning,info,pedantic -i -I --pedantic)
