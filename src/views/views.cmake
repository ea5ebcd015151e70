# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...), QML in MYTARSEL_QML_FILES.
# One folder per area of screens; the QML type registrations include the
# headers by their file names alone, so each folder is on the include path.

# Screen stack and base screens ("screens").
target_sources(mytarselcore PRIVATE
    views/base/screenservices.h views/base/screenservices.cpp
    views/base/stackscreen.h views/base/stackscreen.cpp
    views/base/screennavigator.h views/base/screennavigator.cpp
    views/base/tqvview.h views/base/tqvview.cpp
    views/base/tqvmodalview.h views/base/tqvmodalview.cpp
    views/base/tqvmodalbackview.h views/base/tqvmodalbackview.cpp
    views/base/tqvtilemenuview.h views/base/tqvtilemenuview.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/base)
list(APPEND MYTARSEL_QML_FILES
    views/base/ScreenStack.qml
    views/base/TQVViewFrame.qml
)

# Sign-in screen ("signin").
target_sources(mytarselcore PRIVATE
    views/signin/loginviewscrolling.h views/signin/loginviewscrolling.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/signin)
list(APPEND MYTARSEL_QML_FILES
    views/signin/LoginViewScrollingPage.qml
)

# Home screen ("home").
target_sources(mytarselcore PRIVATE
    views/home/tqvhomeview.h views/home/tqvhomeview.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/home)
list(APPEND MYTARSEL_QML_FILES
    views/home/TQVHomeViewPage.qml
    views/home/HomeHeader.qml
    views/home/HomeDisplay.qml
    views/home/HomeDropDown.qml
    views/home/SetPointRow.qml
    views/home/HomeActivityIcon.qml
)

# Schedule menu, schedule status and schedule editor ("schedule").
target_sources(mytarselcore PRIVATE
    views/schedule/scheduledaygroups.h views/schedule/scheduledaygroups.cpp
    views/schedule/scheduleperiodmodel.h views/schedule/scheduleperiodmodel.cpp
    views/schedule/tqvscheduleview.h views/schedule/tqvscheduleview.cpp
    views/schedule/tqvschedulestatusview.h views/schedule/tqvschedulestatusview.cpp
    views/schedule/tqvscheduleeditview.h views/schedule/tqvscheduleeditview.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/schedule)
list(APPEND MYTARSEL_QML_FILES
    views/schedule/TQVScheduleViewPage.qml
    views/schedule/TQVScheduleStatusViewPage.qml
    views/schedule/TQVScheduleEditViewPage.qml
)

# Set point, mode and fan screens, opened from the home screen ("home").
target_sources(mytarselcore PRIVATE
    views/home/tqvsetpointview.h views/home/tqvsetpointview.cpp
    views/home/tqvchoiceview.h views/home/tqvchoiceview.cpp
    views/home/tqvmodeview.h views/home/tqvmodeview.cpp
    views/home/tqvfanview.h views/home/tqvfanview.cpp
)
list(APPEND MYTARSEL_QML_FILES
    views/home/TQVSetpointViewPage.qml
    views/home/TQVModeViewPage.qml
    views/home/TQVFanViewPage.qml
)

# Setup menu, Wi-Fi menu and service-address screen ("setup").
target_sources(mytarselcore PRIVATE
    views/setup/setupsignout.h views/setup/setupsignout.cpp
    views/setup/tqvmenuview.h views/setup/tqvmenuview.cpp
    views/setup/tqvwifimenuview.h views/setup/tqvwifimenuview.cpp
    views/setup/tqvwifiapiurlview.h views/setup/tqvwifiapiurlview.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/setup)
list(APPEND MYTARSEL_QML_FILES
    views/setup/TQVMenuViewPage.qml
    views/setup/TQVWifiMenuViewPage.qml
    views/setup/TQVWifiApiUrlViewPage.qml
)

# Zone menu, zone status, zone names and zone name editor ("zones").
target_sources(mytarselcore PRIVATE
    views/zones/tqvzonemenuview.h views/zones/tqvzonemenuview.cpp
    views/zones/tqvzonestatusview.h views/zones/tqvzonestatusview.cpp
    views/zones/tqvzonenamesview.h views/zones/tqvzonenamesview.cpp
    views/zones/tqvzonenameeditview.h views/zones/tqvzonenameeditview.cpp
)
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views/zones)
list(APPEND MYTARSEL_QML_FILES
    views/zones/TQVZoneMenuViewPage.qml
    views/zones/TQVZoneStatusViewPage.qml
    views/zones/TQVZoneNamesViewPage.qml
    views/zones/TQVZoneNameEditViewPage.qml
)

# Settings screens: humidity, sounds, brightness, reminders, dealer and About ("setup").
target_sources(mytarselcore PRIVATE
    views/setup/tqvhumidityview.h views/setup/tqvhumidityview.cpp
    views/setup/tqvsoundsview.h views/setup/tqvsoundsview.cpp
    views/setup/tqvbrightnessview.h views/setup/tqvbrightnessview.cpp
    views/setup/tqvremindersview.h views/setup/tqvremindersview.cpp
    views/setup/tqvserviceview.h views/setup/tqvserviceview.cpp
    views/setup/tqvaboutview.h views/setup/tqvaboutview.cpp
)
list(APPEND MYTARSEL_QML_FILES
    views/setup/TQVHumidityViewPage.qml
    views/setup/TQVSoundsViewPage.qml
    views/setup/TQVBrightnessViewPage.qml
    views/setup/TQVRemindersViewPage.qml
    views/setup/TQVServiceViewPage.qml
    views/setup/TQVAboutViewPage.qml
)
