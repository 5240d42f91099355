# The game's command line, run without any display, or with one that is
# not there.
#   cmake -DGAME=path/to/divudovud -DVERSION=x.y -P command_line.cmake
string(REPLACE "." "\\." version "${VERSION}")
# env(1) runs the game in its own place, so that a signal that ends it is
# told as a signal, not as an exit status.
find_program(env env REQUIRED)
set(failures "")

# check(NAME RC code OUT regex ERR regex [ENV var=value...] ARGS args...):
# exit status (a signal is never a number) and the whole of stdout and stderr.
function(check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RC;OUT;ERR" "ENV;ARGS")
  execute_process(
    COMMAND ${env} -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ${arg_ENV}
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

# A display that is not there, or a platform that does not exist, is told
# in the game's words, with the platforms there are; nothing aborts.
set(platforms "\ndivudovud: the display platforms here are: [^\n]*offscreen[^\n]*xcb")
set(dead_x "^divudovud: the X display ':987' could not be opened\\.")
check(dead_x_display RC 1 OUT "^$" ERR "${dead_x}${platforms}" ENV DISPLAY=:987)
check(dead_x_display_named RC 1 OUT "^$" ERR "${dead_x}${platforms}" ARGS -display :987)
check(dead_x_display_named_with_two_dashes RC 1 OUT "^$" ERR "${dead_x}${platforms}" ARGS --display :987)
check(dead_x_display_named_over_a_live_one RC 1 OUT "^$" ERR "${dead_x}" ENV DISPLAY=:0 ARGS -display :987)
check(dead_x_display_by_platform RC 1 OUT "^$" ERR "${dead_x}${platforms}" ENV DISPLAY=:987 ARGS -platform xcb)
check(unknown_platform RC 1 OUT "^$"
  ERR "^divudovud: there is no display platform 'bogus'\\.${platforms}" ARGS -platform bogus)
check(unknown_platform_from_the_environment RC 1 OUT "^$"
  ERR "^divudovud: there is no display platform 'bogus'\\.${platforms}" ENV QT_QPA_PLATFORM=bogus)
# A Wayland display first, then the X one, as Qt tries them.
check(dead_wayland_display RC 1 OUT "^$"
  ERR "divudovud: the Wayland display 'nowhere' could not be opened[^\n]*\ndivudovud: no X display is named \\(DISPLAY is not set\\)\\.${platforms}"
  ENV WAYLAND_DISPLAY=nowhere)

if(failures)
  message(FATAL_ERROR "command line:${failures}")
endif()
