# The application object, the main window, the pictures and the GUI executable.
target_sources(mytarselcore PRIVATE
    mytarsel.h mytarsel.cpp
    pictureprovider.h pictureprovider.cpp
    pictureresolver.h pictureresolver.cpp)

list(APPEND MYTARSEL_QML_FILES
    Main.qml
    DensityImage.qml)

# Pictures in three densities (res/mdpi 1x, res/hdpi 1.5x, res/xhdpi 2x),
# rendered from res/src by scripts/render-pictures. They are the resources
# qrc:/qt/qml/MyTarsel/res/<density>/<name>.png, which Image items load as
# image://pictures/<density>/<name> (PictureResolver, PictureProvider).
set(MYTARSEL_PICTURE_NAMES
    brisdale coolIcon1 downArrow1 downArrow2 fanIcon1 fernhaven heatIcon1 hollowmere
    orvik pennlock quarrow rightArrow1 rightArrow2 syncIconBlueSmall1
    syncIconWhiteSmall tollbeck tqvBackground2 tqvButton1 tqvButton2 tqvButton5
    tqvButton6 tqvButton7 tqvButtonDown1 tqvButtonDown2 tqvButtonDown5
    tqvButtonDown6 tqvButtonDown7 tqvLogo1 tqvNavigationBar2 upArrow1 upArrow2
    scrollDownArrow scrollDownArrowDown scrollUpArrow scrollUpArrowDown
    autoIcon1 eheatIcon1 screenIcon1 wifiIcon1 scheduleIcon1 humidityIcon1
    tqvServiceIcon1 soundsIcon1 noteIcon1 aboutIcon1 logoutIcon1
    scheduleAllDaysIcon scheduleWeekdaysIcon scheduleEachDayIcon tqvProgrammingBarBkg1
    zoneMenuBrightnessIcon zoneMenuNamesIcon zoneMenuStatusIcon
)
set(MYTARSEL_PICTURES "")
foreach(density IN ITEMS mdpi hdpi xhdpi)
    foreach(name IN LISTS MYTARSEL_PICTURE_NAMES)
        list(APPEND MYTARSEL_PICTURES ${PROJECT_SOURCE_DIR}/res/${density}/${name}.png)
    endforeach()
endforeach()
foreach(picture IN LISTS MYTARSEL_PICTURES)
    file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR} ${picture})
    set_source_files_properties(${picture} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND MYTARSEL_QML_RESOURCES ${picture})
endforeach()

# The application.
qt_add_executable(mytarsel main.cpp)
target_link_libraries(mytarsel PRIVATE mytarselcore mytarselcoreplugin)
