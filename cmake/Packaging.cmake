# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` places.
set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Torvane")
set(CPACK_PACKAGE_CONTACT "Torvane developers <torvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "channel list editor for STi710X set-top receivers")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Torvane edits the channel database of digital satellite and terrestrial
set-top receivers built on STMicroelectronics STi710X chips: satellites,
transponders, services, providers, CA systems, favorite groups and the
receiver's system settings, in the receiver's own .dld data files. It sends
files to the receiver, and reads them from it, over a serial cable.
.
torvane-cli checks, dumps and converts the same files from scripts.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The libraries the programs link come from dpkg-shlibdeps (package dpkg-dev); without it the
# Debian 12 packages are named here.
find_program(TORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
# Qt's own translations (the standard dialogs and buttons in the window's language) are no library
# the programs link, so they are named either way; CPack adds the found libraries to them.
if(TORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6serialport6 (>= 6.4), libqt6printsupport6 (>= 6.4), liblzo2-2, libicu72, qt6-translations-l10n")
endif()

include(CPack)
