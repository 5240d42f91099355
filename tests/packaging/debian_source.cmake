# debian/ against the build: the version of debian/changelog is the
# project's, and debian/changelog and debian/copyright are the ones the
# build writes from CHANGELOG.md and LICENSE for CPack's package, so that
# both packages say the same.
#   cmake -DSOURCE_DIR=... -DBUILD_DATA=build/data -DVERSION=2.1 -P debian_source.cmake
file(STRINGS ${SOURCE_DIR}/debian/changelog first LIMIT_COUNT 1)
if(NOT first MATCHES "^divudovud \\(([^)]*)\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with an entry of divudovud: [${first}]")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, the project (CMakeLists.txt) at ${VERSION}")
endif()
foreach(file changelog copyright)
  file(READ ${SOURCE_DIR}/debian/${file} kept)
  file(READ ${BUILD_DATA}/debian/${file} built)
  if(NOT kept STREQUAL built)
    message(FATAL_ERROR "debian/${file} is not what the build writes; copy ${BUILD_DATA}/debian/${file} over it")
  endif()
endforeach()
