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

# The date (year, month, day) and the notes of `version` in `changelog`;
# a note's continuation lines are joined to it with a blank.
function(read_release changelog version)
  file(STRINGS ${changelog} lines ENCODING UTF-8)
  string(REPLACE "." "\\." version_pattern "${version}")
  set(in_release FALSE)
  set(notes "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ")
      set(in_release FALSE)
      if(line MATCHES "^## \\[${version_pattern}\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        set(in_release TRUE)
        set(year ${CMAKE_MATCH_1})
        set(month ${CMAKE_MATCH_2})
        set(day ${CMAKE_MATCH_3})
      endif()
    elseif(in_release AND line MATCHES "^- (.*)")
      list(APPEND notes "${CMAKE_MATCH_1}")
    elseif(in_release AND line MATCHES "^  +(.*)" AND notes)
      list(POP_BACK notes last)
      list(APPEND notes "${last} ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT year OR NOT notes)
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

# The notes as the Debian changelog writes them: "  * " items wrapped
# below 80 columns, continuation lines under the text.
function(debian_changelog version notes contact year month day out)
  weekday_name(${year} ${month} ${day} weekday)
  string(REGEX REPLACE "^0" "" d "${day}")
  string(REGEX REPLACE "^0" "" month_index "${month}")
  math(EXPR month_index "${month_index} - 1")
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET month_names ${month_index} month_name)
  set(changelog "divudovud (${version}) unstable; urgency=medium\n\n")
  foreach(note IN LISTS notes)
    string(REPLACE "`" "" note "${note}")
    string(REGEX MATCHALL "[^ ]+" words "${note}")
    set(text "  *")
    set(width 3)
    foreach(word IN LISTS words)
      string(LENGTH "${word}" length)
      math(EXPR next "${width} + 1 + ${length}")
      if(next GREATER 78)
        string(APPEND text "\n   ")
        set(width 3)
        math(EXPR next "${width} + 1 + ${length}")
      endif()
      string(APPEND text " ${word}")
      set(width ${next})
    endforeach()
    string(APPEND changelog "${text}\n")
  endforeach()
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
foreach(note IN LISTS release_notes)
  string(REPLACE "&" "&amp;" note "${note}")
  string(REPLACE "<" "&lt;" note "${note}")
  string(REPLACE "`" "" note "${note}")
  string(APPEND DIVUDOVUD_RELEASE_NOTES "          <li>${note}</li>\n")
endforeach()
string(APPEND DIVUDOVUD_RELEASE_NOTES "        </ul>")
configure_file(${SOURCE_DIR}/${APP_ID}.metainfo.xml.in ${OUT_DIR}/${APP_ID}.metainfo.xml @ONLY)
configure_file(${SOURCE_DIR}/divudovud.6.in ${OUT_DIR}/divudovud.6 @ONLY)

debian_changelog(${VERSION} "${release_notes}" "${CONTACT}" ${release_year} ${release_month} ${release_day} text)
file(WRITE ${OUT_DIR}/debian/changelog "${text}")
# Newer than what they are made from, changed or not.
file(TOUCH ${OUT_DIR}/${APP_ID}.metainfo.xml ${OUT_DIR}/divudovud.6 ${OUT_DIR}/debian/changelog)
