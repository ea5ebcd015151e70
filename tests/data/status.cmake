# Status record, equipment records, time stamps and the model's conversions.
mytarsel_add_test(tst_modelconversions ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_modelconversions.cpp)
mytarsel_add_test(tst_datetimeoffset ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_datetimeoffset.cpp)
mytarsel_add_test(tst_tqvsystemstatusdata ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_tqvsystemstatusdata.cpp)
mytarsel_add_test(tst_equipmentdata ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_equipmentdata.cpp)
mytarsel_add_test(tst_statusdemodocuments ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_statusdemodocuments.cpp)
# Every record over the inputs the fuzzer found faults with, through the fuzzer's driver.
mytarsel_add_test(tst_fuzzregressions ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_fuzzregressions.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/recorddriver.h ${PROJECT_SOURCE_DIR}/fuzz/recorddriver.cpp)
target_include_directories(tst_fuzzregressions PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
