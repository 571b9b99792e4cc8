# vlr_library(NAME HOME dir [RECURSE] LINKS lib...)
# One static library of every .cpp file in its home folder below src/ (with RECURSE, in its subfolders
# too; new files are picked up at the next build). Headers are included by their path below src/,
# e.g. "vlr/models/cuts/cuts_model.h".
#
# A library publishes only its own headers: its include folder (in the build tree) holds one link, to
# its home folder, so a file sees its own layer's headers and, through what it links, those of the
# layers below, never those above.
function(vlr_library name)
  cmake_parse_arguments(ARG "RECURSE" "HOME" "LINKS" ${ARGN})
  set(home "${CMAKE_SOURCE_DIR}/src/${ARG_HOME}")
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${home}/*.cpp" "${home}/*.h")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${home}/*.cpp" "${home}/*.h")
  endif()
  if(NOT sources)
    set(stub "${CMAKE_BINARY_DIR}/empty/${name}.cpp")
    file(WRITE "${stub}" "// ${name}: no sources yet\n")
    list(APPEND sources "${stub}")
  endif()
  set(published "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(link_parent "${published}/${ARG_HOME}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT IS_SYMLINK "${published}/${ARG_HOME}")
    file(REMOVE_RECURSE "${published}/${ARG_HOME}")
    file(CREATE_LINK "${home}" "${published}/${ARG_HOME}" SYMBOLIC)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${published}")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()
