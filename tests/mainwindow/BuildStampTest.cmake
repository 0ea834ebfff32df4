# The About page's build date and time belong to the build that made the executable. A small
# project stamps a file the way the window's library is stamped; it is configured once and then
# built at two other "times" (SOURCE_DATE_EPOCH): each build must write its own date and time,
# and a build at an unchanged time must leave the file alone.
# Usage: cmake -DSOURCE_DIR=<project source> -DWORK_DIR=<scratch folder> -DGENERATOR=<generator>
#              -P BuildStampTest.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/source")
file(WRITE "${WORK_DIR}/source/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.25)
project(BuildStamp LANGUAGES NONE)
list(APPEND CMAKE_MODULE_PATH \"${SOURCE_DIR}/cmake\")
include(BuildInfo)
tessaly_build_info(stamp \"${SOURCE_DIR}/src/mainwindow/BuildInfo.h.in\"
                   \"\${CMAKE_BINARY_DIR}/BuildInfo.h\" 4.5.6)
")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${output}")
  endif()
endfunction()

set(stamp "${WORK_DIR}/build/BuildInfo.h")
function(build_at epoch)
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
      ${CMAKE_COMMAND} --build "${WORK_DIR}/build" --target stamp)
endfunction()
function(expect_stamp date time)
  file(READ "${stamp}" text)
  foreach(expected "ProductVersion = \"4.5.6\"" "BuildDate = \"${date}\""
                   "BuildTime = \"${time}\"")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "expected ${expected} in ${stamp}:\n${text}")
    endif()
  endforeach()
endfunction()

# Configured at the epoch itself ...
run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
    ${CMAKE_COMMAND} -S "${WORK_DIR}/source" -B "${WORK_DIR}/build" -G "${GENERATOR}")
# ... and built later, twice, without configuring again.
build_at(1700000000)
expect_stamp("2023/11/14" "22:13")
build_at(946717500)
expect_stamp("2000/01/01" "09:05")

# The same minute again: the file keeps its text and its time, so nothing is compiled again.
file(TIMESTAMP "${stamp}" before "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.5)
build_at(946717510)
file(TIMESTAMP "${stamp}" after "%s")
if(NOT before STREQUAL after)
  message(FATAL_ERROR "an unchanged stamp was written again (${before}, then ${after})")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
