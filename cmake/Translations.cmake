# The window's texts for translators: `cmake --build <dir> --target tessaly_lupdate` collects
# every tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP and TESSALY_TRANSLATE_NOOP text under src/ into
# translations/tessaly_en.ts and the four translators' files beside it, all checked in. The
# ctest translations_are_current fails when one of them differs from what lupdate would write
# now, so a visible text added outside tr(), or one changed without the files, is noticed.
# Source locations are left out so that moving a line does not change the files.
find_program(TESSALY_LUPDATE lupdate HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin
             ${QT6_INSTALL_PREFIX}/libexec)
find_program(TESSALY_LRELEASE lrelease HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin
             ${QT6_INSTALL_PREFIX}/libexec)

set(TESSALY_LUPDATE_OPTIONS
  -silent -no-obsolete -locations none -extensions cpp,h
  -tr-function-alias QT_TRANSLATE_NOOP+=TESSALY_TRANSLATE_NOOP)

# The languages the window is translated into, besides English (the texts of the sources).
set(TESSALY_LANGUAGES de fr es pt_BR)
# Every translation is finished: for each language, the ctest translation_complete_<language>
# fails while lrelease finds an unfinished text in its file.
set(TESSALY_COMPLETE_LANGUAGES ${TESSALY_LANGUAGES})

set(TESSALY_TRANSLATION_FILES ${PROJECT_SOURCE_DIR}/translations/tessaly_en.ts)
foreach(language ${TESSALY_LANGUAGES})
  list(APPEND TESSALY_TRANSLATION_FILES ${PROJECT_SOURCE_DIR}/translations/tessaly_${language}.ts)
endforeach()

if(TESSALY_LUPDATE)
  add_custom_target(tessaly_lupdate
    COMMAND ${TESSALY_LUPDATE} ${TESSALY_LUPDATE_OPTIONS} ${PROJECT_SOURCE_DIR}/src
            -ts ${TESSALY_TRANSLATION_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Collecting the window's texts into translations/tessaly_*.ts"
    VERBATIM)
endif()

# Compiles each translated language's file with lrelease into the build folder and embeds the
# results in target as resources ":/translations/tessaly_<language>.qm".
function(tessaly_embed_translations target)
  if(NOT TESSALY_LRELEASE)
    message(FATAL_ERROR "lrelease not found: scripts/install-deps.sh installs it (qt6-l10n-tools)")
  endif()
  set(qm_files)
  foreach(language ${TESSALY_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/tessaly_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tessaly_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${TESSALY_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Compiling the ${language} translation"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} tessaly_translations
    PREFIX /translations
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${qm_files})
endfunction()
