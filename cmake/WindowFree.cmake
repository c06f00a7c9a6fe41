# The window-free build (CASALVO_CORE_ONLY): the whole tree is configured as usual, but
# Qt's window modules are not looked for. In their place stand empty markers, so a library
# can still name them while it is configured; whatever reaches one of them, directly or
# through the libraries it links, is left out of the build. Everything else, in any folder,
# is built and its tests are run (under the sanitizers in CI): a new window-free library
# needs no list to join, only to link nothing that draws windows.
#
# The markers carry no include paths: a window-free source that includes a Widgets header
# still fails to compile. A test labelled "core" must be window-free, or configuring fails,
# so a window dependency slipped into a core library cannot drop it from the build silently.

# Qt modules beyond Core, Gui and Test: windows, printing, pictures, charts and sound.
set(CASALVO_WINDOW_MODULES Widgets PrintSupport Svg SvgWidgets Charts Multimedia MultimediaWidgets
    OpenGL OpenGLWidgets)

function(casalvo_stand_in_for_window_modules)
  foreach(module ${CASALVO_WINDOW_MODULES})
    if(NOT TARGET Qt6::${module})
      add_library(Qt6::${module} INTERFACE IMPORTED GLOBAL)
      set_property(GLOBAL APPEND PROPERTY CASALVO_WINDOW_MARKERS Qt6::${module})
    endif()
  endforeach()
endfunction()

# Sets `out` to the chain of links from `target` to a window module ("a -> b -> Qt6::Widgets"),
# or to "" when the target is window-free. Remembered per target.
function(casalvo_window_path target out)
  get_property(known GLOBAL PROPERTY CASALVO_WF_${target} SET)
  if(known)
    get_property(path GLOBAL PROPERTY CASALVO_WF_${target})
    set(${out} "${path}" PARENT_SCOPE)
    return()
  endif()
  # Cycles between static libraries are allowed: assume window-free while visiting.
  set_property(GLOBAL PROPERTY CASALVO_WF_${target} "")
  get_property(markers GLOBAL PROPERTY CASALVO_WINDOW_MARKERS)
  set(path "")
  if(target IN_LIST markers)
    set(path "${target}")
  elseif(TARGET ${target})
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        # $<LINK_ONLY:x> is how CMake passes a static library's private links on.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^\\$<" OR link MATCHES "NOTFOUND$" OR link STREQUAL "")
          continue()
        endif()
        casalvo_window_path(${link} sub)
        if(sub)
          set(path "${target} -> ${sub}")
          break()
        endif()
      endforeach()
    endif()
  endif()
  set_property(GLOBAL PROPERTY CASALVO_WF_${target} "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

function(casalvo_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    casalvo_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Run once, at the end of the top-level file: keeps every window-free library and program
# in the build, leaves the rest out, and lists what is built in the configure output and
# in window-free.txt of the build folder.
function(casalvo_keep_window_free_targets)
  casalvo_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(libraries "")
  set(programs "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      # Build steps that run programs (the companion files) belong to the whole program.
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      continue()
    endif()
    if(NOT type MATCHES "LIBRARY|EXECUTABLE" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    casalvo_window_path(${target} path)
    if(path)
      set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    elseif(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
    else()
      list(APPEND libraries ${target})
    endif()
  endforeach()
  get_property(tests GLOBAL PROPERTY CASALVO_WINDOW_FREE_TESTS)
  list(SORT libraries)
  list(SORT tests)
  list(REMOVE_ITEM programs ${tests})
  list(SORT programs)
  string(REPLACE ";" " " l "${libraries}")
  string(REPLACE ";" " " p "${programs}")
  string(REPLACE ";" " " t "${tests}")
  message(STATUS "Window-free libraries built: ${l}")
  message(STATUS "Window-free programs built: ${p}")
  message(STATUS "Window-free tests: ${t}")
  file(WRITE ${CMAKE_BINARY_DIR}/window-free.txt
       "libraries: ${l}\nprograms: ${p}\ntests: ${t}\n")
endfunction()
