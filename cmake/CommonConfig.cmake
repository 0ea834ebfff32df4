# One place for the language standard, warnings and Qt defines of every target.
add_library(tessaly_common INTERFACE)
target_compile_features(tessaly_common INTERFACE cxx_std_20)
target_compile_options(tessaly_common INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(tessaly_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_DISABLE_DEPRECATED_BEFORE=0x060400
  QT_NO_KEYWORDS)
set(CMAKE_AUTOMOC ON)

if(TESSALY_SANITIZE)
  target_compile_options(tessaly_common INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fsanitize=float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(tessaly_common INTERFACE -fsanitize=address,undefined)
endif()
