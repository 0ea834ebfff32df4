# Where "cmake --install" and the Debian package put things, and the marker by which an
# installed program knows it runs from its install location: a file that only the install
# step places, at a fixed path relative to the programs' folder. The path is relative, so
# the marker is found after an install to any prefix.
include(GNUInstallDirs)

set(TESSALY_INSTALL_MARKER "${CMAKE_INSTALL_DATADIR}/tessaly/installed")
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY /prefix
  OUTPUT_VARIABLE _tessaly_bindir)
cmake_path(ABSOLUTE_PATH TESSALY_INSTALL_MARKER BASE_DIRECTORY /prefix
  OUTPUT_VARIABLE _tessaly_marker)
file(RELATIVE_PATH TESSALY_INSTALL_MARKER_FROM_BINDIR "${_tessaly_bindir}" "${_tessaly_marker}")

# The reverse-DNS name shared by the desktop entry, the icon and the AppStream metainfo; the
# window announces it so that desktops match the running window to its menu entry.
set(TESSALY_APP_ID org.orlavine.Tessaly)
