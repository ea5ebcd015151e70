# mytarsel_add_test(...) lines of this folder
# Sign-in, refresh and sign-out over HTTPS against the stand-in.
mytarsel_add_test(tst_mysolvanesession net/tst_mysolvanesession.cpp)
