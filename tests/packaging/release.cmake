# The release's date, notes and Debian changelog as data/release.cmake reads
# and writes them.
#   cmake -DSOURCE_DIR=path/to/sources -DWORK_DIR=scratch -P release.cmake
include(${SOURCE_DIR}/data/release.cmake)
set(failures "")

# Days of the week, across January and February (counted with the year
# before), leap days and century years.
foreach(case 2026-12-20:Sun 2000-01-01:Sat 2024-02-29:Thu 1900-03-01:Thu 2100-02-28:Sun 2027-01-04:Mon
             1999-12-31:Fri)
  string(REPLACE ":" ";" case "${case}")
  list(GET case 0 date)
  list(GET case 1 expected)
  string(REPLACE "-" ";" ymd "${date}")
  list(GET ymd 0 y)
  list(GET ymd 1 m)
  list(GET ymd 2 d)
  weekday_name(${y} ${m} ${d} name)
  if(NOT name STREQUAL expected)
    string(APPEND failures "\n${date} is a ${expected}, not a ${name}")
  endif()
endforeach()

# Only the version's own notes, each with its continuation lines.
file(WRITE ${WORK_DIR}/CHANGELOG.md "# Changelog\n\n## [1.10] - 2027-02-03\n\n- Newer.\n\n"
  "## [1.1] - 2026-01-05\n\n- First note,\n  continued\n  twice.\n- Second `note`.\n\n## [1.0] - 2025-06-07\n\n- Older.\n")
read_release(${WORK_DIR}/CHANGELOG.md 1.1)
if(NOT "${release_year}-${release_month}-${release_day}" STREQUAL "2026-01-05")
  string(APPEND failures "\ndate of 1.1: ${release_year}-${release_month}-${release_day}")
endif()
if(NOT release_notes STREQUAL "First note, continued twice.\nSecond `note`.")
  string(APPEND failures "\nnotes of 1.1: [${release_notes}]")
endif()

# Debian's changelog: items wrapped before column 80, the trailer's date.
set(long "")
foreach(i RANGE 30)
  string(APPEND long "word${i} ")
endforeach()
debian_changelog(1.1 "${long}" "A <a@example.org>" 2026 01 05 text)
string(REPLACE "\n" ";" lines "${text}")
foreach(line IN LISTS lines)
  string(LENGTH "${line}" length)
  if(length GREATER 79)
    string(APPEND failures "\nline of ${length} columns: ${line}")
  endif()
endforeach()
if(NOT text MATCHES "^divudovud \\(1\\.1\\) unstable; urgency=medium\n\n  \\* word0 .*\n    word[0-9]+ .*\n -- A <a@example\\.org>  Mon, 5 Jan 2026 12:00:00 \\+0000\n$")
  string(APPEND failures "\nDebian changelog:\n${text}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
