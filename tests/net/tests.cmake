mytarsel_add_test(tst_signing net/tst_signing.cpp)
mytarsel_add_test(tst_httpdate net/tst_httpdate.cpp)
