# Run at build time by the target tessaly_build_info() makes (BuildInfo.cmake):
#   cmake -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -P WriteBuildInfo.cmake
# string(TIMESTAMP) follows SOURCE_DATE_EPOCH when it is set; configure_file() leaves OUTPUT
# untouched when its text would not change.
string(TIMESTAMP TESSALY_BUILD_DATE "%Y/%m/%d" UTC)
string(TIMESTAMP TESSALY_BUILD_TIME "%H:%M" UTC)
set(PROJECT_VERSION "${VERSION}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
