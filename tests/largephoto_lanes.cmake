# Read by CTest after the discovered tests: the measurements on photos of 20 megapixels
# and more take 3 to 4 GB each, so they run in three lanes, at most one in each at a
# time, and a parallel run stays within the memory of a small machine.
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/NoctaroLanes.cmake")
# Seconds of each development's two measurements (release build, 15 cores).
set(developments bilinear_rggb=bilinear-rggb=137=60 adams_bggr_sharp=adams-bggr-sharp=165=65
    malvar_grbg_nr=malvar-grbg-nr=165=88 adams_gbrg_strong=adams-gbrg-strong=140=97
    malvar_rggb_q97=malvar-rggb-q97=137=115)
set(large "77=LargeCameraNoiseQuality.TwentyMegapixelsMeetTheBars")
foreach(row IN LISTS developments)
  string(REPLACE "=" ";" row "${row}")
  list(GET row 0 id)
  list(GET row 1 name)
  list(GET row 2 quality)
  list(GET row 3 flat)
  list(APPEND large "${quality}=Developments/DevelopmentQuality.TheCasesMeetTheBars/${id}  # GetParam() = \"${name}\""
                    "${flat}=FlatNoiseOnDevelopments.ReadTheirNoiseAtItsStrength/${id}  # GetParam() = \"${name}\"")
endforeach()
noctaro_lanes(large_photo_ 3 ${large})

# The other measurements over the photo sets, a minute each, start before the many
# short tests so that none of them is left to run alone at the end. Their names
# carry their parameters' bytes, so they are found by pattern.
set(measurements "^Photos/AutomaticDenoiseQuality\\.AutomaticChoiceIsNearTheBestLadderStep/=60"
    "^Photos/CameraNoiseQuality\\.EveryExposureMeetsTheBars/=50"
    "^FlatNoiseOnPhotos\\.(CameraNoise|EveryNoiseKind)ReadsItsStrength$=40"
    "^(BatchAndWindow\\.KeepTheSameStepAtEveryLevel|ProjectSaveSafety\\.KillAtAnyPoint|SaveQuestion\\.AskedExactly|SharedNoise\\.OnThePhotos|Photos/SoftPhotoQuality\\.)=20")
foreach(test IN LISTS noctaro_app_tests_TESTS noctaro_engine_tests_TESTS)
  foreach(row IN LISTS measurements)
    string(FIND "${row}" "=" at REVERSE)
    string(SUBSTRING "${row}" 0 ${at} pattern)
    if(test MATCHES "${pattern}")
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${row}" ${at} -1 seconds)
      set_tests_properties("${test}" PROPERTIES COST ${seconds})
      break()
    endif()
  endforeach()
endforeach()
