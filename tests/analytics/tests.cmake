# mytarsel_add_test(...) lines of this folder
mytarsel_add_test(tst_analyticstracker analytics/tst_analyticstracker.cpp)
