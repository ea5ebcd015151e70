# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...), QML in MYTARSEL_QML_FILES

# Screen stack and base screens ("screens").
target_sources(mytarselcore PRIVATE
    views/stackscreen.h views/stackscreen.cpp
    views/screennavigator.h views/screennavigator.cpp
    views/tqvview.h views/tqvview.cpp
    views/tqvmodalview.h views/tqvmodalview.cpp
    views/tqvmodalbackview.h views/tqvmodalbackview.cpp
    views/loginviewscrolling.h views/loginviewscrolling.cpp
)
# The QML type registrations include the headers by their file names alone.
target_include_directories(mytarselcore PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/views)
list(APPEND MYTARSEL_QML_FILES
    views/ScreenStack.qml
    views/TQVViewFrame.qml
    views/LoginViewScrollingPage.qml
)

# Home screen ("home").
target_sources(mytarselcore PRIVATE
    views/tqvhomeview.h views/tqvhomeview.cpp
)
list(APPEND MYTARSEL_QML_FILES
    views/TQVHomeView.qml
)
