mytarsel_add_test(tst_tqvdata data/tst_tqvdata.cpp)

# The stored items: without a session bus, with one where nothing answers,
# and with a keychain.
mytarsel_add_test(tst_localstore data/tst_localstore.cpp)
set_property(TEST tst_localstore APPEND PROPERTY ENVIRONMENT
    "DBUS_SESSION_BUS_ADDRESS=;DISPLAY=;XDG_RUNTIME_DIR=;MYTARSEL_EXPECT_NO_KEYCHAIN_LOADED=1")
add_test(NAME tst_localstore_deadbus COMMAND tst_localstore)
set_tests_properties(tst_localstore_deadbus PROPERTIES TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/mytarsel-bus")
add_test(NAME tst_localstore_keychain
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-keyring $<TARGET_FILE:tst_localstore>)
set_tests_properties(tst_localstore_keychain PROPERTIES TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;MYTARSEL_EXPECT_KEYCHAIN=1")
# The three runs of one executable share its test-mode settings folder: one at a time.
set_tests_properties(tst_localstore tst_localstore_deadbus tst_localstore_keychain PROPERTIES
    RESOURCE_LOCK localstore-settings)
