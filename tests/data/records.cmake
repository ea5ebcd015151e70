# System record and utility events record.
mytarsel_add_test(tst_tqvsystemdata data/tst_tqvsystemdata.cpp data/records/systemfixture.h)
mytarsel_add_test(tst_tqvsystemdata_schedule data/tst_tqvsystemdata_schedule.cpp data/records/systemfixture.h)
mytarsel_add_test(tst_tqvsystemdata_groups data/tst_tqvsystemdata_groups.cpp data/records/systemfixture.h)
mytarsel_add_test(tst_mysolvaneutilityeventsdata data/tst_mysolvaneutilityeventsdata.cpp)
