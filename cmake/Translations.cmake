# The window's texts for translators: `cmake --build <dir> --target tessaly_lupdate` collects
# every tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP and TESSALY_TRANSLATE_NOOP text under src/ into
# translations/tessaly_en.ts, which is checked in. The ctest translations_are_current fails when
# that file differs from what lupdate would write now, so a visible text added outside tr(), or
# one changed without the file, is noticed. Source locations are left out so that moving a line
# does not change the file.
find_program(TESSALY_LUPDATE lupdate HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin
             ${QT6_INSTALL_PREFIX}/libexec)

set(TESSALY_LUPDATE_OPTIONS
  -silent -no-obsolete -locations none -extensions cpp,h
  -tr-function-alias QT_TRANSLATE_NOOP+=TESSALY_TRANSLATE_NOOP)
set(TESSALY_TRANSLATION_FILE ${PROJECT_SOURCE_DIR}/translations/tessaly_en.ts)

if(TESSALY_LUPDATE)
  add_custom_target(tessaly_lupdate
    COMMAND ${TESSALY_LUPDATE} ${TESSALY_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src
            -ts ${TESSALY_TRANSLATION_FILE}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Collecting the window's texts into translations/tessaly_en.ts"
    VERBATIM)
endif()
