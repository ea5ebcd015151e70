# mytarsel_add_test(...) lines of this folder, one sub-folder per area of screens

# Screen stack and base screens ("screens").
mytarsel_add_test(tst_navigator views/base/tst_navigator.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_baseviews views/base/tst_baseviews.cpp LIBS mytarselcoreplugin)

# Sign-in screen ("signin").
mytarsel_add_test(tst_loginview views/signin/tst_loginview.cpp LIBS mytarselcoreplugin)

# Home screen ("home").
mytarsel_add_test(tst_homeview views/home/tst_homeview.cpp LIBS mytarselcoreplugin)
set_property(TEST tst_homeview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# Zone menu, zone status, zone names and zone name editor ("zones").
mytarsel_add_test(tst_zoneviews views/zones/tst_zoneviews.cpp views/viewfixture.h)

# Settings screens: humidity, sounds, brightness, reminders, dealer and About ("setup").
mytarsel_add_test(tst_settingscreens views/setup/tst_settingscreens.cpp views/viewfixture.h)
