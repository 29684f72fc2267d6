# zrn_folder_library(name folder [OBJECT] sources...): the library of one
# folder of the tree, its sources named within the folder. Includes are
# written from the root ("model/Design.h"), but the root is on no include
# path: each library offers a folder of its own in the build tree that holds
# one symbolic link, named as its folder, and what links the library sees
# that link. A source thus sees its own folder and the folders of what it
# links, directly or not, and an include of any other folder is "file not
# found".
function(zrn_folder_library name folder)
  set(type STATIC)
  set(sources ${ARGN})
  if(sources AND "${ARGV2}" STREQUAL "OBJECT")
    set(type OBJECT)
    list(REMOVE_AT sources 0)
  endif()
  list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/${folder}/)
  add_library(${name} ${type} ${sources})
  set(visible ${CMAKE_BINARY_DIR}/folders/${folder})
  file(MAKE_DIRECTORY ${visible})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${visible}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${visible})
endfunction()
