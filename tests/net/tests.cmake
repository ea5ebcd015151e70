mytarsel_add_test(tst_signing net/tst_signing.cpp)
mytarsel_add_test(tst_httpdate net/tst_httpdate.cpp)
# Connections opened ahead of the requests: host, TLS settings, reuse.
mytarsel_add_test(tst_mysolvanenetwork net/tst_mysolvanenetwork.cpp)
