# tests of the stand-in service
mytarsel_add_test(tst_standin standin/tst_standin.cpp)
