# mytarsel_add_test(...) lines of this folder
# The request runner over HTTPS against the stand-in.
mytarsel_add_test(tst_mysolvanecalldelegate delegates/tst_mysolvanecalldelegate.cpp)
# The result parser: one parse per body, handed on to the records.
mytarsel_add_test(tst_xmldataparser delegates/tst_xmldataparser.cpp)
