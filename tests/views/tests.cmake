# mytarsel_add_test(...) lines of this folder

# Screen stack, base screens and the sign-in screen ("screens").
mytarsel_add_test(tst_navigator views/tst_navigator.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_baseviews views/tst_baseviews.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_loginview views/tst_loginview.cpp LIBS mytarselcoreplugin)

# Home screen ("home").
mytarsel_add_test(tst_homeview views/tst_homeview.cpp LIBS mytarselcoreplugin)
set_property(TEST tst_homeview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
