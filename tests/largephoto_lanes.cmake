# Read by CTest after the discovered tests: the measurements on photos of 20 megapixels
# and more take 3 to 4 GB each, so they run in three lanes, at most one in each at a
# time, and a parallel run stays within the memory of a small machine.
set(developments bilinear_rggb=bilinear-rggb adams_bggr_sharp=adams-bggr-sharp malvar_grbg_nr=malvar-grbg-nr
    adams_gbrg_strong=adams-gbrg-strong malvar_rggb_q97=malvar-rggb-q97)
set(large "LargeCameraNoiseQuality.TwentyMegapixelsMeetTheBars")
foreach(pair IN LISTS developments)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 id)
  list(GET pair 1 name)
  list(APPEND large "Developments/DevelopmentQuality.TheCasesMeetTheBars/${id}  # GetParam() = \"${name}\""
                    "FlatNoiseOnDevelopments.ReadTheirNoiseAtItsStrength/${id}  # GetParam() = \"${name}\"")
endforeach()
set(lane 0)
foreach(test IN LISTS large)
  # CTest passes over a name it does not know (a build without the test data's tests).
  set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK "large_photo_${lane}")
  math(EXPR lane "(${lane} + 1) % 3")
endforeach()
