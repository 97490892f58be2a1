# olvex_library(NAME DIRS dir... [DEPS target...]): a static library of every .cpp under the given
# folders (found again when files are added), or an interface library while the folders hold none. A
# subfolder can be a library of its own when it is declared first.
# Each engine folder owns its own sources, so adding a file never means editing a list.
function(olvex_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  # A folder below ours that an earlier call made a library of its own stays that library's.
  get_property(taken GLOBAL PROPERTY OLVEX_LIBRARY_DIRS)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    foreach(other IN LISTS taken)
      list(FILTER found EXCLUDE REGEX "^${other}/")
    endforeach()
    list(APPEND sources ${found})
    set_property(GLOBAL APPEND PROPERTY OLVEX_LIBRARY_DIRS ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
