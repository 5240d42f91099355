# The English catalogue is whole: every text marked in the source is in it
# (lupdate finds nothing new), and lrelease finds each one translated.
# -DLUPDATE= -DLRELEASE= -DTS= -DSOURCE_DIR= -DWORK_DIR=
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS} NAME)
file(COPY ${TS} DESTINATION ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/src/engine/*.cpp ${SOURCE_DIR}/src/script/*.cpp ${SOURCE_DIR}/src/ui/*.cpp)
execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none ${sources} -ts ${WORK_DIR}/${name}
  OUTPUT_VARIABLE updated ERROR_VARIABLE updated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${updated}")
endif()
if(NOT updated MATCHES "\\(0 new and [0-9]+ already existing\\)")
  message(FATAL_ERROR "texts of the game that the catalogue lacks (update_translations adds them):\n${updated}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK_DIR}/${name} -qm ${WORK_DIR}/check.qm
  OUTPUT_VARIABLE released ERROR_VARIABLE released RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT released MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and 0 unfinished\\)")
  message(FATAL_ERROR "unfinished translations:\n${released}")
endif()
if(released MATCHES "[Ii]gnored|[Ww]arning")
  message(FATAL_ERROR "lrelease complains:\n${released}")
endif()
message(STATUS "${released}")
