# The version (project(... VERSION ...)) and the install layout reach both
# programs and the generated programs' banner through one generated header,
# <BuildInfo.h>.
include(GNUInstallDirs)
file(RELATIVE_PATH ZRN_DATA_FROM_PROGRAM
     /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_DATADIR}/zrn)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildInfo.h @ONLY)
add_library(zrn_build_info INTERFACE)
target_include_directories(zrn_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
