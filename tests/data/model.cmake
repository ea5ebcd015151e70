mytarsel_add_test(tst_model data/tst_model.cpp)
set_property(TEST tst_model APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
