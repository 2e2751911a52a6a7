# add_layer(<name> <source>...) makes the current folder a library whose headers are included as
# "<name>/...". Each layer is reached through an include root of its own, so including a layer
# that one does not link to is a build error.
function(add_layer name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${root})
endfunction()
