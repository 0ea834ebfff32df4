# Compiles one translation file with lrelease and fails when lrelease finds a text in it that
# is unfinished or not translated at all, naming how many.
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TRANSLATION_FILE} NAME_WE)
execute_process(COMMAND ${LRELEASE} ${TRANSLATION_FILE} -qm ${WORK_DIR}/${name}.qm
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lrelease failed:\n${output}")
endif()
if(NOT output MATCHES "Generated [0-9]+ translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
  message(FATAL_ERROR "lrelease said nothing of finished translations:\n${output}")
endif()
if(NOT CMAKE_MATCH_2 EQUAL 0 OR CMAKE_MATCH_1 EQUAL 0 OR output MATCHES "untranslated")
  message(FATAL_ERROR "${TRANSLATION_FILE} is not finished:\n${output}")
endif()
