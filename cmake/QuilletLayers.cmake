# The walls between the program's layers. Every folder of src/ is one static
# library, quillet_<folder>, that sees only its own headers and those of the
# libraries it links: each library's include path holds a folder of its own
# with one link, <folder> -> src/<folder>, so "report/rowview.h" is found only
# where quillet_report is linked, and a Qt module's headers only where the
# module is linked. An include that runs up a layer fails to build.

# Adds a folder holding only `name` -> `source_dir` to the target's include path,
# for itself and for everything that links it.
function(quillet_include_root target source_dir name)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${source_dir} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Links every object of the library into a program of its own with nothing but
# what the library links: a call into a Qt module or a library it does not link
# fails here, even when the header was reached by a longer path
# (<QtWidgets/QWidget>, which the include path of Qt Core alone still finds).
function(quillet_links_alone target)
  add_executable(${target}_links_alone ${ARGN} ${QUILLET_LAYERS_DIR}/linksalone.cpp)
  target_link_libraries(${target}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  set_target_properties(${target}_links_alone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
endfunction()

# The library of the folder this is called from:
#   quillet_layer(LINKS <libraries and Qt modules> SOURCES <files>)
# Only layers added before it may be linked, so the arrows point down.
function(quillet_layer)
  cmake_parse_arguments(PARSE_ARGV 0 layer "" "" "LINKS;SOURCES")
  get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  foreach(link IN LISTS layer_LINKS)
    if(link MATCHES "^quillet_" AND NOT TARGET ${link})
      message(FATAL_ERROR "${name} links ${link}, which is not a layer below it")
    endif()
  endforeach()
  add_library(quillet_${name} STATIC ${layer_SOURCES})
  quillet_include_root(quillet_${name} ${CMAKE_CURRENT_SOURCE_DIR} ${name})
  target_link_libraries(quillet_${name} PUBLIC ${layer_LINKS})
  quillet_links_alone(quillet_${name})
endfunction()

set(QUILLET_LAYERS_DIR ${CMAKE_CURRENT_LIST_DIR})
