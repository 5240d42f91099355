# The game's command line, run without any display.
#   cmake -DGAME=path/to/divudovud -DVERSION=x.y -P command_line.cmake
string(REPLACE "." "\\." version "${VERSION}")
set(failures "")

# check(NAME RC code OUT regex ERR regex ARGS args...): exit status and the
# whole of stdout and stderr.
function(check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RC;OUT;ERR" "ARGS")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${GAME} ${arg_ARGS}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc STREQUAL arg_RC OR NOT out MATCHES "${arg_OUT}" OR NOT err MATCHES "${arg_ERR}")
    set(failures "${failures}\n${name}: status ${rc}, stdout [${out}], stderr [${err}]" PARENT_SCOPE)
  endif()
endfunction()

check(help RC 0 OUT "^Usage: divudovud .*--version" ERR "^$" ARGS --help)
check(short_help RC 0 OUT "^Usage: divudovud " ERR "^$" ARGS -h)
check(version RC 0 OUT "^divudovud ${version}\n$" ERR "^$" ARGS --version)
check(version_after_qt_option RC 0 OUT "^divudovud ${version}\n$" ERR "^$" ARGS -style fusion -v)
check(unknown_option RC 2 OUT "^$"
  ERR "^divudovud: unknown option '--fullscreen' \\(try 'divudovud --help'\\)\n$" ARGS --fullscreen)
check(argument RC 2 OUT "^$" ERR "^divudovud: unexpected argument 'save\\.dat' [^\n]*\n$" ARGS save.dat)
check(missing_value RC 2 OUT "^$" ERR "^divudovud: option '-style' needs a value [^\n]*\n$" ARGS -style)
check(plain_start_without_display RC 1 OUT "^$" ERR "^divudovud: no display found\\.")

if(failures)
  message(FATAL_ERROR "command line:${failures}")
endif()
