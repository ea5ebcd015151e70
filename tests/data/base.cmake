mytarsel_add_test(tst_tqvdata data/tst_tqvdata.cpp)
