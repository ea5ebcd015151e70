# mytarsel_add_test(...) lines of this folder, one sub-folder per area of screens

# Screen stack and base screens ("screens").
mytarsel_add_test(tst_navigator views/base/tst_navigator.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_baseviews views/base/tst_baseviews.cpp LIBS mytarselcoreplugin)

# Sign-in screen ("signin").
mytarsel_add_test(tst_loginview views/signin/tst_loginview.cpp LIBS mytarselcoreplugin)

# Home screen ("home").
mytarsel_add_test(tst_homeview views/home/tst_homeview.cpp LIBS mytarselcoreplugin)
set_property(TEST tst_homeview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# The layouts' texts: every .qml file of the application against the texts bundle.
mytarsel_add_test(tst_layouttexts views/tst_layouttexts.cpp)
