# mytarsel_add_test(...) lines of this folder
# The request runner over HTTPS against the stand-in.
mytarsel_add_test(tst_mysolvanecalldelegate delegates/tst_mysolvanecalldelegate.cpp)
