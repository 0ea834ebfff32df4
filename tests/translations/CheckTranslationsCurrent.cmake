# Runs lupdate over a copy of the checked-in translation file and fails when the copy changes.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/tessaly_en.ts)
file(COPY_FILE ${TRANSLATION_FILE} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TRANSLATION_FILE} ${copy}
                RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff -u ${TRANSLATION_FILE} ${copy} OUTPUT_VARIABLE changes)
  message(FATAL_ERROR "translations/tessaly_en.ts is out of date with the sources; run "
                      "`cmake --build <build folder> --target tessaly_lupdate` and commit it.\n"
                      "${changes}")
endif()
