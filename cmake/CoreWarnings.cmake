# The core libraries, standard C++ only, keep to stricter warnings than the
# rest: no shadowed names, no implicit conversion that may change a value or
# its sign, no extension of the language and no C-style cast.
function(zrn_core_warnings)
  foreach(target ${ARGN})
    target_compile_options(${target} PRIVATE
      -Wshadow -Wconversion -Wsign-conversion -Wpedantic -Wold-style-cast)
  endforeach()
endfunction()
