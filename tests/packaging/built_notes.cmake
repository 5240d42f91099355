# The release notes as they are built, read back from the metainfo and the
# Debian changelog and held against the bullets of CHANGELOG.md, one by one:
# the built files of the build tree, and data/release.cmake run on a
# changelog whose notes hold every character that could cut or join them.
#   cmake -DSOURCE_DIR=... -DBUILD_DATA=build/data -DVERSION=2.1 -DAPP_ID=...
#         -DWORK_DIR=scratch -P built_notes.cmake
cmake_policy(VERSION 3.25)
set(failures "")

# Every text here is walked a line at a time, never
# as a CMake list: a list would cut a note at a semicolon and join two at a
# bracket, the very faults looked for.
# The first line of the text in `rest_var` (which ends in a line feed) into
# `line_var`, the lines after it back into `rest_var`.
function(take_line rest_var line_var)
  string(FIND "${${rest_var}}" "\n" end)
  string(SUBSTRING "${${rest_var}}" 0 ${end} line)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${${rest_var}}" ${end} -1 rest)
  set(${line_var} "${line}" PARENT_SCOPE)
  set(${rest_var} "${rest}" PARENT_SCOPE)
endfunction()

# The bullets of `version` in a CHANGELOG.md, one a line, without the
# backticks that mark commands in Markdown: "- " opens a bullet, an indented
# line goes on with it after a blank.
function(changelog_bullets file version out)
  file(READ ${file} rest)
  string(REPLACE "\r" "" rest "${rest}\n")
  string(REPLACE "." "\\." version_pattern "${version}")
  set(bullets "")
  set(inside FALSE)
  while(NOT rest STREQUAL "")
    take_line(rest line)
    if(line MATCHES "^## ")
      set(inside FALSE)
      if(line MATCHES "^## \\[${version_pattern}\\] ")
        set(inside TRUE)
      endif()
    elseif(inside AND line MATCHES "^- (.*)$")
      string(APPEND bullets "\n${CMAKE_MATCH_1}")
    elseif(inside AND NOT bullets STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND bullets " ${CMAKE_MATCH_1}")
    endif()
  endwhile()
  string(REPLACE "`" "" bullets "${bullets}")
  string(REGEX REPLACE "^\n" "" bullets "${bullets}")
  set(${out} "${bullets}" PARENT_SCOPE)
endfunction()

# The metainfo's list items, one a line, with XML's entities read back.
function(metainfo_notes file out)
  file(READ ${file} rest)
  string(APPEND rest "\n")
  set(notes "")
  while(NOT rest STREQUAL "")
    take_line(rest line)
    if(line MATCHES "<li>(.*)</li>")
      set(note "${CMAKE_MATCH_1}")
      string(REPLACE "&lt;" "<" note "${note}")
      string(REPLACE "&gt;" ">" note "${note}")
      string(REPLACE "&quot;" "\"" note "${note}")
      string(REPLACE "&apos;" "'" note "${note}")
      string(REPLACE "&amp;" "&" note "${note}")
      string(APPEND notes "\n${note}")
    elseif(line MATCHES "<li")
      string(APPEND notes "\n(a list item over more than one line: ${line})")
    endif()
  endwhile()
  string(REGEX REPLACE "^\n" "" notes "${notes}")
  set(${out} "${notes}" PARENT_SCOPE)
endfunction()

# The items of a Debian changelog's newest entry, one a line: "  * " opens
# one, a line indented by four goes on with it; also its version.
function(debian_notes text out version_out)
  set(rest "${text}\n")
  take_line(rest line)
  set(version "")
  if(line MATCHES "^divudovud \\(([^)]*)\\) ")
    set(version "${CMAKE_MATCH_1}")
  endif()
  set(notes "")
  while(NOT rest STREQUAL "")
    take_line(rest line)
    if(line MATCHES "^ -- ")
      break()
    elseif(line MATCHES "^  \\* (.*)$")
      string(APPEND notes "\n${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.*)$")
      string(APPEND notes " ${CMAKE_MATCH_1}")
    endif()
  endwhile()
  string(REGEX REPLACE "^\n" "" notes "${notes}")
  set(${out} "${notes}" PARENT_SCOPE)
  set(${version_out} "${version}" PARENT_SCOPE)
endfunction()

# Bullet by bullet: the first that differs, or is missing, or is left over.
function(expect_notes what expected got)
  if(expected STREQUAL got)
    return()
  endif()
  set(wanted_rest "${expected}\n")
  set(got_rest "${got}\n")
  set(index 0)
  while(NOT wanted_rest STREQUAL "" OR NOT got_rest STREQUAL "")
    math(EXPR index "${index} + 1")
    set(wanted "(none)")
    set(built "(none)")
    if(NOT wanted_rest STREQUAL "")
      take_line(wanted_rest wanted)
    endif()
    if(NOT got_rest STREQUAL "")
      take_line(got_rest built)
    endif()
    if(NOT wanted STREQUAL built)
      string(APPEND failures "\n${what}, note ${index}:\n  CHANGELOG.md: [${wanted}]\n  built:        [${built}]")
      break()
    endif()
  endwhile()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# One built metainfo and Debian changelog against a CHANGELOG.md.
function(expect_built what changelog version metainfo debian_text)
  changelog_bullets(${changelog} ${version} bullets)
  if(bullets STREQUAL "")
    string(APPEND failures "\n${changelog} has no bullets for ${version}")
  endif()
  metainfo_notes(${metainfo} notes)
  expect_notes("${what} metainfo" "${bullets}" "${notes}")
  debian_notes("${debian_text}" notes debian_version)
  expect_notes("${what} Debian changelog" "${bullets}" "${notes}")
  if(NOT debian_version STREQUAL version)
    string(APPEND failures "\n${what} Debian changelog: version [${debian_version}], not ${version}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# The build tree's own, from the game's CHANGELOG.md.
execute_process(COMMAND gzip -dc ${BUILD_DATA}/debian/changelog.gz
  OUTPUT_VARIABLE debian_text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  string(APPEND failures "\n${BUILD_DATA}/debian/changelog.gz does not unpack")
endif()
expect_built("built" ${SOURCE_DIR}/CHANGELOG.md ${VERSION} ${BUILD_DATA}/${APP_ID}.metainfo.xml "${debian_text}")

# Notes made of what splits a list, joins one, or means something to XML,
# to CMake's configure_file or to a shell, and a note long enough to wrap
# with a semicolon on either side of the fold.
set(fixture ${WORK_DIR}/built_notes)
file(REMOVE_RECURSE ${fixture})
file(MAKE_DIRECTORY ${fixture})
file(WRITE ${fixture}/CHANGELOG.md [=[
# Changelog

## [3.0] - 2027-03-04

- Semicolons; split; nothing;
- ;A note that starts with one.
- A bracket [opened on one line
  and closed] on the next, then [another one that stays open.
- One that closes ] alone, and one that ends a CDATA section: ]]>.
- Backslashes \ and \; and \\, ${HOME}, $ENV{HOME} and @PROJECT_VERSION@ as typed.
- Ampersands &amp; & and <angle> brackets, "double" and 'single' quotes.
- A `command` keeps its words; this note runs long enough; wrapped past the
  eightieth column of the Debian changelog; it keeps; every; semicolon.

## [2.9] - 2027-01-01

- Older; not in this release.
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${fixture}/CHANGELOG.md -DVERSION=3.0 -DAPP_ID=${APP_ID}
    "-DCONTACT=A <a@example.org>" -DSOURCE_DIR=${SOURCE_DIR}/data -DOUT_DIR=${fixture}
    -P ${SOURCE_DIR}/data/release.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  string(APPEND failures "\nrelease.cmake failed on the fixture:\n${out}")
else()
  file(READ ${fixture}/debian/changelog debian_text)
  expect_built("fixture" ${fixture}/CHANGELOG.md 3.0 ${fixture}/${APP_ID}.metainfo.xml "${debian_text}")
  set(rest "${debian_text}\n")
  while(NOT rest STREQUAL "")
    take_line(rest line)
    string(LENGTH "${line}" length)
    if(length GREATER 79)
      string(APPEND failures "\nfixture Debian changelog: a line of ${length} columns: ${line}")
    endif()
  endwhile()
  # Escaped as XML wants it: the metainfo still reads as one.
  find_program(appstreamcli appstreamcli NO_CACHE)
  if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net ${fixture}/${APP_ID}.metainfo.xml
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      string(APPEND failures "\nfixture metainfo does not validate:\n${out}")
    endif()
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
