# Checks that the processing pipeline and the document model reach no interface
# object: no file below pipeline/ or model/ (nor app/project.*, which sits in the
# model's room) names a window, dock, preview or timeline service of the locator,
# the denoise area's noise display, or a window global. Include checks cannot see
# such calls when a file declares an interface itself.
# Usage: cmake -DSRC_DIR=<tree> -P InterfaceCallCheck.cmake
#
# What a run needs of the interface arrives in its run context, and what it
# produces goes back in its result record; the model tells its window through
# its event hooks or return values. Services for other work (progress, messages,
# settings values, image analysis, pixmaps) stay allowed. The interface services
# are declared and registered in app/ (services_ui.*, noisedisplay.*), out of the
# checked folders, so no file of them is exempt.

# The folders checked.
set(CHECKED_PATHS pipeline/ model/ app/project.)

# Names of interface objects: the accessors and setters of the locator, the
# interface classes, and the window globals: those of the main window's rooms
# (HDR…), of the RAW, batch and painter rooms, and any global named as a window,
# dialog, dock, widget, painter, module, view or picture of the interface.
set(W "[A-Za-z0-9_]")
set(SERVICES "PostProcessingDock|MainWindow|Timeline|OptionsWindow|ImagePreview|NoiseDisplay")
set(UI_GLOBALS "HDR${W}*|RAW${W}*|Raw${W}*|Batch${W}*|Benchmark${W}*|SelectivePainter${W}*")
set(UI_SUFFIXES "Window|Dialog|Dock|DockWidget|Widget|Painter|Module|View|Preview|PreviewImage|Label")
set(FORBIDDEN
  "(^|[^A-Za-z0-9_])(Set)?(${SERVICES})[ \t]*\\("
  "(^|[^A-Za-z0-9_])I(${SERVICES})($|[^A-Za-z0-9_])"
  "(^|[^A-Za-z0-9_])g_p(${UI_GLOBALS}|${W}*(${UI_SUFFIXES}))($|[^A-Za-z0-9_])")

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)

if(NOT SRC_DIR OR NOT IS_DIRECTORY "${SRC_DIR}")
  message(FATAL_ERROR "InterfaceCallCheck: SRC_DIR must name the source tree (got '${SRC_DIR}')")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

set(files "")
foreach(prefix IN LISTS CHECKED_PATHS)
  file(GLOB_RECURSE found RELATIVE "${SRC_DIR}" "${SRC_DIR}/${prefix}*")
  foreach(rel IN LISTS found)
    if(rel MATCHES "\\.(h|hpp|cpp|c|inl|def)$")
      list(APPEND files "${rel}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)

set(problems 0)
foreach(rel IN LISTS files)
  noctaro_source_lines("${SRC_DIR}/${rel}" lines)
  foreach(item IN LISTS lines)
    noctaro_source_line("${item}" hit)
    # One pattern at a time: CMake's expressions hold at most nine groups.
    foreach(pattern IN LISTS FORBIDDEN)
      if(hit MATCHES "${pattern}")
        string(STRIP "${hit}" shown)
        message("${rel}: the pipeline and the model must not reach an interface object: ${shown}")
        math(EXPR problems "${problems} + 1")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "InterfaceCallCheck: no pipeline or model file below ${SRC_DIR}")
endif()
if(problems GREATER 0)
  message(FATAL_ERROR "InterfaceCallCheck: ${problems} reach(es) into interface objects in ${count} files below ${SRC_DIR}")
endif()
message("InterfaceCallCheck: ${count} pipeline and model files below ${SRC_DIR} reach no interface object")
