# The release as the desktop and Debian describe it, from the version's
# entry in CHANGELOG.md: the metainfo's date and notes, the manual page's
# date and the Debian package's own changelog.
#
#   cmake -DCHANGELOG=CHANGELOG.md -DVERSION=2.1 -DAPP_ID=org.example.divudovud
#         -DCONTACT="Name <mail>" -DSOURCE_DIR=data -DOUT_DIR=build/data -P data/release.cmake
#
# writes OUT_DIR/APP_ID.metainfo.xml, OUT_DIR/divudovud.6 and
# OUT_DIR/debian/changelog.  Included without OUT_DIR it only defines the
# functions (the packaging tests use them).

# The notes are kept one a line in a plain string and walked a line at a
# time, never as a CMake list, which would cut a note at a semicolon and
# join two at a bracket.
cmake_policy(VERSION 3.25)

# The text of `rest_var` up to the first `separator` into `head_var`, what
# follows it back into `rest_var`; a text without one is its own last piece.
function(take_until rest_var separator head_var)
  string(FIND "${${rest_var}}" "${separator}" end)
  if(end EQUAL -1)
    set(${head_var} "${${rest_var}}" PARENT_SCOPE)
    set(${rest_var} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${${rest_var}}" 0 ${end} head)
  string(LENGTH "${separator}" length)
  math(EXPR end "${end} + ${length}")
  string(SUBSTRING "${${rest_var}}" ${end} -1 rest)
  set(${head_var} "${head}" PARENT_SCOPE)
  set(${rest_var} "${rest}" PARENT_SCOPE)
endfunction()

# The date (year, month, day) and the notes of `version` in `changelog`,
# the notes one a line in `release_notes`; a note's continuation lines are
# joined to it with a blank.
function(read_release changelog version)
  file(READ ${changelog} rest)
  string(REPLACE "\r" "" rest "${rest}")
  string(REPLACE "." "\\." version_pattern "${version}")
  set(in_release FALSE)
  set(notes "")
  while(NOT rest STREQUAL "")
    take_until(rest "\n" line)
    if(line MATCHES "^## ")
      set(in_release FALSE)
      if(line MATCHES "^## \\[${version_pattern}\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        set(in_release TRUE)
        set(year ${CMAKE_MATCH_1})
        set(month ${CMAKE_MATCH_2})
        set(day ${CMAKE_MATCH_3})
      endif()
    elseif(in_release AND line MATCHES "^- (.*)")
      string(APPEND notes "\n${CMAKE_MATCH_1}")
    elseif(in_release AND line MATCHES "^  +(.*)" AND NOT notes STREQUAL "")
      string(APPEND notes " ${CMAKE_MATCH_1}")
    endif()
  endwhile()
  string(REGEX REPLACE "^\n" "" notes "${notes}")
  if(NOT year OR notes STREQUAL "")
    message(FATAL_ERROR "${changelog} has no dated notes for version ${version} "
      "(a heading like \"## [${version}] - YYYY-MM-DD\" and \"- \" items)")
  endif()
  set(release_year ${year} PARENT_SCOPE)
  set(release_month ${month} PARENT_SCOPE)
  set(release_day ${day} PARENT_SCOPE)
  set(release_notes "${notes}" PARENT_SCOPE)
endfunction()

# The English name of the day of the week of a date (Zeller's congruence),
# in `out`.
function(weekday_name year month day out)
  string(REGEX REPLACE "^0" "" d "${day}")
  string(REGEX REPLACE "^0" "" m "${month}")
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} % 100 + (${y} % 100) / 4 + (${y} / 100) / 4 + 5 * (${y} / 100)) % 7")
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${weekday} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# The notes (one a line) as the Debian changelog writes them: "  * " items
# wrapped below 80 columns, continuation lines under the text.
function(debian_changelog version notes contact year month day out)
  weekday_name(${year} ${month} ${day} weekday)
  string(REGEX REPLACE "^0" "" d "${day}")
  string(REGEX REPLACE "^0" "" month_index "${month}")
  math(EXPR month_index "${month_index} - 1")
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET month_names ${month_index} month_name)
  set(changelog "divudovud (${version}) unstable; urgency=medium\n\n")
  set(rest "${notes}")
  while(NOT rest STREQUAL "")
    take_until(rest "\n" note)
    string(REPLACE "`" "" words "${note}")
    set(text "  *")
    set(width 3)
    while(NOT words STREQUAL "")
      take_until(words " " word)
      if(word STREQUAL "")
        continue()
      endif()
      string(LENGTH "${word}" length)
      math(EXPR next "${width} + 1 + ${length}")
      if(next GREATER 78)
        string(APPEND text "\n   ")
        set(width 3)
        math(EXPR next "${width} + 1 + ${length}")
      endif()
      string(APPEND text " ${word}")
      set(width ${next})
    endwhile()
    string(APPEND changelog "${text}\n")
  endwhile()
  string(APPEND changelog "\n -- ${contact}  ${weekday}, ${d} ${month_name} ${year} 12:00:00 +0000\n")
  set(${out} "${changelog}" PARENT_SCOPE)
endfunction()

if(NOT DEFINED OUT_DIR)
  return()
endif()

read_release(${CHANGELOG} ${VERSION})
# The names the .in files use.
set(PROJECT_VERSION ${VERSION})
set(DIVUDOVUD_APP_ID ${APP_ID})
set(DIVUDOVUD_RELEASE_DATE "${release_year}-${release_month}-${release_day}")

# Metainfo: the notes as a list; backticks mark commands in Markdown only.
set(DIVUDOVUD_RELEASE_NOTES "        <ul>\n")
set(rest "${release_notes}")
while(NOT rest STREQUAL "")
  take_until(rest "\n" note)
  string(REPLACE "&" "&amp;" note "${note}")
  string(REPLACE "<" "&lt;" note "${note}")
  string(REPLACE ">" "&gt;" note "${note}")
  string(REPLACE "`" "" note "${note}")
  string(APPEND DIVUDOVUD_RELEASE_NOTES "          <li>${note}</li>\n")
endwhile()
string(APPEND DIVUDOVUD_RELEASE_NOTES "        </ul>")
configure_file(${SOURCE_DIR}/${APP_ID}.metainfo.xml.in ${OUT_DIR}/${APP_ID}.metainfo.xml @ONLY)
configure_file(${SOURCE_DIR}/divudovud.6.in ${OUT_DIR}/divudovud.6 @ONLY)

debian_changelog(${VERSION} "${release_notes}" "${CONTACT}" ${release_year} ${release_month} ${release_day} text)
file(WRITE ${OUT_DIR}/debian/changelog "${text}")
# Newer than what they are made from, changed or not.
file(TOUCH ${OUT_DIR}/${APP_ID}.metainfo.xml ${OUT_DIR}/divudovud.6 ${OUT_DIR}/debian/changelog)
