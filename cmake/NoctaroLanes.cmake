# Read at configure time and by CTest (tests/largephoto_lanes.cmake): no command
# here may need a project.

# noctaro_lanes(<lock prefix> <lanes> <seconds>=<test>...): puts each test in one of
# the lanes (RESOURCE_LOCK <lock prefix><n>, one test of a lane at a time), the
# longest first, each into the lane with the fewest seconds so far. On a fresh clone
# CTest has no times of its own and starts the tests of highest COST first; a
# test's COST is the seconds left in its lane from it on, so every lane starts at
# once on its longest test, beside the longest processes of the run, and the lanes
# end together. The seconds are what a test took on a 15-core machine; only their
# order matters. A test CTest does not know is passed over.
function(noctaro_lanes prefix lanes)
  set(entries ${ARGN})
  list(SORT entries COMPARE NATURAL ORDER DESCENDING)
  set(load)
  math(EXPR last "${lanes} - 1")
  foreach(lane RANGE ${last})
    list(APPEND load 0)
  endforeach()
  set(placed)
  foreach(entry IN LISTS entries)
    string(FIND "${entry}" "=" at)
    string(SUBSTRING "${entry}" 0 ${at} seconds)
    set(least 0)
    list(GET load 0 fewest)
    foreach(lane RANGE ${last})
      list(GET load ${lane} taken)
      if(taken LESS fewest)
        set(least ${lane})
        set(fewest ${taken})
      endif()
    endforeach()
    list(APPEND placed "${least}=${entry}")
    math(EXPR fewest "${fewest} + ${seconds}")
    list(REMOVE_AT load ${least})
    list(INSERT load ${least} ${fewest})
  endforeach()
  # The lanes' totals, counted down as each lane's tests follow one another.
  foreach(entry IN LISTS placed)
    string(REGEX MATCH "^([0-9]+)=([0-9]+)=" fields "${entry}")
    set(lane ${CMAKE_MATCH_1})
    set(seconds ${CMAKE_MATCH_2})
    string(LENGTH "${fields}" at)
    string(SUBSTRING "${entry}" ${at} -1 test)
    list(GET load ${lane} left)
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK "${prefix}${lane}" COST ${left})
    math(EXPR left "${left} - ${seconds}")
    list(REMOVE_AT load ${lane})
    list(INSERT load ${lane} ${left})
  endforeach()
endfunction()
