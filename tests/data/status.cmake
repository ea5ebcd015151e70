# Status record, equipment records, time stamps and the model's conversions.
mytarsel_add_test(tst_modelconversions ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_modelconversions.cpp)
mytarsel_add_test(tst_datetimeoffset ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_datetimeoffset.cpp)
mytarsel_add_test(tst_tqvsystemstatusdata ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_tqvsystemstatusdata.cpp)
mytarsel_add_test(tst_equipmentdata ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_equipmentdata.cpp)
mytarsel_add_test(tst_statusdemodocuments ${CMAKE_CURRENT_SOURCE_DIR}/data/tst_statusdemodocuments.cpp)
