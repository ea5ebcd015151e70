# mytarsel_add_test(...) lines of this folder, one sub-folder per area of screens

# Screen stack and base screens ("screens").
mytarsel_add_test(tst_navigator views/base/tst_navigator.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_baseviews views/base/tst_baseviews.cpp LIBS mytarselcoreplugin)

# Sign-in screen ("signin").
mytarsel_add_test(tst_loginview views/signin/tst_loginview.cpp LIBS mytarselcoreplugin)

# Home screen ("home").
mytarsel_add_test(tst_homeview views/home/tst_homeview.cpp LIBS mytarselcoreplugin)
set_property(TEST tst_homeview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# Schedule menu, schedule status and schedule editor ("schedule").
mytarsel_add_test(tst_scheduleviews views/schedule/tst_scheduleviews.cpp views/schedule/schedulefixture.h
    LIBS mytarselcoreplugin)
mytarsel_add_test(tst_scheduleeditview views/schedule/tst_scheduleeditview.cpp views/schedule/schedulefixture.h
    LIBS mytarselcoreplugin)
mytarsel_add_test(tst_schedulelayouts views/schedule/tst_schedulelayouts.cpp views/schedule/schedulefixture.h
    LIBS mytarselcoreplugin)
set_property(TEST tst_schedulelayouts APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# Set point, mode and fan screens ("home").
mytarsel_add_test(tst_setpointview views/home/tst_setpointview.cpp)
mytarsel_add_test(tst_modefanviews views/home/tst_modefanviews.cpp)

# Setup menu, Wi-Fi menu and service-address screen ("setup").
mytarsel_add_test(tst_menuview views/setup/tst_menuview.cpp views/setup/setupstack.h components/manualtimer.h)
set_property(TEST tst_menuview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
mytarsel_add_test(tst_wifiapiurlview views/setup/tst_wifiapiurlview.cpp views/setup/setupstack.h)
set_property(TEST tst_wifiapiurlview APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# The layouts' texts: every .qml file of the application against the texts bundle.
mytarsel_add_test(tst_layouttexts views/tst_layouttexts.cpp)

# Zone menu, zone status, zone names and zone name editor ("zones").
mytarsel_add_test(tst_zoneviews views/zones/tst_zoneviews.cpp views/viewfixture.h)

# Settings screens: humidity, sounds, brightness, reminders, dealer and About ("setup").
mytarsel_add_test(tst_settingscreens views/setup/tst_settingscreens.cpp views/viewfixture.h)

# The real layouts of the set point, mode, fan, setup menu, Wi-Fi menu and service-address screens.
mytarsel_add_test(tst_screenlayouts views/tst_screenlayouts.cpp views/viewfixture.h components/manualtimer.h LIBS mytarselcoreplugin)
set_property(TEST tst_screenlayouts APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")

# The layouts of the zone screens and of the settings screens.
mytarsel_add_test(tst_zonelayouts views/zones/tst_zonelayouts.cpp views/viewfixture.h LIBS mytarselcoreplugin)
set_property(TEST tst_zonelayouts APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
mytarsel_add_test(tst_settinglayouts views/setup/tst_settinglayouts.cpp views/viewfixture.h LIBS mytarselcoreplugin)
set_property(TEST tst_settinglayouts APPEND PROPERTY ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=")
