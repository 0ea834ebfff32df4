# The version and the date and time of the build, for the About page. They are written on every
# build, not when the build is configured, so that they say when the executable was made: the
# time in UTC, or the one SOURCE_DATE_EPOCH gives when it is set in the build's environment, so
# that a rebuild from the same sources reproduces it.

# tessaly_build_info(<target> <template> <output> <version>): a target that writes <output> from
# <template> (@PROJECT_VERSION@, @TESSALY_BUILD_DATE@ yyyy/MM/dd, @TESSALY_BUILD_TIME@ HH:mm) each
# time it is built. The file is rewritten only when its text changes, so what includes it is
# compiled again only then. Targets that compile against <output> depend on <target>.
function(tessaly_build_info target template output version)
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${template} -DOUTPUT=${output} -DVERSION=${version}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteBuildInfo.cmake
    BYPRODUCTS ${output}
    COMMENT "Stamping the build's date and time"
    VERBATIM)
endfunction()
