# The model's load sequence and write-back over HTTPS against the stand-in.
mytarsel_add_test(tst_modelservice data/tst_modelservice.cpp)
set_property(TEST tst_modelservice APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
