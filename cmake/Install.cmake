# What `cmake --install build --prefix P` puts under P, and the Debian package
# that `cpack -G DEB` makes of it in the build folder. An installed designer
# keeps its settings and scratch files in the user's data folder and reads its
# help from share/zrn (see app/platform/ProgramFolders.h).
include(GNUInstallDirs)

install(TARGETS zrn-gen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
configure_file(${CMAKE_SOURCE_DIR}/resources/zrn-gen.1.in
               ${CMAKE_BINARY_DIR}/generated/zrn-gen.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/zrn-gen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET ZRN)
  install(TARGETS ZRN RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES resources/Help.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/zrn)
  install(FILES resources/zrn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES resources/zrn.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES resources/zrn-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME zrn.xml)
  configure_file(${CMAKE_SOURCE_DIR}/resources/org.zrn.brolan.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/generated/org.zrn.brolan.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/generated/org.zrn.brolan.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(ZRN_PACKAGE_MAINTAINER "ZRN developers <zrn@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
# Debian wants the copyright and licence of every package in
# share/doc/<package>/copyright, in its machine-readable format.
string(SUBSTRING "${ZRN_RELEASE_DATE}" 0 4 ZRN_RELEASE_YEAR)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian-copyright.in
               ${CMAKE_BINARY_DIR}/generated/debian/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zrn)
set(CPACK_PACKAGE_NAME zrn)
set(CPACK_PACKAGE_VENDOR "ZRN")
set(CPACK_PACKAGE_CONTACT "${ZRN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Liberty BASIC window designer")
set(CPACK_PACKAGE_DESCRIPTION
    "LB Brolan lays out one Liberty BASIC window on a design canvas and writes
the complete Liberty BASIC program for it, together with a design file (.zrn)
that reopens the design. zrn-gen turns design files into programs without a
display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icons are SVG, drawn by Qt's SVG plugins, which no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# libgit2 is loaded only when a merge runs, so no program links it: the
# package that holds the library built against is named here.
foreach(library IN LISTS LIBGIT2_LINK_LIBRARIES)
  file(REAL_PATH "${library}" real_library)
  execute_process(COMMAND dpkg-query -S "${real_library}" OUTPUT_VARIABLE owner ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(owner MATCHES "^([^:]+)")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
  endif()
endforeach()
# The canvas shows Liberation Sans, metrically Arial like Liberty BASIC's
# windows; programs are run in Liberty BASIC through wine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
# Installing or removing the package refreshes the desktop's menu, MIME and
# icon caches.
configure_file(${CMAKE_SOURCE_DIR}/resources/debian-triggers.in
               ${CMAKE_BINARY_DIR}/generated/debian/triggers @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/generated/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
