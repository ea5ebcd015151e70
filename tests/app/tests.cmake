# The application object, its window, the end-to-end runs and the screenshots.
mytarsel_add_test(tst_mytarsel app/tst_mytarsel.cpp LIBS mytarselcoreplugin)

# The whole application, QML included, against the stand-in service with the
# fixture of app/service.
mytarsel_add_test(tst_appflow app/tst_appflow.cpp app/apprunner.h app/apprunner.cpp
    LIBS mytarselcoreplugin)
target_compile_definitions(tst_appflow PRIVATE
    MYTARSEL_APP_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/app/service")

# The application's usage analytics, reported to the stand-in's collector.
mytarsel_add_test(tst_appanalytics app/tst_appanalytics.cpp app/apprunner.h app/apprunner.cpp
    LIBS mytarselcoreplugin)
target_compile_definitions(tst_appanalytics PRIVATE
    MYTARSEL_APP_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/app/service")

# The zone and settings screens reached through the setup menu, against the
# stand-in service.
mytarsel_add_test(tst_appsettings app/tst_appsettings.cpp app/apprunner.h app/apprunner.cpp
    LIBS mytarselcoreplugin)
target_compile_definitions(tst_appsettings PRIVATE
    MYTARSEL_APP_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/app/service")

# Pictures of the main screens, for the README and for looking at.
mytarsel_add_test(tst_screenshots app/tst_screenshots.cpp app/apprunner.h app/apprunner.cpp
    LIBS mytarselcoreplugin)
target_compile_definitions(tst_screenshots PRIVATE
    MYTARSEL_APP_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/app/service"
    MYTARSEL_SCREENSHOT_DIR="${PROJECT_BINARY_DIR}/screenshots")

# The minimal Qt Quick window scripts/benchmark measures the application
# against (Qt Quick alone), and the same with a form of Quick Controls, for scale.
qt_add_executable(mytarsel-minimal-window app/minimalwindow.cpp)
target_link_libraries(mytarsel-minimal-window PRIVATE Qt6::Gui Qt6::Qml Qt6::Quick)
qt_add_executable(mytarsel-minimal-controls-window app/minimalwindow.cpp)
target_compile_definitions(mytarsel-minimal-controls-window PRIVATE MYTARSEL_MINIMAL_CONTROLS)
target_link_libraries(mytarsel-minimal-controls-window PRIVATE
    Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2)
