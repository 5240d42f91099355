# What tools/fuzz_finds.sh says of the found/ folders a fuzzing run leaves:
# every breaking input named with its target, exit 1 when there is one and
# 0 when there is none, on folders laid out here as libFuzzer leaves them.
#   cmake -DSCRIPT=tools/fuzz_finds.sh -DWORK_DIR=scratch -P finds_test.cmake
cmake_policy(VERSION 3.25)
set(failures "")
set(found ${WORK_DIR}/fuzz_finds)

# Each case: the files laid out (TARGET/NAME, comma-separated, "-" for
# none), the exit status, then the finds that must be named, and last the
# files that must not be.
set(cases
  "-|0||"
  "picture/crash-5d41402abc4b2a76b9719d911017c592ae|1|picture: crash-5d41402abc4b2a76b9719d911017c592ae|"
  "play/leak-7a1b,picture_area/timeout-99ff|1|play: leak-7a1b,picture_area: timeout-99ff|picture:"
  "picture_area/oom-0c0c,picture/crash-11,picture/crash-22|1|picture_area: oom-0c0c,picture: crash-11,picture: crash-22|"
  "play/slow-unit-3e3e,play/fuzz-0.log,picture/README|0||slow-unit-3e3e,fuzz-0.log,README")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 files)
  list(GET case 1 expected_status)
  list(GET case 2 named)
  list(GET case 3 unnamed)
  file(REMOVE_RECURSE ${found})
  foreach(target picture play picture_area)
    file(MAKE_DIRECTORY ${found}/${target})
  endforeach()
  if(NOT files STREQUAL "-")
    string(REPLACE "," ";" files "${files}")
    foreach(file IN LISTS files)
      file(WRITE ${found}/${file} "input")
    endforeach()
  endif()
  execute_process(COMMAND bash ${SCRIPT} ${found}/picture ${found}/play ${found}/picture_area ${found}/absent
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status STREQUAL expected_status)
    string(APPEND failures "\n[${files}]: exit status ${status}, not ${expected_status}:\n${out}")
  endif()
  string(REPLACE "," ";" named "${named}")
  foreach(name IN LISTS named)
    string(FIND "${out}" "${name}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n[${files}]: \"${name}\" is not named:\n${out}")
    endif()
  endforeach()
  string(REPLACE "," ";" unnamed "${unnamed}")
  foreach(name IN LISTS unnamed)
    string(FIND "${out}" "${name}" at)
    if(NOT at EQUAL -1)
      string(APPEND failures "\n[${files}]: \"${name}\" is named, though it broke nothing:\n${out}")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
