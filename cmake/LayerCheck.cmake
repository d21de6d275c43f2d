# Checks that every #include "..." and #include <...> of a project header below a
# source tree points down the layers.
# Usage: cmake -DSRC_DIR=<tree> -P LayerCheck.cmake
#
# The table is the whole rule. Each row names a room (one folder, or one file
# family by its path prefix), the layer it sits in, the paths below SRC_DIR that
# belong to it, and what its files may include besides their own room: room
# names, or layer names standing for every room of that layer. A file belongs to
# the room whose path matches it longest. Rooms of one layer do not include each
# other unless their row names the other room.
#
# Each tool below tools/ is a room of its own: tools include no main window and
# no other tool, only the dialog frame and the log of tools/common/. Two rules
# hold inside the tools besides the table (see "The tools' views" below): a
# view's files include no window's header, and an update function is handed a
# named flag, never a bare number.
#
#   layer    | room           | paths               | may include
set(LAYER_TABLE
  "engine   | engine         | engine/             | "
  "widgets  | widgets        | widgets/            | "
  "plugin   | plugin         | plugin/             | "
  "pipeline | pipeline       | pipeline/           | engine"
  "pipeline | decoder        | decoder/            | engine pipeline"
  "model    | model          | model/ app/project. | engine pipeline"
  "app      | app            | app/                | engine widgets pipeline model"
  "docks    | postprocessing | postprocessing/     | engine widgets pipeline model app views"
  "docks    | views          | views/              | engine widgets pipeline model app"
  "docks    | toolcommon     | tools/common/       | engine widgets pipeline model app"
  "docks    | crop           | tools/crop/         | engine widgets pipeline model app toolcommon"
  "docks    | geometry       | tools/geometry/     | engine widgets pipeline model app postprocessing toolcommon"
  "docks    | retouch        | tools/retouch/      | engine widgets pipeline model app views toolcommon"
  "docks    | sequence       | tools/sequence/     | engine widgets pipeline model app toolcommon"
  "docks    | srcompare      | tools/srcompare/    | engine widgets pipeline model app toolcommon"
  "docks    | timeline       | tools/timeline/     | engine widgets pipeline model app views toolcommon"
  "docks    | pickers        | tools/pickers/      | engine widgets pipeline model app toolcommon"
  "docks    | selectivepainter | tools/selectivepainter/ | engine widgets pipeline model app postprocessing views toolcommon"
  "docks    | raw            | raw/                | engine widgets pipeline model app"
  "docks    | options        | options/            | engine widgets pipeline model app"
  "docks    | batch          | batch/              | engine widgets pipeline model app"
  "docks    | addons         | addons/             | engine widgets pipeline model app"
  "docks    | hdroperators   | hdroperators/       | engine widgets pipeline model app"
  "shell    | mainwindow     | mainwindow/         | engine widgets pipeline model app docks"
  "top      | main           | app/main.cpp        | engine widgets pipeline model app docks shell"
)

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceLines.cmake)

if(NOT SRC_DIR OR NOT IS_DIRECTORY "${SRC_DIR}")
  message(FATAL_ERROR "LayerCheck: SRC_DIR must name the source tree (got '${SRC_DIR}')")
endif()
get_filename_component(SRC_DIR "${SRC_DIR}" ABSOLUTE)

# ---- Read the table ------------------------------------------------------------
set(ROOMS "")
set(LAYERS "")
foreach(row IN LISTS LAYER_TABLE)
  string(REPLACE "|" ";" cells "${row}")
  list(LENGTH cells n)
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "LayerCheck: table row '${row}' needs four cells")
  endif()
  list(GET cells 0 layer)
  list(GET cells 1 room)
  list(GET cells 2 paths)
  list(GET cells 3 allowed)
  foreach(v layer room paths allowed)
    string(STRIP "${${v}}" ${v})
    string(REGEX REPLACE "[ \t]+" ";" ${v} "${${v}}")
  endforeach()
  list(APPEND ROOMS ${room})
  list(APPEND LAYERS ${layer})
  list(REMOVE_DUPLICATES LAYERS)
  list(APPEND LAYER_${layer} ${room})
  set(PATHS_${room} ${paths})
  set(NAMES_${room} ${allowed})
endforeach()

# Layer names become their rooms; every room may include itself.
foreach(room IN LISTS ROOMS)
  set(ALLOWED_${room} ${room})
  foreach(name IN LISTS NAMES_${room})
    if(DEFINED LAYER_${name})
      list(APPEND ALLOWED_${room} ${LAYER_${name}})
    elseif(name IN_LIST ROOMS)
      list(APPEND ALLOWED_${room} ${name})
    else()
      message(FATAL_ERROR "LayerCheck: room ${room} may include '${name}', which is no room or layer")
    endif()
  endforeach()
endforeach()

# The room of a path below SRC_DIR: the longest matching path of the table.
function(room_of rel out)
  set(best "")
  set(bestLength 0)
  foreach(room IN LISTS ROOMS)
    foreach(prefix IN LISTS PATHS_${room})
      string(LENGTH "${prefix}" length)
      string(SUBSTRING "${rel}" 0 ${length} head)
      if(head STREQUAL prefix AND length GREATER bestLength)
        set(best ${room})
        set(bestLength ${length})
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# ---- Check every file ----------------------------------------------------------
file(GLOB_RECURSE files RELATIVE "${SRC_DIR}" "${SRC_DIR}/*.h" "${SRC_DIR}/*.hpp" "${SRC_DIR}/*.cpp"
     "${SRC_DIR}/*.c" "${SRC_DIR}/*.inl" "${SRC_DIR}/*.def")
list(SORT files)
set(problems 0)

# ---- The tools' views ------------------------------------------------------------
# Below tools/, a header declaring a dialog or a dock is a window's; one declaring a
# label and no window is a view's, and so are the sources of its name. A window
# hands its view what the view reads, so a view's files include no window's header.
set(WINDOW_BASES "(GUI::)?(CDialog|QDialog|QDockWidget|CToolDialog)")
set(LABEL_BASES "(GUI::)?(CBaseLabel|iCBaseLabel|QLabel|CToolLabel)")
set(CLASS_HEAD "class[ \t]+[A-Za-z_0-9]+[ \t]*(final[ \t]*)?:[ \t]*public[ \t]+")
set(WINDOW_HEADERS "")
set(VIEW_STEMS "")
foreach(rel IN LISTS files)
  if(NOT rel MATCHES "^tools/.*\\.h$")
    continue()
  endif()
  file(STRINGS "${SRC_DIR}/${rel}" windows REGEX "${CLASS_HEAD}${WINDOW_BASES}[^A-Za-z_0-9]")
  file(STRINGS "${SRC_DIR}/${rel}" views REGEX "${CLASS_HEAD}${LABEL_BASES}[^A-Za-z_0-9]")
  if(windows)
    list(APPEND WINDOW_HEADERS "${rel}")
  elseif(views)
    string(REGEX REPLACE "\\.h$" "" stem "${rel}")
    list(APPEND VIEW_STEMS "${stem}")
  endif()
endforeach()
# An update function (Update, SigUpdate, OnUpdate) handed a bare number: the tools
# name their flags, so a reader sees what a refresh brings in line.
set(BARE_UPDATE "(^|[^A-Za-z_0-9])(Update|SigUpdate|OnUpdate)\\([ \t]*(0[xX][0-9a-fA-F]+|[0-9]+)[uU]?[ \t]*[,|)]")

foreach(rel IN LISTS files)
  room_of("${rel}" room)
  if(room STREQUAL "")
    message("${rel}: belongs to no room of the layer table")
    math(EXPR problems "${problems} + 1")
    continue()
  endif()
  get_filename_component(dir "${rel}" DIRECTORY)
  string(REGEX REPLACE "\\.[a-z]+$" "" stem "${rel}")
  if(rel MATCHES "^tools/")
    noctaro_source_lines("${SRC_DIR}/${rel}" sourceLines)
    set(number 0)
    foreach(item IN LISTS sourceLines)
      math(EXPR number "${number} + 1")
      noctaro_source_line("${item}" line)
      string(REGEX REPLACE "//.*$" "" code "${line}")
      if(code MATCHES "${BARE_UPDATE}")
        string(STRIP "${line}" shown)
        message("${rel}:${number}: an update function handed a bare number: ${shown}")
        math(EXPR problems "${problems} + 1")
      endif()
    endforeach()
  endif()
  file(STRINGS "${SRC_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" inc "${line}")
    string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*<" angle "${line}")
    # Includes name paths below the tree; a bare quoted name is a neighbour in the
    # same folder (angle brackets search only the include path, which is the tree).
    # Anything else (generated files, system and Qt headers) is outside the rule.
    if(EXISTS "${SRC_DIR}/${inc}" AND NOT IS_DIRECTORY "${SRC_DIR}/${inc}")
      set(target "${inc}")
    elseif(NOT angle AND EXISTS "${SRC_DIR}/${dir}/${inc}")
      file(RELATIVE_PATH target "${SRC_DIR}" "${SRC_DIR}/${dir}/${inc}")
    else()
      continue()
    endif()
    room_of("${target}" targetRoom)
    if(NOT targetRoom IN_LIST ALLOWED_${room})
      message("${rel}: ${room} must not include ${target} (${targetRoom})")
      math(EXPR problems "${problems} + 1")
    elseif(stem IN_LIST VIEW_STEMS AND target IN_LIST WINDOW_HEADERS)
      message("${rel}: a view must not include the window header ${target}")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(problems GREATER 0)
  message(FATAL_ERROR "LayerCheck: ${problems} finding(s) in ${count} files below ${SRC_DIR}: includes against "
                      "the layer table, views including a window, bare update numbers")
endif()
message("LayerCheck: ${count} files below ${SRC_DIR} include only what the layer table allows, "
        "no view includes its window and every refresh names its flags")
